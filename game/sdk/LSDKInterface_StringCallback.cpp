/*
 * Creates receivers through the base class and names that base in the type registration, adding no
 * methods of its own.
 */
#include "game/sdk/LSDKInterface_StringCallback.h"

#include "engine/core/TypeBuilder.h"

LSDKInterface_StringCallback* LSDKInterface_StringCallback::createCallback(const std::string& tag, SdkTextAction cb) {
    return Create<LSDKInterface_StringCallback>(tag, std::move(cb), true);
}

void LSDKInterface_StringCallback::Register(eng::TypeBuilder<LSDKInterface_StringCallback>& t) {
    t.base<StringResultReceiver>();
}
