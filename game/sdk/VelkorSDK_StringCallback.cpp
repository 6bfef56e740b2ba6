/*
 * Both factories pass the tag and the moved callback to the same Create call; the last argument
 * alone differs, true for the one-shot receiver and false for the one that stays after its answer.
 */
#include "game/sdk/VelkorSDK_StringCallback.h"

#include "engine/core/TypeBuilder.h"

VelkorSDK_StringCallback* VelkorSDK_StringCallback::createCallback(const std::string& tag, SdkTextAction cb) {
    return Create<VelkorSDK_StringCallback>(tag, std::move(cb), true);
}

VelkorSDK_StringCallback* VelkorSDK_StringCallback::createCallbackWithoutNoDestory(const std::string& tag,
                                                                                   SdkTextAction cb) {
    return Create<VelkorSDK_StringCallback>(tag, std::move(cb), false);
}

void VelkorSDK_StringCallback::Register(eng::TypeBuilder<VelkorSDK_StringCallback>& t) {
    t.base<StringResultReceiver>();
}
