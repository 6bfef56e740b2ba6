#include "game/sdk/LSDKInterface_StringCallback.h"

LSDKInterface_StringCallback* LSDKInterface_StringCallback::createCallback(const std::string& tag, SdkTextAction cb) {
    return Create<LSDKInterface_StringCallback>(tag, std::move(cb), true);
}
