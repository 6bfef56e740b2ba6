#pragma once
#include "engine/device/BackgroundTimer.h"
#include "game/sdk/AdDetail.h"
#include "game/sdk/AdType.h"
#include "game/sdk/EventData.h"
#include "game/sdk/LogHelper.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace LAdModule {

class Loader_ECPM;

// Keeps a few loaded ads per pool: it requests units in batches, times each request out after
// 60 s, parks failures for 30 s, bars a unit after repeated failures and frees it again after the
// configured delay, and reacts to the Java side's load, show, play and close events.
class LoaderManager {
public:
    struct LoadTimeout {
        std::shared_ptr<eng::BackgroundTimer> timer;
        std::uint64_t request = 0; // the load request it guards
    };

    static void startInit();
    static void startLoad(AdType pool, const std::string& tag);
    // The ready ad with the highest ECPM, or null.
    static AdDetailPtr getReadyAd(AdType pool);
    static void removeReady(AdType pool, const AdDetailPtr& detail);

    static void notifyLog(const std::string& message) { LogHelper::logI(message); }
    template <class A0, class... A> static void notifyLog(std::string_view format, const A0& a0, const A&... args) {
        LogHelper::logI(format, a0, args...);
    }

    static Loader_ECPM& loader();
    static const std::map<std::string, LoadTimeout>& timeouts() { return loadTimeoutTimers; }

    static void Reset();

private:
    static void ArmResetCycle();
    static void OnTimeout(AdType pool, const std::weak_ptr<AdDetail>& unit, const std::string& unitId,
                          std::uint64_t request);
    static void OnLoadResult(bool result, const EventData& e);
    static void OnPlayResult(bool result, int position, const EventData& e);
    static void OnShow(int position, const EventData& e);
    static void OnClose(int position, const EventData& e);

    static std::map<std::string, LoadTimeout> loadTimeoutTimers;
    static std::shared_ptr<Loader_ECPM> _loader;
    static std::uint64_t lastRequest_;
    static bool started_;
};

} // namespace LAdModule
