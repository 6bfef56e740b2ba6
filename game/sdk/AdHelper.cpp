/*
 * Obtains the ad configuration, checks it, and hands its pools, placement rules and settings to
 * the managers that use them. LoadADConfig asks the platform for the text, OnConfig chooses a
 * source and validates it, and ParseADConfig reads it into locals before storing it and starting
 * the loaders. The daily play counts live in DataHelper under keys that contain the date. Parsing
 * consults those counts, so the clock must be set and the state loaded before it.
 */
#include "game/sdk/AdHelper.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/sdk/AdCoverParam.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/IPlat.h"
#include "game/sdk/LAdModuleJsonExtension.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/LogHelper.h"
#include "game/sdk/PlatManager.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/SdkText.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace LAdModule {

AdHelper* AdHelper::_instance = nullptr;

namespace {
constexpr int kMaxRequests = 3;
constexpr long kRetryMs = 30000;
// The fields of an entry, split at '|', are platform, app id, app key, unit id, unit type, daily
// limit and ECPM.
constexpr size_t kDetailFields = 7;

// Holds the ownership; _instance is a plain pointer to the same object.
std::unique_ptr<AdHelper>& Owned() {
    static std::unique_ptr<AdHelper> owned;
    return owned;
}

} // namespace

AdHelper& AdHelper::Instance() {
    if (!_instance) {
        Owned() = std::make_unique<AdHelper>();
        _instance = Owned().get();
    }
    return *_instance;
}

// Drops the pointer before the object dies, so the next Instance() call builds a new helper with
// its request count back at 0.
void AdHelper::Reset() {
    _instance = nullptr;
    Owned().reset();
}

// The limit is tested before the count goes up: the first three calls send a request, and the
// fourth reports failure and stops. Success does not set the count back, so it covers the helper's
// whole life.
void AdHelper::LoadADConfig() {
    IPlat& plat = PlatManager::CurrentPlat();
    if (mAdReloadTimes >= kMaxRequests) {
        LogHelper::logI("广告配置重复请求3次， 不再重复请求");
        eng::Log::Warning("Ad configuration: nothing after ", kMaxRequests, " requests; no ads in this run");
        plat.SendZQLog("AdConfig", AdType::Null, 0, "empty", "");
        plat.SendFirebaseLog("AdConfigFail", "");
        return;
    }
    ++mAdReloadTimes;
    LogHelper::logI("开始加载广告配置");
    // The reply looks the helper up again instead of capturing this, so an answer that arrives
    // after Reset does not touch a destroyed object.
    plat.GetAdConfig([](const std::string& config) { AdHelper::Instance().OnConfig(config); });
}

// Tries server, cache and packaged default in turn, moving on only when a text is empty. A text
// that is present but refused ends the attempt: no further source is tried and no retry is booked.
// The fresh flag marks server text, which alone may set the clock and replace the cache.
void AdHelper::OnConfig(const std::string& config) {
    IPlat& plat = PlatManager::CurrentPlat();
    try {
        LogHelper::logI("从服务器获取到广告配置数据: " + config);
        std::string text = config;
        bool fresh = true;
        std::string source = "the server";
        if (text.empty()) {
            text = eng::PlayerPrefs::GetString(kCacheKey, "");
            LogHelper::logI("缓存中读取到配置:" + text);
            fresh = false;
            source = "the cache";
        }
        if (text.empty()) {
            text = plat.GetDefaultAdConfig();
            LogHelper::logI("本地默认配置:" + text);
            fresh = false;
            source = "the packaged default";
            // This event marks the use of the packaged default, not of the cached copy.
            if (!text.empty()) plat.SendFirebaseLog("AdConfigCache", "");
        }
        if (text.empty()) {
            eng::Log::Debug("没有获取到广告控制参数， 间隔30秒重新请求");
            GHandler::WaitForMillSeconds(kRetryMs, [] { AdHelper::Instance().LoadADConfig(); });
            return;
        }
        // Sent as soon as some text was found, before it is checked, so it can be followed by a
        // refusal below.
        plat.SendFirebaseLog("AdConfigSuccess", "");

        // With exceptions switched off, malformed text yields a discarded value, which is not an
        // object and so is refused by the next test.
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) {
            eng::Log::Warning("Ad configuration from ", source, " refused: not a JSON object");
            return;
        }
        // A missing status reads as 0 and is refused as well.
        if (JsonExtension::optInt(j, "status", 0) != 1) {
            eng::Log::Warning("Ad configuration from ", source, " refused: status ",
                              JsonExtension::optString(j, "status", "(none)"), " is not 1");
            return;
        }
        // The cache holds the server text as it came, including its dt. That time is stale when
        // read back, so cached text must not set the clock.
        if (fresh) {
            const std::string dt = JsonExtension::optString(j, "dt", "");
            if (!dt.empty())
                if (auto serverNow = eng::DateTime::Parse(dt)) LAdsAPI::SetNow(*serverNow);
        }
        // Day keys are evaluated against the corrected clock.
        DataHelper::load();
        // Only a configuration that was taken replaces the cached copy.
        if (ParseADConfig(j) && fresh) {
            eng::PlayerPrefs::SetString(kCacheKey, config);
            if (!eng::PlayerPrefs::Save())
                eng::Log::Warning(
                    "AdHelper: the ad configuration is not cached yet; it stays pending for the next save");
        }
    } catch (const std::exception& e) {
        LogHelper::logE(std::string(e.what()));
        eng::Log::Error("Ad configuration failed: ", e.what());
        plat.SendFirebaseLog("AdConfigEx", "");
        // The e1 prefix tells this handler's reports from those of ParseADConfig, which start with
        // e2.
        plat.SendZQLog("AdConfig", AdType::Null, 0, std::string("e1:") + e.what(), "");
    }
}

// Works in two phases: everything is collected in locals, then stored in one go. Most faulty rows
// and entries are skipped with a warning, while an exception in the first phase refuses the whole
// configuration.
bool AdHelper::ParseADConfig(const nlohmann::json& config) {
    struct Pool {
        AdType type;
        std::vector<AdDetailPtr> list;
        std::string pos;
    };
    IPlat& plat = PlatManager::CurrentPlat();
    std::vector<AdCoverParam> covers;
    std::vector<std::pair<std::string, int>> settings;
    std::vector<Pool> pools;
    bool hasData = false;
    // Read everything first: a configuration that breaks off half-way leaves nothing behind.
    try {
        if (const nlohmann::json* cover = JsonExtension::optArray(config, "coverParam"))
            for (const auto& row : *cover) {
                if (!row.is_object()) continue;
                if (auto p = AdCoverParam::Parse(row))
                    covers.push_back(*p);
                else
                    eng::Log::Warning("Ad configuration: placement rule without a whole-number site dropped: ",
                                      row.dump());
            }
        settings.emplace_back("resetDelay", JsonExtension::optInt(config, "resetDelay", 5));

        const nlohmann::json* data = JsonExtension::optArray(config, "data");
        hasData = data && !data->empty();
        if (hasData) {
            const nlohmann::json empty = nlohmann::json::object();
            for (const auto& element : *data) {
                // A row that is not an object is read as an empty one, so it gets pool number -1
                // and is dropped by the check below.
                const nlohmann::json& row = element.is_object() ? element : empty;
                const int poolNumber = JsonExtension::optInt(row, "pool_type", -1);
                // IsKnownAdType accepts -1 as Null, so that value needs its own test.
                if (poolNumber == -1 || !IsKnownAdType(poolNumber)) {
                    eng::Log::Warning("广告类型下发错误[", poolNumber, "]");
                    continue;
                }
                const AdType pool = static_cast<AdType>(poolNumber);
                // This check comes before the settings are queued, so a pool without details
                // leaves no settings either. An empty list passes and yields an empty pool.
                const nlohmann::json* details = JsonExtension::optArray(row, "ad_detail");
                if (!details) {
                    eng::Log::Warning("广告详情下发为空");
                    continue;
                }
                // The pool number becomes the key's suffix: pool 1 gives retryTimes_1, batchSize_1
                // and readyCacheSize_1. The last is read from "cacheSize", so the two names
                // differ.
                const std::string n = std::to_string(poolNumber);
                settings.emplace_back("retryTimes_" + n, JsonExtension::optInt(row, "retryTimes", 3));
                settings.emplace_back("batchSize_" + n, JsonExtension::optInt(row, "batchSize", 3));
                settings.emplace_back("readyCacheSize_" + n, JsonExtension::optInt(row, "cacheSize", 3));
                Pool p{pool, {}, JsonExtension::optString(row, "pos_control", "")};

                for (size_t index = 0; index < details->size(); ++index) {
                    const std::string entry = JsonExtension::TextOf((*details)[index]);
                    LogHelper::logI("解析: " + entry);
                    if (entry.empty()) {
                        eng::Log::Warning("广告详情为空: ", index);
                        continue;
                    }
                    if (entry.find('|') == std::string::npos) {
                        eng::Log::Warning("广告详情格式不正确: ", entry);
                        continue;
                    }
                    const std::vector<std::string> f = SdkText::Split(entry, '|');
                    // Extra fields beyond the seventh are accepted and ignored.
                    if (f.size() < kDetailFields) {
                        eng::Log::Warning("广告详情格式不正确: ", entry, ", 分割长度小于[7]");
                        continue;
                    }
                    const std::string platName = JsonExtension::Trim(f[0]);
                    if (platName.empty()) {
                        eng::Log::Warning("平台名称不能为空字符");
                        continue;
                    }
                    // Text that is not a whole number throws and refuses the whole configuration,
                    // whereas a whole number outside the known types costs just this entry.
                    const std::optional<int> unitType = JsonExtension::ParseInt(f[4]);
                    if (!unitType)
                        throw std::runtime_error("unit type '" + f[4] + "' is not a whole number in " + entry);
                    if (*unitType == -1 || !IsKnownAdType(*unitType)) {
                        eng::Log::Warning("指定广告类型不正确： ", f[4]);
                        continue;
                    }
                    const AdType type = static_cast<AdType>(*unitType);
                    if (!plat.HasAdType(platName, type)) {
                        eng::Log::Warning("没有实现的广告： [", platName, ", ", AdTypeName(type), "]");
                        continue;
                    }
                    // For example, "p|a1|k1|u9|1|5|12.5" becomes a Video unit of platform p with a
                    // limit of 5 plays a day and an ECPM of 12.5.
                    auto d = std::make_shared<AdDetail>();
                    d->mAdPlat = platName;
                    d->mAdAppID = JsonExtension::Trim(f[1]);
                    d->mAdAppKey = JsonExtension::Trim(f[2]);
                    d->mAdUnitID = JsonExtension::Trim(f[3]);
                    d->mAdUnitType = type;
                    // An unreadable limit becomes 0, which means no plays rather than unlimited
                    // ones: the check below finds 0 < 0 false and leaves the unit out.
                    d->mAdUnitLimit = JsonExtension::ParseInt(f[5]).value_or(0);
                    d->mAdUnitECPM = static_cast<float>(JsonExtension::ParseNumber(f[6]).value_or(0.0));
                    d->mPoolType = pool;
                    // The count's key is built from the type and ids, so these and the limit must
                    // be filled in before this call.
                    if (isPushItemHasPlayTimeToday(*d))
                        p.list.push_back(std::move(d));
                    else
                        LogHelper::logI(d->ToString() + "   ==>已经没有播放的次数了, 不添加到缓存池");
                }
                // The pool is kept even when all its entries were dropped.
                pools.push_back(std::move(p));
            }
        }
    } catch (const std::exception& e) {
        LogHelper::logE("解析广告配置报错: {0}", std::string(e.what()));
        plat.SendZQLog("AdConfig", AdType::Null, 0, std::string("e2:") + e.what(), "");
        return false;
    }

    for (const auto& c : covers)
        PushDataManager::addConvertItem(c);
    // Settings are kept as text in the same state map as the daily counts, and overwrite values
    // from an earlier configuration.
    auto& state = DataHelper::getMap();
    for (const auto& [key, value] : settings)
        state[key] = std::to_string(value);
    DataHelper::save(false);
    for (auto& p : pools)
        PushDataManager::addAdPoolDatas(p.type, std::move(p.list), p.pos);
    // Without pool data the configuration still counts as accepted: its rules and settings are
    // stored and it may be cached, but no loader is started.
    if (!hasData) return true;
    // Sorting has to follow the last added pool and precede the loaders, so that they start on
    // ordered lists.
    PushDataManager::sort();
    LoaderManager::startInit();
    return true;
}

// Because the date is part of every count's key, a new day starts from 0 without any reset.
std::string AdHelper::GetDayKey() {
    return LAdsAPI::Now().Format("yyyy-MM-dd");
}

// A Video unit with app id a1 and unit id u9 gets the day followed by "_pushitem_Video_a1_u9".
// Platform and pool are not part of the key, so the same unit listed in two pools shares one
// count.
std::string AdHelper::GetUniqueKey(const AdDetail& detail) {
    return GetDayKey() + "_pushitem_" + AdTypeName(detail.mAdUnitType) + "_" + detail.mAdAppID + "_" + detail.mAdUnitID;
}

int AdHelper::GetPushItemAlreadyPlayTimesToday(const AdDetail& detail) {
    return DataHelper::GetInt(GetUniqueKey(detail), 0);
}

void AdHelper::AddPushItemAlreadyPlayTimesToday(const AdDetail& detail) {
    const std::string key = GetUniqueKey(detail);
    DataHelper::SetInt(key, DataHelper::GetInt(key, 0) + 1);
}

// The comparison is strict: with a limit of 5, the fifth play is allowed at a count of 4 and a
// count of 5 ends the day.
bool AdHelper::isPushItemHasPlayTimeToday(const AdDetail& detail) {
    return GetPushItemAlreadyPlayTimesToday(detail) < detail.mAdUnitLimit;
}

int AdHelper::GetAdPlayedTimesToDayAtPosition(int position) {
    return DataHelper::GetInt("position_" + std::to_string(position) + "_" + GetDayKey(), 0);
}

void AdHelper::AddAdPlayedTimesToDayAtPosition(int position) {
    // Must be built exactly as in GetAdPlayedTimesToDayAtPosition, or the plays added here would
    // not be found there.
    const std::string key = "position_" + std::to_string(position) + "_" + GetDayKey();
    DataHelper::SetInt(key, DataHelper::GetInt(key, 0) + 1);
}

} // namespace LAdModule
