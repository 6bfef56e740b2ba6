#pragma once
#include "game/sdk/ServerResultCall.h"
#include "game/sdk/StringResultReceiver.h"

#include <functional>

// A one-shot receiver of a Java answer to the common module.
class LSDKInterface_StringCallback : public StringResultReceiver {
public:
    static LSDKInterface_StringCallback* createCallback(const std::string& tag, SdkTextAction cb);
    // The answer turned into a result record first (an empty one when it is no JSON object).
    template <class T>
    static LSDKInterface_StringCallback* createCallback(const std::string& tag, std::function<void(T&)> cb) {
        return createCallback(tag,
                              [cb = std::move(cb)](const std::string& data) { ServerResultCall::Call<T>(data, cb); });
    }

    static void Register(eng::TypeBuilder<LSDKInterface_StringCallback>& t);
};
