/*
 * Passes the game's ad requests on to LAdsAPI and turns its simple arguments into ad types. It
 * holds no state, so readiness, VIP status and daily limits are answered by LAdsAPI. Result
 * callbacks are moved along, except for the promotion wall and native ads, which are answered on
 * the spot.
 */
#include "game/sdk/Push.h"

#include "engine/core/Log.h"
#include "game/sdk/GameShowData.h"
#include "game/sdk/LAdsAPI.h"

void Push::Init() {
    LAdsAPI::InitSDK();
}

void Push::ShowAdAndVideo(int position, std::function<void(bool)> result) {
    // The error level is used here for a plain trace; it does not signal a failure.
    eng::Log::Error("ShowAdAndVideo >>> ", position);
    LAdsAPI::ShowAd(position, std::move(result));
}

void Push::ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY,
                         std::function<void(bool)> result) {
    eng::Log::Error("ShowFloatIcon >>> ", position);
    LAdsAPI::ShowFloatIcon(position, offsetX, offsetY, std::move(result));
}

void Push::closeFloatIcon() {
    eng::Log::Error("closeFloatIcon");
    LAdsAPI::CloseFloatIcon();
}

void Push::ShowBanner(int position, const std::string& bgColor_argb, bool bottom, std::function<void(bool)> result) {
    eng::Log::Error("ShowBanner>>>", position);
    LAdsAPI::ShowBanner(position, bgColor_argb, bottom, std::move(result));
}

int Push::GetBannerHeight() {
    return LAdsAPI::GetBannerHeight();
}

void Push::HideBanner() {
    LAdsAPI::HideBanner();
}

bool Push::HasBannerShow() {
    return LAdsAPI::HasBannerShow();
}

bool Push::canPlayToday(int pos, bool isAD) {
    return LAdsAPI::canPlayToday(pos, isAD ? AdType::AD : AdType::Video);
}

bool Push::isVideoReady() {
    // Videos are asked for at position 0, whereas isAdReady passes the caller's position.
    return LAdsAPI::hasReadyAd(0, AdType::Video);
}

bool Push::isAdReady(int position) {
    return LAdsAPI::hasReadyAd(position, AdType::AD);
}

void Push::SetIsVIP(bool isVIP) {
    LAdsAPI::SetVIP(isVIP);
}

std::string Push::getVideoPosInfo() {
    // The logged text tells callers to use checkCanDisplayVideoEnter, because this method differs
    // between platforms; the value is still returned.
    eng::Log::Error("由于该方法在不同平台的实现不一样，请改用checkCanDisplayVideoEnter方法调用");
    return LAdsAPI::getDisplayPosInfo(AdType::Video);
}

bool Push::checkCanDisplayVideoEnter(int position) {
    return LAdsAPI::checkCanShowEnter(AdType::Video, position);
}

void Push::GetGamePromotionData(bool, int, const std::function<void(const std::vector<GameShowData>*)>& callback) {
    // The callback gets a null pointer, not an empty list, and runs before this method returns.
    if (callback) callback(nullptr);
}

void Push::ShowNative(int, int, int, int, const std::function<void(bool)>& cb, int) {
    if (cb) cb(false);
}
