#pragma once
#include "engine/time/DateTime.h"
#include "game/sdk/AdStatus.h"
#include "game/sdk/AdType.h"

#include <functional>
#include <string>

namespace LAdModule {

// The ad module's only entry. Show operations answer with an AdStatus code; refusals call the
// callback with false at once, a shown ad answers later, on the main thread, with its play result.
class LAdsAPI {
public:
    static constexpr const char* kFirstEnterKey = "firstEnterGameTime";

    // Module-wide off switch: every operation returns at once.
    static bool closeAds;

    static void InitSDK();

    static int ShowAd(int position, std::function<void(bool)> callback);
    static int ShowBanner(int position, const std::string& bgColor_argb, bool bottom,
                          std::function<void(bool)> callback);
    static int ShowFloatIcon(int position, const std::string& offsetX, const std::string& offsetY,
                             std::function<void(bool)> callback);
    static int GetBannerHeight();
    static void HideBanner();
    static bool HasBannerShow();
    static void CloseFloatIcon();
    static bool hasReadyAd(int position, AdType poolType);
    static bool canPlayToday(int pos, AdType type);
    static std::string getDisplayPosInfo(AdType type);
    static bool checkCanShowEnter(AdType type, int pos);
    static void SetVIP(bool vip);
    static void ShowChargeVideo();

    // The module clock: the device clock until a server time is set, then that time run on by the
    // real time elapsed since, whatever the device clock does.
    static eng::DateTime Now();
    static void SetNow(eng::DateTime now);
    // The first day the game was entered, kept in the preferences store as "yyyy-MM-dd"; reads as
    // now when missing or unreadable.
    static eng::DateTime FirstInitTime();
    static void SetFirstInitTime(eng::DateTime time);

    static eng::DateTime EnterGameTime;
    // Seconds since start-up when EnterGameTime came from the server; -1 while the device clock is used.
    static double TimeSinceGetAdConfig;

    // Back to a module that has not started.
    static void Reset();

private:
    static bool started_;
};

} // namespace LAdModule

// The facade reaches the module by these names.
using LAdModule::AdStatus;
using LAdModule::AdType;
using LAdModule::LAdsAPI;
