/*
 * Finds the channel's Java class on waking, initialises it with the current activity, and later
 * forwards the pause call to it if the class was found.
 */
#include "game/services/BaiduInit.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"

BaiduInit* BaiduInit::self = nullptr;

void BaiduInit::Awake() {
    self = this;
    if (!eng::Application::isMobilePlatform()) return;
    eng::Log::Debug("Baiduint Initialize");
    mJavaClass = eng::JavaClass::Find(kJavaClass);
    if (mJavaClass) mJavaClass.CallStatic("init", eng::JavaBridge::CurrentActivity(), true);
}

void BaiduInit::OnDestroy() {
    // Another instance may have taken the pointer since, and then it must stay.
    if (self == this) self = nullptr;
}

void BaiduInit::Pause() {
    if (mJavaClass) mJavaClass.CallStatic("gamePause");
}
