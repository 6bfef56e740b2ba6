#pragma once
#include "game/sdk/AdDetail.h"
#include "game/sdk/AdType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace LAdModule {

// The per-unit loading state of every pool: units requested (Loadings), loaded (Readys, by ECPM,
// highest first) and recently failed (Fails, for 30 s), with failure times and counts. A unit whose
// failures reached the pool's retry limit is barred until the reset cycle frees it.
class ILoader : public std::enable_shared_from_this<ILoader> {
public:
    using Pools = std::map<AdType, std::vector<AdDetailPtr>>;

    virtual ~ILoader() = default;

    virtual std::vector<AdDetailPtr> getNextLoadItems(AdType pool) = 0;
    virtual AdDetailPtr getNextReadyAd(AdType pool) = 0;
    virtual bool NeedCacheNext(AdType pool) = 0;
    virtual bool CheckCanLoadAd(AdType pool) = 0;
    virtual void printStatus(AdType pool) = 0;

    // Kept only while the unit has plays left today.
    void addReady(AdType pool, const AdDetailPtr& detail);
    // True while ads remain ready in that pool.
    bool RemoveReady(AdType pool, const AdDetailPtr& detail);
    void AddLoading(AdType pool, const AdDetailPtr& detail);
    void loadResult(bool result, AdType pool, const AdDetailPtr& detail);
    void ResetFailStatus();
    int GetResetDelay();
    // Whole seconds since year 1 of the device clock; -1 when none.
    std::int64_t getLastLoadFailTime(const AdDetail& detail) const;
    int getLoadFailTimes(const AdDetail& detail) const;
    bool isInLoadings(AdType pool, const AdDetailPtr& detail) const;
    bool isInFailList(AdType pool, const AdDetailPtr& detail) const;
    bool isInReadyList(AdType pool, const AdDetailPtr& detail) const;

    // The configured units of a pool, copied from the configuration on first use.
    const std::vector<AdDetailPtr>& items(AdType pool);
    const std::vector<AdDetailPtr>& readys(AdType pool) const;
    const std::vector<AdDetailPtr>& loadings(AdType pool) const;
    const std::vector<AdDetailPtr>& fails(AdType pool) const;

    static std::int64_t NowSeconds();
    static std::string FailKey(const AdDetail& detail) { return detail.mAdPlat + "_" + detail.mAdUnitID; }

protected:
    static bool Contains(const std::vector<AdDetailPtr>& list, const AdDetailPtr& detail);
    static bool Erase(std::vector<AdDetailPtr>& list, const AdDetailPtr& detail);
    static const std::vector<AdDetailPtr>& Of(const Pools& pools, AdType pool);

    Pools _items;
    Pools Readys;
    Pools Loadings;
    Pools Fails;
    std::map<const AdDetail*, std::int64_t> failTimeMap;
    std::map<std::string, int> LoadFailTimesMap;
};

} // namespace LAdModule
