/*
 * Remembers the latest banner request in static fields and replays it through LAdsAPI::ShowBanner
 * when a unit loads. request only records, and a later one replaces the earlier;
 * cancelReplaceLogic ends the replay.
 */
#include "game/sdk/BannerController.h"

#include "game/sdk/LAdsAPI.h"

namespace LAdModule {

bool BannerController::isBannerShowRequest = false;
bool BannerController::autoShowWhenLoaded = true;
int BannerController::mCurrentPosition = 0;
std::string BannerController::bgColor;
bool BannerController::bottom = false;
std::function<void(bool)> BannerController::mCallback;

void BannerController::request(int pos, const std::string& color, bool atBottom, std::function<void(bool)> callback) {
    isBannerShowRequest = true;
    mCurrentPosition = pos;
    bgColor = color;
    bottom = atBottom;
    mCallback = std::move(callback);
}

void BannerController::onBannerLoaded() {
    // With autoShowWhenLoaded off the request stays recorded but is not replayed.
    if (!isBannerShowRequest || !autoShowWhenLoaded) return;
    // Copies: the show records the request again.
    const int pos = mCurrentPosition;
    const std::string color = bgColor;
    const bool atBottom = bottom;
    std::function<void(bool)> callback = mCallback;
    LAdsAPI::ShowBanner(pos, color, atBottom, std::move(callback));
}

// Clearing the flag is enough: the stored position, colour and callback are not read until another
// request overwrites them.
void BannerController::cancelReplaceLogic() {
    isBannerShowRequest = false;
}

void BannerController::Reset() {
    isBannerShowRequest = false;
    autoShowWhenLoaded = true;
    mCurrentPosition = 0;
    bgColor.clear();
    bottom = false;
    // Also releases whatever the callback captured.
    mCallback = nullptr;
}

} // namespace LAdModule
