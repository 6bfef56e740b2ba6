/*
 * Opens two pages by calling static Java methods of the same names through one helper, which does
 * nothing in the editor.
 */
#include "game/sdk/UserJumpAPI.h"

#include "engine/device/Application.h"
#include "engine/device/JavaClass.h"

namespace {
void Jump(const char* method) {
    if (eng::Application::isEditor()) return;
    // The class is looked up on each call, and a failed lookup skips the call.
    if (eng::JavaClass api = eng::JavaClass::Find("com.tarvic.gamecenter.sdk.offline.api.SdkAPI"))
        api.CallStatic(method);
}
} // namespace

void UserJumpAPI::jumpUserprivacyPage() {
    Jump("jumpUserprivacyPage");
}

void UserJumpAPI::jumpUserServerPage() {
    Jump("jumpUserServerPage");
}
