/*
 * Decides which units of a pool may be requested and whether the pool needs more. Everything is
 * read from the item, ready and loading lists and the fail records of the base class, and nothing
 * here changes them; LoaderManager does that as requests start and end. Sizes and limits come from
 * stored settings per pool. Price order is not made here: the lists are walked from the front, so
 * they must already be sorted.
 */
#include "game/sdk/Loader_ECPM.h"

#include "game/sdk/AdHelper.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/LoaderManager.h"

namespace LAdModule {

namespace {
std::string PoolNumber(AdType pool) {
    return std::to_string(static_cast<int>(pool));
}
} // namespace

// The key ends in the pool's enum number, so renumbering AdType would detach stored settings; pool
// 2 reads "batchSize_2" and falls back to 3.
int Loader_ECPM::getBatchSize(AdType pool) {
    return DataHelper::GetInt("batchSize_" + PoolNumber(pool), 3);
}

int Loader_ECPM::getReadyCacheSize(AdType pool) {
    return DataHelper::GetInt("readyCacheSize_" + PoolNumber(pool), 3);
}

int Loader_ECPM::getRetryTimes(AdType pool) {
    return DataHelper::GetInt("retryTimes_" + PoolNumber(pool), 3);
}

// True means that the unit may still be tried. With a limit of 2, units with 0 or 1 failures pass
// and the second failure bars them.
bool Loader_ECPM::checkIsFailTimeLimit(AdType pool, const AdDetailPtr& detail) {
    const int limit = detail->mAdPlat == "huaweiad" ? 2 : getRetryTimes(pool);
    return getLoadFailTimes(*detail) < limit;
}

bool Loader_ECPM::checkCanLoad(AdType pool, const AdDetailPtr& detail) {
    if (!detail) return false;
    // Banners skip the daily play limit, so they stay loadable however often they were shown
    // today.
    if (pool != AdType::Banner && !AdHelper::isPushItemHasPlayTimeToday(*detail)) return false;
    if (isInFailList(pool, detail) || isInLoadings(pool, detail) || isInReadyList(pool, detail)) return false;
    return checkIsFailTimeLimit(pool, detail);
}

bool Loader_ECPM::CheckCanLoadAd(AdType pool) {
    const auto& list = items(pool);
    for (const auto& d : list)
        if (checkCanLoad(pool, d)) return true;
    return false;
}

// Requests under way count like ready ads, so repeated calls do not pile up loads. With a cache
// size of 3, one ready and one loading give 2 and ask for more; a third stops it. Banner and
// OpenScreen want just one, and a pool without units needs nothing.
bool Loader_ECPM::NeedCacheNext(AdType pool) {
    if (items(pool).empty()) return false;
    const size_t n = readys(pool).size() + loadings(pool).size();
    if (pool == AdType::Banner || pool == AdType::OpenScreen) return n == 0;
    return static_cast<int>(n) < getReadyCacheSize(pool);
}

std::vector<AdDetailPtr> Loader_ECPM::getNextLoadItems(AdType pool) {
    std::vector<AdDetailPtr> batch;
    const auto& list = items(pool);
    if (list.empty()) return batch;
    const int batchSize = getBatchSize(pool);
    const int cacheSize = getReadyCacheSize(pool);
    for (const auto& d : list) {
        if (!checkCanLoad(pool, d)) continue;
        batch.push_back(d);
        const int n = static_cast<int>(batch.size());
        // Checked after the push, so even a batch size of 0 yields one unit. With batch size 5 and
        // cache size 2, the third unit ends the batch, as 3 > 2. Units already ready or loading
        // are not subtracted.
        if (n >= batchSize || n > cacheSize) break;
    }
    if (batch.empty())
        LoaderManager::notifyLog(AdTypeName(pool) + " 广告池暂时没有可以缓存的广告");
    else
        LoaderManager::notifyLog(AdTypeName(pool) + " 存在可请求广告 " + batch.front()->mAdUnitID);
    return batch;
}

// Only looks: the ad stays in the list until RemoveReady is called.
AdDetailPtr Loader_ECPM::getNextReadyAd(AdType pool) {
    const auto& list = readys(pool);
    return list.empty() ? nullptr : list.front();
}

void Loader_ECPM::printStatus(AdType pool) {
    LoaderManager::notifyLog("\n\n\n>>>>>>>>>> 广告池 {0} 的当前状态开始 <<<<<<<<<<", pool);
    const auto& list = items(pool);
    if (list.empty()) {
        LoaderManager::notifyLog("广告池 {0}没有广告配置数据", pool);
        return;
    }
    for (const auto& d : list) {
        if (isInReadyList(pool, d))
            LoaderManager::notifyLog("[{0}, {1}, {2}] 缓存成功", d->mAdPlat, d->mAdUnitID, d->mAdUnitECPM);
        else if (isInLoadings(pool, d))
            LoaderManager::notifyLog("[{0}, {1}, {2}] 缓存中", d->mAdPlat, d->mAdUnitID, d->mAdUnitECPM);
        else
            LoaderManager::notifyLog("[{0}, {1}, {2}] 失败: {3}, 失败列表? {4}", d->mAdPlat, d->mAdUnitID,
                                     d->mAdUnitECPM, getLoadFailTimes(*d), isInFailList(pool, d));
    }
    if (readys(pool).empty()) LoaderManager::notifyLog("广告池{0}没有加载好的广告位", pool);
    LoaderManager::notifyLog(">>>>>>>>>> 广告池 {0} 的当前状态结束 <<<<<<<<<<\n\n\n", pool);
}

} // namespace LAdModule
