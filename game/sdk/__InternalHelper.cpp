/*
 * Decides whether an ad may play at a position, hands a ready one to the platform and reports the
 * outcome. Both showAd overloads go through Decide, each setting its own layout fields on the
 * chosen ad. The play result comes back later through OnPlayResult, which finds the waiting
 * callback by the ad's key, so init has to subscribe it before the first show. The static maps are
 * shared by all of this without a lock, so calls must stay on one thread.
 */
#include "game/sdk/__InternalHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "game/sdk/AdCoverParam.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/AdStatus.h"
#include "game/sdk/BannerController.h"
#include "game/sdk/EventData.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/IPlat.h"
#include "game/sdk/LAdModuleJsonExtension.h"
#include "game/sdk/LoadEvents.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/LogHelper.h"
#include "game/sdk/PlatManager.h"
#include "game/sdk/PushDataManager.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <vector>

namespace LAdModule {

// Callbacks waiting for a play result, keyed by getAdDetailKey. There is one slot per ad unit, so
// a later show of the same unit replaces the earlier callback.
std::map<std::string, std::function<void(bool)>> __InternalHelper::callMap;
std::map<AdType, bool> __InternalHelper::playStatusMap;
// Time of the last request per ad type, in whole seconds since start; showAd uses it to thin out
// repeated log records.
std::map<AdType, std::int64_t> __InternalHelper::playResultLogMap;
// Last position each unit was shown at. The key is platform and unit without the ad type, so it is
// not interchangeable with the callMap key.
std::map<std::string, int> __InternalHelper::PosMap;
std::string __InternalHelper::lastSendAction;
bool __InternalHelper::initialized_ = false;

namespace {
constexpr long kPlayGuardMs = 3000;

int Code(AdStatus s) {
    return static_cast<int>(s);
}

// Splits at commas and keeps empty pieces: "3,,5" gives three pieces, and an empty text gives one
// empty piece.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(',', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::int64_t SecondsSinceStart() {
    return static_cast<std::int64_t>(eng::Time::realtimeAsDouble());
}
} // namespace

void __InternalHelper::init() {
    if (initialized_) return;
    // Set before the work below, so a repeated call cannot subscribe OnPlayResult twice.
    initialized_ = true;
    // Subscribed before the loaders, so a caller hears of a play before the play is counted.
    LoadEvents::PlayResultEvent.Add(&__InternalHelper::OnPlayResult);
    if (eng::Application::isEditor()) return;
    eng::GameObject* go = eng::GameObject::Create(LoadEvents::kObjectName);
    go->AddComponent<LoadEvents>();
    // The receiver object exists and the platform knows its name before the configuration load
    // begins.
    PlatManager::CurrentPlat().setEventObjName(LoadEvents::kObjectName);
    AdHelper::Instance().LoadADConfig();
}

void __InternalHelper::OnPlayResult(bool result, int, const EventData& e) {
    LogHelper::logI("播放成功: " + e.unit);
    AdDetailPtr d = PushDataManager::findAdDetail(e.poolType, e.channel, e.unit);
    if (!d) return;
    auto it = callMap.find(getAdDetailKey(*d));
    if (it == callMap.end() || !it->second) return;
    // The callback is moved out and its entry erased before it runs, so it fires once and may
    // itself start another show that stores a new entry under the same key.
    std::function<void(bool)> callback = std::move(it->second);
    callMap.erase(it);
    callback(result);
}

// Runs the checks in order and stops at the first refusal, which calls the callback with false
// before returning. When an ad is shown, the callback is kept in callMap for OnPlayResult instead.
__InternalHelper::Decision __InternalHelper::Decide(int position, AdType poolType,
                                                    const std::function<void(bool)>& callback,
                                                    const std::function<void(AdDetail&)>& prepare) {
    Decision out;
    auto refuse = [&](const char* status, AdStatus code) {
        out.status = status;
        out.result = Code(code);
        if (callback) callback(false);
        return out;
    };
    try {
        if (!PushDataManager::HasData()) return refuse("no_data", AdStatus::NO_CONFIG);
        // The guard is per ad type, so a running video does not block a banner. A type not seen
        // before gets a false entry here.
        if (playStatusMap[poolType]) return refuse("playing", AdStatus::PLAYING);
        const AdCoverParam* rule = PushDataManager::findConvertParam(position);
        const int plays = AdHelper::GetAdPlayedTimesToDayAtPosition(position);
        // The limit is the number of plays allowed, so reaching it is enough to refuse.
        if (rule && plays >= rule->maxPlayTimeOneDay) {
            LoaderManager::notifyLog("位置{0} 今日播放次数已超过上限{1} / {2}， 不播放广告", position, plays,
                                     rule->maxPlayTimeOneDay);
            return refuse("limit", AdStatus::PALY_TIMES_LIMIT);
        }
        if (poolType == AdType::AD) {
            if (VIP()) return refuse("vip", AdStatus::VIP);
            // Interstitials need a rule for their position; other types play without one, and then
            // have no daily limit either.
            if (!rule) {
                LoaderManager::notifyLog("位置{0} 没有配置高级选项， 不播放插屏", position);
                return refuse("no_advance", AdStatus::NO_ADVANCE);
            }
            const int draw = eng::Random::Range(1, 101);
            // The rate works as a percentage: with mPushRate 30, a draw of 30 plays and a draw of
            // 31 is refused.
            if (draw > rule->mPushRate) {
                LoaderManager::notifyLog("位置{0} 今日已播放{1} / {2}次， 概率控制不播放插屏{3} -> {4}", position,
                                         plays, rule->maxPlayTimeOneDay, draw, rule->mPushRate);
                return refuse("no_rate", AdStatus::RATE_SKIP);
            }
            LoaderManager::notifyLog("位置{0} 今日已播放{1} / {2}次， 概率通过{3} -> {4}, 播放插屏", position, plays,
                                     rule->maxPlayTimeOneDay, draw, rule->mPushRate);
        }
        AdDetailPtr d = LoaderManager::getReadyAd(poolType);
        if (!d) {
            LoaderManager::notifyLog("no ready");
            return refuse("no_ready", AdStatus::NO_READY);
        }
        // The callback and position are stored before ShowAd, so a result that arrives during that
        // call can already find them.
        callMap[getAdDetailKey(*d)] = callback;
        PosMap[d->mAdPlat + "_" + d->mAdUnitID] = position;
        // Lets the caller write its layout fields into the ad before the platform receives it.
        prepare(*d);
        PlatManager::CurrentPlat().ShowAd(position, poolType, *d);
        if (PlatManager::isCN && poolType != AdType::Banner) LoaderManager::removeReady(poolType, d);
        // The guard is a fixed window, whenever the ad really closes.
        playStatusMap[poolType] = true;
        GHandler::WaitForMillSeconds(kPlayGuardMs, [poolType] { playStatusMap[poolType] = false; });
        // The result code is PLAYING here as well as in a refusal by the guard; the status text
        // ("play" or "playing") and the shown ad tell the two apart.
        out.status = "play";
        out.result = Code(AdStatus::PLAYING);
        out.shown = d;
    } catch (const std::exception& e) {
        eng::Log::Error("Ad show decision failed: ", e.what());
        out.status = "error";
        out.result = Code(AdStatus::ERROR);
        out.shown = nullptr;
    }
    return out;
}

int __InternalHelper::showAd(int position, AdType poolType, bool bottom, const std::string& bgColor,
                             std::function<void(bool)> callback) {
    Decision d = Decide(position, poolType, callback, [&](AdDetail& ad) {
        ad.bottom = bottom;
        ad.bgColor = bgColor;
    });
    IPlat& plat = PlatManager::CurrentPlat();
    const std::string name = getAdName(poolType);
    plat.SendFacebookLog(name + "Request", d.status);
    plat.SendFirebaseLog(name + "Request", d.status);
    const std::int64_t now = SecondsSinceStart();
    // After a "playing" or "no_ready" record, another request of the same type is recorded only if
    // more than one second has passed since the previous one. Requests at seconds 10, 11 and 12
    // leave the last two out, because the time below is renewed even when nothing is sent.
    bool send = d.status != "no_data" && d.status != "no_advance";
    if (send && (lastSendAction == "playing" || lastSendAction == "no_ready")) {
        auto it = playResultLogMap.find(poolType);
        send = it == playResultLogMap.end() || now - it->second > 1;
    }
    playResultLogMap[poolType] = now;
    if (send) {
        plat.SendZQLog(d.shown ? d.shown->mAdPlat : "", poolType, position, name + "Request", d.status);
        lastSendAction = d.status;
    }
    return d.result;
}

// The variant placed by offsets. Its records are not thinned out, and it leaves lastSendAction and
// playResultLogMap alone.
int __InternalHelper::showAd(int position, AdType poolType, const std::string& offsetX, const std::string& offsetY,
                             std::function<void(bool)> callback) {
    Decision d = Decide(position, poolType, callback, [&](AdDetail& ad) {
        ad.offsetX = offsetX;
        ad.offsetY = offsetY;
    });
    IPlat& plat = PlatManager::CurrentPlat();
    const std::string name = getAdName(poolType);
    plat.SendFacebookLog(name + "Request", d.status);
    plat.SendFirebaseLog(name + "Request", d.status);
    plat.SendZQLog(d.shown ? d.shown->mAdPlat : "", poolType, 0, name + "Request", d.status);
    return d.result;
}

// Looks up the ad without showing it or storing anything. It skips the VIP check, the play guard
// and the random draw, so a returned ad does not mean that showAd would play it.
AdDetailPtr __InternalHelper::getNextPlayAd(int position, AdType poolType) {
    if (poolType == AdType::AD) {
        const AdCoverParam* rule = PushDataManager::findConvertParam(position);
        if (!rule) {
            LoaderManager::notifyLog("位置{0} 没有配置高级选项， 不播放插屏", position);
            return nullptr;
        }
        const int plays = AdHelper::GetAdPlayedTimesToDayAtPosition(position);
        if (plays >= rule->maxPlayTimeOneDay) {
            LoaderManager::notifyLog("位置{0} 今日播放次数已超过上限{1} / {2}， 不播放插屏", position, plays,
                                     rule->maxPlayTimeOneDay);
            return nullptr;
        }
    }
    return LoaderManager::getReadyAd(poolType);
}

// Turns the position filter into a JSON array with positive numbers negated: "3,-5" gives [-3,-5].
// An empty filter gives [0], and a piece that does not parse becomes 0.
std::string __InternalHelper::getDisplayPosInfo(AdType type) {
    const std::string filter = PushDataManager::getPosStr(type);
    try {
        nlohmann::json list = nlohmann::json::array();
        if (filter.empty()) {
            list.push_back(0);
        } else {
            for (const std::string& piece : Pieces(filter)) {
                int v = JsonExtension::ParseInt(piece).value_or(0);
                list.push_back(v > 0 ? -v : v);
            }
        }
        return list.dump();
    } catch (const std::exception&) {
        return filter;
    }
}

bool __InternalHelper::checkCanShowAdEnter(AdType type, int pos) {
    const std::string filter = PushDataManager::getPosStr(type);
    if (filter.empty() || filter == "all") return true;
    if (filter == "none") return false;
    // Positions match exactly, sign included: the filter "3,5" accepts 3 but not -3. A piece that
    // does not parse matches nothing.
    for (const std::string& piece : Pieces(filter))
        if (JsonExtension::ParseInt(piece) == pos) return true;
    return false;
}

// These names are the prefix of the "Request" events, so changing one changes the event name that
// is sent.
std::string __InternalHelper::getAdName(AdType type) {
    switch (type) {
    case AdType::AD:
        return "ScreenAd";
    case AdType::Video:
        return "Video";
    case AdType::Banner:
        return "Banner";
    case AdType::ScreenVideo:
        return "ScreenVideo";
    case AdType::NativeModel:
        return "NativeModel";
    case AdType::NatveRendering:
        return "NativeRender";
    case AdType::OpenScreen:
        return "OpenAd";
    default:
        return "unkown";
    }
}

// Storing and looking up a callback must both use this key; the type is part of it, so equal unit
// ids of different types stay apart.
std::string __InternalHelper::getAdDetailKey(const AdDetail& detail) {
    return detail.mAdPlat + "_" + AdTypeName(detail.mAdUnitType) + "_" + detail.mAdUnitID;
}

// Answers 0 for a unit with no show on record.
int __InternalHelper::getPos(const std::string& plat, const std::string& unit) {
    auto it = PosMap.find(plat + "_" + unit);
    return it != PosMap.end() ? it->second : 0;
}

bool __InternalHelper::VIP() {
    // Only a stored 1 counts as VIP; a missing key reads as 0.
    return eng::PlayerPrefs::GetInt(kVipKey, 0) == 1;
}

void __InternalHelper::SetVIP(bool vip) {
    eng::PlayerPrefs::SetInt(kVipKey, vip ? 1 : 0);
    if (!eng::PlayerPrefs::Save())
        eng::Log::Warning("__InternalHelper: the VIP flag is not saved yet; it stays pending for the next save");
}

int __InternalHelper::GetBannerHeight() {
    return PlatManager::CurrentPlat().GetBannerHeight();
}

bool __InternalHelper::IsBannerShown() {
    return PlatManager::CurrentPlat().IsBannerShown();
}

void __InternalHelper::CloseFloatIcon() {
    PlatManager::CurrentPlat().CloseFloatIcon();
}

void __InternalHelper::HideBanner() {
    BannerController::cancelReplaceLogic();
    PlatManager::CurrentPlat().HideBanner();
}

// Waiting callbacks are dropped without being called, and clearing the flag lets init run again.
void __InternalHelper::Reset() {
    callMap.clear();
    playStatusMap.clear();
    playResultLogMap.clear();
    PosMap.clear();
    lastSendAction.clear();
    initialized_ = false;
}

} // namespace LAdModule
