#pragma once
#include "game/sdk/StringResultReceiver.h"

// A one-shot receiver of a Java answer to the user module.
class OnStringResult : public StringResultReceiver {
public:
    static OnStringResult* createCallback(const std::string& tag, SdkTextAction cb);

    static void Register(eng::TypeBuilder<OnStringResult>& t);
};
