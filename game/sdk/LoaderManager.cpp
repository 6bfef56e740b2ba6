/*
 * Keeps the ad pools filled by asking the platform for batches of units and reacting to the events
 * that come back. startLoad requests a batch and arms one time-out per unit; a load result or the
 * time-out then settles the unit in the loader and may call startLoad again. Closing an ad also
 * triggers a refill. Units are keyed by their id in loadTimeoutTimers, and request numbers tell an
 * old time-out from a current one. startInit must run first, since it subscribes the event
 * handlers.
 */
#include "game/sdk/LoaderManager.h"

#include "engine/core/Log.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/BannerController.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/IPlat.h"
#include "game/sdk/LoadEvents.h"
#include "game/sdk/Loader_ECPM.h"
#include "game/sdk/PlatManager.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/VideoEvents.h"
#include "game/sdk/__InternalHelper.h"

namespace LAdModule {

// Keyed by unit id alone, without the pool, so an id has at most one running time-out.
std::map<std::string, LoaderManager::LoadTimeout> LoaderManager::loadTimeoutTimers;
std::shared_ptr<Loader_ECPM> LoaderManager::_loader;
std::uint64_t LoaderManager::lastRequest_ = 0;
bool LoaderManager::started_ = false;

namespace {
constexpr long kLoadTimeoutMs = 60000;
constexpr long kRetryMs = 60000;
constexpr long kResetCycleMs = 60000;
} // namespace

Loader_ECPM& LoaderManager::loader() {
    if (!_loader) _loader = std::make_shared<Loader_ECPM>();
    return *_loader;
}

// Timers are stopped before the map drops them. Clearing started_ lets the next startInit
// subscribe and arm the cycle anew.
void LoaderManager::Reset() {
    for (auto& [unit, t] : loadTimeoutTimers)
        if (t.timer) t.timer->Stop();
    loadTimeoutTimers.clear();
    _loader.reset();
    lastRequest_ = 0;
    started_ = false;
}

// Each wait fires once, so the callback arms the next one itself; without that call failed units
// would be reset a single time.
void LoaderManager::ArmResetCycle() {
    GHandler::WaitForMillSeconds(kResetCycleMs, [] {
        eng::Log::Debug("重置广告失败状态");
        loader().ResetFailStatus();
        ArmResetCycle();
    });
}

// May be called again: the guard keeps handlers and the reset cycle from doubling, while the
// loading loop runs on each call. Handlers are added before the first load so that no result can
// arrive unheard.
void LoaderManager::startInit() {
    if (!started_) {
        started_ = true;
        ArmResetCycle();
        LoadEvents::LoadResultEvent.Add(&LoaderManager::OnLoadResult);
        LoadEvents::PlayResultEvent.Add(&LoaderManager::OnPlayResult);
        LoadEvents::ShowEvent.Add(&LoaderManager::OnShow);
        LoadEvents::CloseEvent.Add(&LoaderManager::OnClose);
    }
    // Walks the enum by number, so a pool value outside AD to FloatIcon is not loaded at start.
    for (int pool = static_cast<int>(AdType::AD); pool <= static_cast<int>(AdType::FloatIcon); ++pool)
        startLoad(static_cast<AdType>(pool), "startInit");
}

void LoaderManager::startLoad(AdType pool, const std::string& tag) {
    const std::string name = AdTypeName(pool);
    eng::Log::Debug("[", tag, "]开始加载广告池: ", name);
    Loader_ECPM& l = loader();
    if (!l.NeedCacheNext(pool)) {
        notifyLog("当前不需要再缓存广告， 本次请求终止[" + name + "]");
        return;
    }
    // An empty batch means that every unit is barred, busy, ready or used up for today. The retry
    // goes through startLoad again, so the pool's need is checked afresh after the minute.
    std::vector<AdDetailPtr> batch = l.getNextLoadItems(pool);
    if (batch.empty()) {
        notifyLog("当前没有可以缓存的广告版位， 本次请求终止[" + name + "]， 等1分钟之后进行重新尝试");
        GHandler::WaitForMillSeconds(kRetryMs, [pool] { startLoad(pool, "startLoad > wait60 > no items"); });
        return;
    }
    PlatManager::CurrentPlat().LoadAd(pool, batch);
    for (const AdDetailPtr& d : batch) {
        l.AddLoading(pool, d);
        // The number grows with each unit, not each batch: a first batch of three gets 1, 2 and 3.
        const std::uint64_t request = ++lastRequest_;
        const std::string unit = d->mAdUnitID;
        auto& slot = loadTimeoutTimers[unit];
        // Reusing the slot for a unit requested again would otherwise leave the older timer
        // running beside the new one.
        if (slot.timer) slot.timer->Stop();
        slot.request = request;
        // A weak pointer keeps a pending timer from holding on to a unit that the configuration
        // has dropped; the id is copied so that the slot can still be found.
        std::weak_ptr<AdDetail> weak = d;
        slot.timer = GHandler::WaitForMillSeconds(
            kLoadTimeoutMs, [pool, weak, unit, request] { OnTimeout(pool, weak, unit, request); });
    }
}

// Stopping a timer does not recall a callback already queued, hence the request check. If request
// 7 is settled and the unit is asked for again as 8, the late callback of 7 sees 8 in the slot and
// leaves it alone.
void LoaderManager::OnTimeout(AdType pool, const std::weak_ptr<AdDetail>& unit, const std::string& unitId,
                              std::uint64_t request) {
    auto it = loadTimeoutTimers.find(unitId);
    // The result came while this time-out waited in the queue: the unit is settled already.
    if (it == loadTimeoutTimers.end() || it->second.request != request) {
        eng::Log::Debug("Ad load time-out of ", unitId, " came after its result; ignored");
        return;
    }
    // Erased before startLoad, which may request the same unit again and fill this slot with a new
    // timer.
    loadTimeoutTimers.erase(it);
    AdDetailPtr d = unit.lock();
    if (d) notifyLog("[{0}, {1}, {2}] 加载超时， 尝试下一家加载", d->mAdPlat, d->mAdUnitType, d->mAdUnitID);
    loader().loadResult(false, pool, d);
    startLoad(pool, "startLoad > wait60 > timeout");
}

AdDetailPtr LoaderManager::getReadyAd(AdType pool) {
    return loader().getNextReadyAd(pool);
}

void LoaderManager::removeReady(AdType pool, const AdDetailPtr& detail) {
    loader().RemoveReady(pool, detail);
}

void LoaderManager::OnLoadResult(bool result, const EventData& e) {
    IPlat& plat = PlatManager::CurrentPlat();
    Loader_ECPM& l = loader();
    const AdType pool = e.poolType;
    // Null when the pushed configuration has no such unit in this pool. A successful load is then
    // logged like a failed one, as code and message joined by "_", and does not become ready.
    AdDetailPtr d = PushDataManager::findAdDetail(pool, e.channel, e.unit);
    if (d && result) {
        l.addReady(pool, d);
        if (pool == AdType::Banner)
            BannerController::onBannerLoaded();
        else
            plat.SendZQLog(e.channel, pool, 0, "loaded", e.unit);
    } else {
        plat.SendZQLog(e.channel, pool, 0, std::to_string(e.code) + "_" + e.message, e.unit);
    }
    // Removing the slot is what makes a time-out already in the queue recognise that it came too
    // late.
    if (d) {
        auto it = loadTimeoutTimers.find(d->mAdUnitID);
        if (it != loadTimeoutTimers.end()) {
            notifyLog("[{0}, {1}, {2}], 加载结果{3} 取消加载超时等待", d->mAdPlat, d->mAdUnitType, d->mAdUnitID,
                      result);
            if (it->second.timer) it->second.timer->Stop();
            loadTimeoutTimers.erase(it);
        }
    }
    // Settles the unit before the checks below, because they count the loading and ready lists and
    // would otherwise judge by the old state.
    l.loadResult(result, pool, d);
    if (pool == AdType::OpenScreen) {
        notifyLog("开屏广告不尝试重新加载");
    } else if (l.NeedCacheNext(pool)) {
        if (l.CheckCanLoadAd(pool)) {
            startLoad(pool, "startInit > loadCB > NeedCacheNext > CheckCanLoadAd");
        } else {
            notifyLog("当前没有可以加载的广告， 等1分钟之后进行重新尝试");
            // Both ways end in a one-minute wait: startLoad finds no loadable unit here either,
            // since it applies the same test, and arms the wait itself.
            if (e.channel == "huaweiad")
                startLoad(pool, "startInit > loadCB > huaweiad");
            else
                GHandler::WaitForMillSeconds(kRetryMs, [pool] { startLoad(pool, "startInit > loadCB > wait60"); });
        }
    } else {
        notifyLog("广告池{0}, 不需要加载广告", pool);
    }
    l.printStatus(pool);
}

void LoaderManager::OnPlayResult(bool result, int position, const EventData& e) {
    IPlat& plat = PlatManager::CurrentPlat();
    const AdType pool = e.poolType;
    const std::string name = __InternalHelper::getAdName(pool);
    AdDetailPtr d = PushDataManager::findAdDetail(pool, e.channel, e.unit);
    // The unit must be known as well as played. An unknown unit is logged as a failure and returns
    // early, so the code after this block may use d without a check.
    if (d && result) {
        plat.SendFirebaseLog(name + "PlaySuccess", e.channel);
        plat.SendFirebaseLog(name + "PlaySuccess_" + e.channel, "");
        plat.SendFacebookLog(name + "PlaySuccess", e.channel);
        plat.SendZQLog(e.channel, pool, position, "1", e.unit);
        VideoEvents::sendEventLogs(e.channel, pool);
    } else {
        plat.SendFirebaseLog(name + "PlayFail", e.channel);
        plat.SendFirebaseLog(name + "PlayFail_" + e.channel, "");
        plat.SendFacebookLog(name + "PlayFail", e.channel);
        plat.SendZQLog(e.channel, pool, position, std::to_string(e.code) + "_" + e.message, e.unit);
        if (!d) {
            loader().printStatus(pool);
            return;
        }
    }
    if (result) {
        // Two separate daily counts: one for the position in the game, one for the unit, whose
        // count is compared with its own limit when loading.
        AdHelper::AddAdPlayedTimesToDayAtPosition(position);
        AdHelper::AddPushItemAlreadyPlayTimesToday(*d);
        // With isCN set, or for a banner, a played unit stays in the ready list here and still
        // counts towards the pool's cache.
        if (!PlatManager::isCN && pool != AdType::Banner) loader().RemoveReady(pool, d);
    }
    notifyLog("[{0}, {1}, {2}, {3}] 播放成功, 已播放次数为: {4} / {5}", pool, d->mAdPlat, d->mAdUnitID, d->mAdUnitECPM,
              AdHelper::GetPushItemAlreadyPlayTimesToday(*d), d->mAdUnitLimit);
    loader().printStatus(pool);
}

void LoaderManager::OnShow(int position, const EventData& e) {
    PlatManager::CurrentPlat().SendZQLog(e.channel, e.poolType, position, __InternalHelper::getAdName(e.poolType),
                                         e.unit);
}

// OpenScreen is left out, as in OnLoadResult, so that pool is not refilled by events.
void LoaderManager::OnClose(int, const EventData& e) {
    if (e.poolType == AdType::OpenScreen) return;
    if (loader().NeedCacheNext(e.poolType)) startLoad(e.poolType, "startInit > CloseEvent NeedCacheNext");
}

} // namespace LAdModule
