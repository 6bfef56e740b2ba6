/*
 * Binds the channel's Java class once on waking and passes it the current activity, so the later
 * login call only has to test whether that class was found.
 */
#include "game/services/AnZhi.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"

AnZhi* AnZhi::self = nullptr;

void AnZhi::Awake() {
    self = this;
    if (!eng::Application::isMobilePlatform()) return;
    eng::Log::Debug("anzhi Initialize");
    mJavaClass = eng::JavaClass::Find(kJavaClass);
    if (mJavaClass) mJavaClass.CallStatic("init", eng::JavaBridge::CurrentActivity());
}

void AnZhi::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying another leaves it intact.
    if (self == this) self = nullptr;
}

void AnZhi::Login() {
    if (mJavaClass) mJavaClass.CallStatic("login");
}
