#pragma once
#include "game/sdk/AdType.h"

#include <functional>
#include <string>

// The ad module's entry, as the SDK facade's push module calls it.
class LAdsAPI {
public:
    static void InitSDK();
    // Returns the show status; the callback gets whether an ad was shown through to its end.
    static int ShowAd(int position, std::function<void(bool)> callback);
    static int ShowBanner(int position, std::string bgColor_argb, bool bottom, std::function<void(bool)> callback);
    static int ShowFloatIcon(int position, std::string offsetX, std::string offsetY,
                             std::function<void(bool)> callback);
    static int GetBannerHeight();
    static void HideBanner();
    static bool HasBannerShow();
    static void CloseFloatIcon();
    static bool hasReadyAd(int position, AdType poolType);
    static bool canPlayToday(int pos, AdType type);
    // The placements allowed for the pool, as a JSON list.
    static std::string getDisplayPosInfo(AdType type);
    static bool checkCanShowEnter(AdType type, int pos);
    static void SetVIP(bool isVIP);
};
