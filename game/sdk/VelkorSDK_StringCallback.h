#pragma once
#include "game/sdk/StringResultReceiver.h"

// A one-shot receiver of a Java answer to the purchase machinery.
class VelkorSDK_StringCallback : public StringResultReceiver {
public:
    static VelkorSDK_StringCallback* createCallback(const std::string& tag, SdkTextAction cb);
    // The same, kept after its answer.
    static VelkorSDK_StringCallback* createCallbackWithoutNoDestory(const std::string& tag, SdkTextAction cb);

    static void Register(eng::TypeBuilder<VelkorSDK_StringCallback>& t);
};
