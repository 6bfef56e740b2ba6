/*
 * The static entry points through which the game uses ads. InitSDK starts the module once; the
 * show and query calls then test closeAds, in some cases answer at once in the editor, and
 * otherwise pass the work on, mostly to __InternalHelper. The class also keeps an adjustable
 * clock: SetNow stores a time with the engine's running seconds, and Now adds the seconds passed
 * since. The first start day is kept in PlayerPrefs, so it outlives the process and Reset.
 */
#include "game/sdk/LAdsAPI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/JavaClass.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/sdk/ADChargeCallback.h"
#include "game/sdk/BannerController.h"
#include "game/sdk/Handler.h"
#include "game/sdk/LogHelper.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/__InternalHelper.h"

namespace LAdModule {

bool LAdsAPI::closeAds = false;
eng::DateTime LAdsAPI::EnterGameTime;
// -1 means that SetNow has not been called, and Now then follows the device clock.
double LAdsAPI::TimeSinceGetAdConfig = -1;
bool LAdsAPI::started_ = false;

namespace {
constexpr const char* kShowInfoDialog = "com.tarvic.adcharage.ui.ShowInfoDialog";

bool Editor() {
    return eng::Application::isEditor();
}
} // namespace

void LAdsAPI::InitSDK() {
    eng::Log::Debug("Init Ads Module");
    // This return comes before started_ is set, so InitSDK can still start the module later, once
    // closeAds is false.
    if (closeAds) return;
    if (started_) {
        eng::Log::Warning("Ads module already started; start-up ignored");
        return;
    }
    started_ = true;
    // The first day is kept as it was; only a missing or unreadable date is set now.
    const std::string stored = eng::PlayerPrefs::GetString(kFirstEnterKey, "");
    if (!eng::DateTime::Parse(stored)) SetFirstInitTime(eng::Clock::Now());
    EnterGameTime = eng::Clock::Now();
    // Cleared before the helpers start, so a time set earlier is dropped but one set during their
    // start-up is kept.
    TimeSinceGetAdConfig = -1;
    // The handler object can be made only on the main thread, so InitSDK has to be called there.
    Handler::Instance();
    __InternalHelper::init();
    ADChargeCallback::newInstance();
}

int LAdsAPI::ShowAd(int position, std::function<void(bool)> callback) {
    if (closeAds) return static_cast<int>(AdStatus::ERROR);
    if (Editor()) {
        // In the editor the callback runs with success before ShowAd returns, so callers must be
        // ready for an answer inside the call.
        if (callback) callback(true);
        return static_cast<int>(AdStatus::READY);
    }
    // The sign of the position picks the pool: -1 asks for Video, 0 and above for AD.
    return __InternalHelper::showAd(position, position < 0 ? AdType::Video : AdType::AD, false, "",
                                    std::move(callback));
}

int LAdsAPI::ShowBanner(int position, const std::string& bgColor_argb, bool bottom,
                        std::function<void(bool)> callback) {
    if (closeAds) return static_cast<int>(AdStatus::ERROR);
    LogHelper::logI("ShowBanner: " + LogHelper::Text(bottom) + ", " + bgColor_argb);
    // The callback is needed twice, so it is passed on unmoved here and moved only in the last use
    // below.
    BannerController::request(position, bgColor_argb, bottom, callback);
    return __InternalHelper::showAd(position, AdType::Banner, bottom, bgColor_argb, std::move(callback));
}

int LAdsAPI::ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY,
                           std::function<void(bool)> callback) {
    if (closeAds) return static_cast<int>(AdStatus::ERROR);
    LogHelper::logI("ShowFloatIcon: " + offsetX + ", " + offsetY);
    return __InternalHelper::showAd(position, AdType::FloatIcon, offsetX, offsetY, std::move(callback));
}

int LAdsAPI::GetBannerHeight() {
    if (closeAds) return 0;
    return __InternalHelper::GetBannerHeight();
}

void LAdsAPI::HideBanner() {
    if (closeAds) return;
    __InternalHelper::HideBanner();
}

bool LAdsAPI::HasBannerShow() {
    if (closeAds) return false;
    return __InternalHelper::IsBannerShown();
}

void LAdsAPI::CloseFloatIcon() {
    if (closeAds) return;
    __InternalHelper::CloseFloatIcon();
}

bool LAdsAPI::hasReadyAd(int position, AdType poolType) {
    if (closeAds) return false;
    if (Editor()) return true;
    // Readiness means that a next unit can be found for this position and pool; nothing is shown.
    return __InternalHelper::getNextPlayAd(position, poolType) != nullptr;
}

bool LAdsAPI::canPlayToday(int pos, AdType type) {
    if (closeAds) return false;
    if (Editor()) return true;
    return PushDataManager::checkCanPlayToday(pos, type);
}

std::string LAdsAPI::getDisplayPosInfo(AdType type) {
    if (closeAds) return "";
    return __InternalHelper::getDisplayPosInfo(type);
}

bool LAdsAPI::checkCanShowEnter(AdType type, int pos) {
    if (closeAds) return false;
    if (Editor()) return true;
    // The daily limit is checked first, and the second check is skipped when no plays are left.
    return canPlayToday(pos, type) && __InternalHelper::checkCanShowAdEnter(type, pos);
}

void LAdsAPI::SetVIP(bool vip) {
    // Unlike the calls around it, this one passes the flag on even while closeAds is set.
    __InternalHelper::SetVIP(vip);
}

void LAdsAPI::ShowChargeVideo() {
    if (closeAds) return;
    __InternalHelper::showAd(-1, AdType::Video, false, "", [](bool r) {
        LogHelper::logI(r ? "ShowChargeVideo showSuccess" : "ShowChargeVideo showError");
        // The result is logged on every platform, but the Java dialog exists only on Android, so
        // others stop here.
        if (eng::Application::platform() != eng::RuntimePlatform::Android) return;
        eng::JavaClass dialog = eng::JavaClass::Find(kShowInfoDialog);
        if (dialog) dialog.CallStatic(r ? "showSuccess" : "showError");
    });
}

eng::DateTime LAdsAPI::Now() {
    if (TimeSinceGetAdConfig == -1) return eng::Clock::Now();
    // If SetNow stored 12:00:00 at 100 running seconds, a call at 160 gives 12:01:00. Changing the
    // device clock in between has no effect.
    return EnterGameTime.AddSeconds(eng::Time::realtimeAsDouble() - TimeSinceGetAdConfig);
}

void LAdsAPI::SetNow(eng::DateTime now) {
    EnterGameTime = now;
    TimeSinceGetAdConfig = eng::Time::realtimeAsDouble();
}

eng::DateTime LAdsAPI::FirstInitTime() {
    const std::string stored = eng::PlayerPrefs::GetString(kFirstEnterKey, "");
    if (auto d = eng::DateTime::Parse(stored)) return *d;
    // Without a readable stored day the current time is returned but not saved, so a later call
    // can give a different answer.
    return eng::Clock::Now();
}

void LAdsAPI::SetFirstInitTime(eng::DateTime time) {
    // Only the day is written: 5 March 2024 at 18:30 becomes "2024-03-05", and the time of day is
    // lost.
    eng::PlayerPrefs::SetString(kFirstEnterKey, time.Format("yyyy-MM-dd"));
    if (!eng::PlayerPrefs::Save())
        eng::Log::Warning("LAdsAPI: the first start day is not saved yet; it stays pending for the next save");
}

void LAdsAPI::Reset() {
    // Returns the static fields to their initial values so that InitSDK can run again; the stored
    // first day and the handler object are left alone.
    closeAds = false;
    EnterGameTime = eng::DateTime();
    TimeSinceGetAdConfig = -1;
    started_ = false;
}

} // namespace LAdModule
