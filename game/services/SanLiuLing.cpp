/*
 * Looks up the 360 class on a mobile platform, starts it with the current activity and keeps it,
 * so SetLandScape can later reach it or do nothing when none was found.
 */
#include "game/services/SanLiuLing.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"

SanLiuLing* SanLiuLing::self = nullptr;

void SanLiuLing::Awake() {
    self = this;
    if (!eng::Application::isMobilePlatform()) return;
    eng::Log::Debug("360 Initialize");
    mJavaClass = eng::JavaClass::Find(kJavaClass);
    if (mJavaClass) mJavaClass.CallStatic("init", eng::JavaBridge::CurrentActivity());
}

void SanLiuLing::OnDestroy() {
    if (self == this) self = nullptr;
}

void SanLiuLing::SetLandScape() {
    if (mJavaClass) mJavaClass.CallStatic("isLandScapeLogin", true);
}
