#include "game/sdk/LAdsAPI.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"

// Until the ad module stands, the editor shows every ad at once and a device has no configuration to show one.
namespace {
constexpr int kStatusNoConfig = 3;
constexpr int kStatusReady = 8;
} // namespace

void LAdsAPI::InitSDK() {
    eng::Log::Debug("Init Ads Module");
}

int LAdsAPI::ShowAd(int, std::function<void(bool)> callback) {
    const bool editor = eng::Application::isEditor();
    if (callback) callback(editor);
    return editor ? kStatusReady : kStatusNoConfig;
}

int LAdsAPI::ShowBanner(int, std::string, bool, std::function<void(bool)> callback) {
    if (callback) callback(false);
    return kStatusNoConfig;
}

int LAdsAPI::ShowFloatIcon(int, std::string, std::string, std::function<void(bool)> callback) {
    if (callback) callback(false);
    return kStatusNoConfig;
}

int LAdsAPI::GetBannerHeight() {
    return 0;
}

void LAdsAPI::HideBanner() {}

bool LAdsAPI::HasBannerShow() {
    return false;
}

void LAdsAPI::CloseFloatIcon() {}

bool LAdsAPI::hasReadyAd(int, AdType) {
    return eng::Application::isEditor();
}

bool LAdsAPI::canPlayToday(int, AdType) {
    return eng::Application::isEditor();
}

std::string LAdsAPI::getDisplayPosInfo(AdType) {
    return {};
}

bool LAdsAPI::checkCanShowEnter(AdType, int) {
    return eng::Application::isEditor();
}

void LAdsAPI::SetVIP(bool) {}
