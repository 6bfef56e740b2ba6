/*
 * Binds the ad class once in Awake, and InterstitialAd then relies on that handle, so a request
 * made earlier is dropped.
 */
#include "game/services/OppoInit.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"

OppoInit* OppoInit::self = nullptr;

void OppoInit::Awake() {
    self = this;
    if (!eng::Application::isMobilePlatform()) return;
    eng::Log::Debug("OppoInit Initialize");
    mJavaClass = eng::JavaClass::Find(kJavaClass);
    if (mJavaClass) mJavaClass.CallStatic("InitAd", eng::JavaBridge::CurrentActivity());
}

void OppoInit::OnDestroy() {
    if (self == this) self = nullptr;
}

void OppoInit::InterstitialAd() {
    // The activity is fetched for each call, because Android can recreate it.
    if (mJavaClass) mJavaClass.CallStatic("InterstitialAd", eng::JavaBridge::CurrentActivity());
}
