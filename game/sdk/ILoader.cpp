/*
 * Moves ad units through per-pool lists as their loads proceed: AddLoading enters a unit,
 * loadResult takes it out and either clears its failure record or parks it in Fails, and addReady
 * lists it for play. Failures are remembered in two maps, the last time by object address and the
 * count by platform and unit id. A timer ends the parking, but time and count stay until a success
 * or ResetFailStatus removes them.
 */
#include "game/sdk/ILoader.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/PushDataManager.h"

#include <algorithm>
#include <vector>

namespace LAdModule {

namespace {
// Milliseconds a failed unit stays in Fails, so 30 seconds.
constexpr long kParkMs = 30000;
// One shared empty list, so that Of can return a reference for a pool without an entry and need
// not add one to a const map.
const std::vector<AdDetailPtr> kNone;
} // namespace

std::int64_t ILoader::NowSeconds() {
    return eng::Clock::Now().Ticks() / eng::DateTime::TicksPerSecond;
}

bool ILoader::Contains(const std::vector<AdDetailPtr>& list, const AdDetailPtr& detail) {
    return std::find(list.begin(), list.end(), detail) != list.end();
}

bool ILoader::Erase(std::vector<AdDetailPtr>& list, const AdDetailPtr& detail) {
    return std::erase(list, detail) > 0;
}

const std::vector<AdDetailPtr>& ILoader::Of(const Pools& pools, AdType pool) {
    auto it = pools.find(pool);
    return it != pools.end() ? it->second : kNone;
}

const std::vector<AdDetailPtr>& ILoader::items(AdType pool) {
    // The copy is tried again on each call while the map is still empty, so a call made before
    // there is any configuration does not fix an empty result.
    if (_items.empty()) _items = PushDataManager::copyAds();
    return Of(_items, pool);
}

const std::vector<AdDetailPtr>& ILoader::readys(AdType pool) const {
    return Of(Readys, pool);
}

const std::vector<AdDetailPtr>& ILoader::loadings(AdType pool) const {
    return Of(Loadings, pool);
}

const std::vector<AdDetailPtr>& ILoader::fails(AdType pool) const {
    return Of(Fails, pool);
}

void ILoader::addReady(AdType pool, const AdDetailPtr& detail) {
    if (!detail || !AdHelper::isPushItemHasPlayTimeToday(*detail)) return;
    auto& list = Readys[pool];
    if (Contains(list, detail)) return;
    list.push_back(detail);
    // A stable sort keeps units of equal ECPM in the order they became ready: adding a 5 to 5, 3
    // places it second, behind the earlier 5.
    std::stable_sort(list.begin(), list.end(),
                     [](const AdDetailPtr& a, const AdDetailPtr& b) { return a->mAdUnitECPM > b->mAdUnitECPM; });
}

bool ILoader::RemoveReady(AdType pool, const AdDetailPtr& detail) {
    auto& list = Readys[pool];
    Erase(list, detail);
    // The answer tells whether others remain, not whether this unit was found.
    return !list.empty();
}

void ILoader::AddLoading(AdType pool, const AdDetailPtr& detail) {
    auto& list = Loadings[pool];
    if (detail && !Contains(list, detail)) list.push_back(detail);
}

void ILoader::loadResult(bool result, AdType pool, const AdDetailPtr& detail) {
    if (!detail) return;
    failTimeMap.erase(detail.get());
    Erase(Loadings[pool], detail);
    const std::string key = FailKey(*detail);
    if (result) {
        LoadFailTimesMap.erase(key);
        LoaderManager::notifyLog("{0}, 加载成功[{1}, {2}]， 清除失败次数", key, pool, detail->mAdUnitType);
        Erase(Fails[pool], detail);
        return;
    }
    // The count is shared by all details with the same platform and unit id, and it starts at 1
    // because a missing entry is created as 0.
    const int count = ++LoadFailTimesMap[key];
    LoaderManager::notifyLog("{0}, 加载失败[{1}, {2}]， 当前失败次数为: {3}", key, pool, detail->mAdUnitType, count);
    failTimeMap[detail.get()] = NowSeconds();
    auto& fails = Fails[pool];
    if (!Contains(fails, detail)) fails.push_back(detail);
    // Weak pointers let the loader and the unit be destroyed while the timer is pending; the
    // action then does nothing. It also does nothing when a success or a reset has already taken
    // the unit off the list.
    std::weak_ptr<ILoader> self = weak_from_this();
    std::weak_ptr<AdDetail> unit = detail;
    GHandler::WaitForMillSeconds(kParkMs, [self, unit, pool] {
        auto loader = self.lock();
        auto d = unit.lock();
        if (!loader || !d || !loader->isInFailList(pool, d)) return;
        LoaderManager::notifyLog("[{0}, {1}]失败30s, 被移除失败列表", d->mAdUnitType, d->mAdUnitID);
        Erase(loader->Fails[pool], d);
    });
}

int ILoader::GetResetDelay() {
    return DataHelper::GetInt("resetDelay", 5);
}

void ILoader::ResetFailStatus() {
    const int delay = GetResetDelay();
    // The delay is in minutes, and zero or a negative value turns the reset off.
    if (delay < 1) return;
    const std::int64_t now = NowSeconds();
    // Find the units through the configured pools, so the order is the pools' and not the addresses'.
    for (auto& [pool, list] : _items)
        for (const AdDetailPtr& d : list) {
            auto it = failTimeMap.find(d.get());
            if (it == failTimeMap.end()) continue;
            const AdType own = d->mPoolType;
            // The unit's own pool decides: while it has anything ready or loading, its failure
            // records are kept.
            if (!readys(own).empty() || !loadings(own).empty()) continue;
            // With the default delay of 5, a unit qualifies 300 seconds after its last failure; at
            // 299 it is skipped.
            if (now - it->second < static_cast<std::int64_t>(delay) * 60) continue;
            failTimeMap.erase(it);
            LoadFailTimesMap.erase(FailKey(*d));
            Erase(Fails[own], d);
            eng::Log::Debug("可重新加载: ", FailKey(*d));
        }
}

std::int64_t ILoader::getLastLoadFailTime(const AdDetail& detail) const {
    auto it = failTimeMap.find(&detail);
    return it != failTimeMap.end() ? it->second : -1;
}

int ILoader::getLoadFailTimes(const AdDetail& detail) const {
    auto it = LoadFailTimesMap.find(FailKey(detail));
    return it != LoadFailTimesMap.end() ? it->second : 0;
}

bool ILoader::isInLoadings(AdType pool, const AdDetailPtr& detail) const {
    return Contains(loadings(pool), detail);
}

bool ILoader::isInFailList(AdType pool, const AdDetailPtr& detail) const {
    return Contains(fails(pool), detail);
}

bool ILoader::isInReadyList(AdType pool, const AdDetailPtr& detail) const {
    return Contains(readys(pool), detail);
}

} // namespace LAdModule
