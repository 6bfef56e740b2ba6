#pragma once
#include "game/sdk/AdDetail.h"
#include "game/sdk/AdType.h"
#include "game/sdk/EventData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace LAdModule {

// The show layer: one decision for every show request (may an ad be shown at this placement now,
// and which one), the routing of the later play result to the caller, the request records, and
// the placement queries.
class __InternalHelper {
public:
    static constexpr const char* kVipKey = "__ad_vip__";

    static std::map<std::string, std::function<void(bool)>> callMap;
    static std::map<AdType, bool> playStatusMap;
    static std::map<AdType, std::int64_t> playResultLogMap;
    static std::map<std::string, int> PosMap;
    static std::string lastSendAction;

    static void init();

    // Videos, interstitials and banners.
    static int showAd(int position, AdType poolType, bool bottom, const std::string& bgColor,
                      std::function<void(bool)> callback);
    // Floating icons.
    static int showAd(int position, AdType poolType, const std::string& offsetX, const std::string& offsetY,
                      std::function<void(bool)> callback);

    static AdDetailPtr getNextPlayAd(int position, AdType poolType);
    static std::string getDisplayPosInfo(AdType type);
    static bool checkCanShowAdEnter(AdType type, int pos);
    static std::string getAdName(AdType type);
    static std::string getAdDetailKey(const AdDetail& detail);
    static int getPos(const std::string& plat, const std::string& unit);

    static bool VIP();
    static void SetVIP(bool vip);

    static int GetBannerHeight();
    static bool IsBannerShown();
    static void CloseFloatIcon();
    static void HideBanner();

    static void Reset();

private:
    struct Decision {
        std::string status;
        int result = 0;
        AdDetailPtr shown;
    };
    static Decision Decide(int position, AdType poolType, const std::function<void(bool)>& callback,
                           const std::function<void(AdDetail&)>& prepare);
    static void OnPlayResult(bool result, int placement, const EventData& e);

    static bool initialized_;
};

} // namespace LAdModule
