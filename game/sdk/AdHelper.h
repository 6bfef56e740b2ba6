#pragma once
#include "game/sdk/AdDetail.h"

#include <nlohmann/json.hpp>

#include <string>

namespace LAdModule {

// Fetches and parses the ad configuration, and keeps the daily play counts in the state file.
//
// The configuration comes from the Java side, else from the copy cached at the last accepted
// fetch, else from the Java side's packaged default; when there is none the fetch is retried
// after 30 s, at most three requests per run. A reply that is not a JSON object with "status" 1,
// or whose parse fails, is refused as a whole: nothing of it is kept and the cache stays as it was.
class AdHelper {
public:
    static constexpr const char* kCacheKey = "ad_config_cache_pre";

    int mAdReloadTimes = 0;

    static AdHelper& Instance();
    void LoadADConfig();
    // Fills the configured pools, sorts them and starts the loaders. False (with the reason
    // logged) when the configuration is refused; then nothing of it was stored.
    bool ParseADConfig(const nlohmann::json& config);

    // Daily counts; the day is the module clock's date as "yyyy-MM-dd".
    static std::string GetDayKey();
    static std::string GetUniqueKey(const AdDetail& detail);
    static int GetPushItemAlreadyPlayTimesToday(const AdDetail& detail);
    static void AddPushItemAlreadyPlayTimesToday(const AdDetail& detail);
    static bool isPushItemHasPlayTimeToday(const AdDetail& detail);
    static int GetAdPlayedTimesToDayAtPosition(int position);
    static void AddAdPlayedTimesToDayAtPosition(int position);

    static void Reset();

private:
    void OnConfig(const std::string& config);

    static AdHelper* _instance;
};

} // namespace LAdModule
