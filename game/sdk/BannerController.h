#pragma once
#include <functional>
#include <string>

namespace LAdModule {

// Keeps a requested banner up: each time a banner unit finishes loading, the last request is shown
// again, until the banner is hidden.
class BannerController {
public:
    static bool isBannerShowRequest;
    static bool autoShowWhenLoaded;
    static int mCurrentPosition;
    static std::string bgColor;
    static bool bottom;
    static std::function<void(bool)> mCallback;

    static void request(int pos, const std::string& bgColor, bool bottom, std::function<void(bool)> callback);
    static void onBannerLoaded();
    static void cancelReplaceLogic();

    static void Reset();
};

} // namespace LAdModule
