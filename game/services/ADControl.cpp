/*
 * Decides whether a reward video may be offered, plays it through VelkorSDK and grants what it
 * earned. A request runs from SetControlWatchVideo through SetWatchVideo and OnWatchVideoResult to
 * GrantWatchedVideo, which gives the items, raises the count and only then calls back. Counts live
 * twice, in the configuration lists and in GamePrefs; Awake loads them and later changes must
 * touch both. Start clears the daily ones when the stored date is not today. Native ads,
 * interstitials and promotion icons go to the SDK without touching these counts.
 */
#include "game/services/ADControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/device/Application.h"
#include "engine/device/HttpClient.h"
#include "engine/device/HttpResponse.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/garage/PanelVideoGet.h"
#include "game/sdk/VelkorSDK.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelShowVideo.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

using namespace eng;

// Set in Awake and cleared in OnDestroy, so it is null outside that span and callers must check
// it.
ADControl* ADControl::instance = nullptr;

namespace {

// A failed save keeps the counts pending for the next one; say what waits.
void SaveCounts(const char* what) {
    if (!GamePrefs::Save()) Log::Warning("ADControl: ", what, " is not saved yet; it stays pending for the next save");
}

// Stands in for a date that was never stored, so that Awake can tell a first start from a damaged
// date and warn about the latter alone.
constexpr const char* kNeverCleared = "NULL";
// Values are found by these exact strings, spelling included; changing one makes what players have
// already saved read as its default.
constexpr const char* kServerWatchKey = "BeServerHasWatchTime";
constexpr const char* kFreeNormalLuckyKey = "BeHasFreeNomalLucky";
constexpr const char* kFreeSpecialLuckyKey = "BeHasFreeSpecialLucky";
constexpr const char* kCoerceYSQKey = "HasCoerceVideoToYSQ";
constexpr const char* kCoerceTryRole1Key = "HasCoerceVideoToTryRoleByLevel1";
constexpr const char* kCoerceTryRole2Key = "HasCoerceVideoToTryRoleByLevel2";
constexpr const char* kBXJJTryKey = "BXJJTryTimesByVideo";
constexpr const char* kRewardPanelTip = "恭喜您观看视频成功，获得大量奖励";

// The text becomes part of stored keys, so it must stay stable. A value outside the two cases
// yields its number, for example "7".
std::string RoleTypeName(RoleType type) {
    switch (type) {
    case RoleType::T_Tank:
        return "T_Tank";
    case RoleType::T_Plane:
        return "T_Plane";
    }
    return std::to_string(static_cast<int>(type));
}

// The UI may not exist yet or any more; the message then goes to the log and the caller carries
// on.
void Toast(const std::string& text) {
    PanelShowTips* tips = UiMgr::self ? UiMgr::self->panelShowTips.get() : nullptr;
    if (!tips) {
        Log::Warning("ADControl: no toast layer for \"", text, "\"");
        return;
    }
    tips->ShowWordTips(text);
}

// Stream event values: "1" asked, "2" watched, "3" skipped, "4" the SDK's daily limit, "5" any other failure.
void SendSiteEvent(int site, const char* value) {
    VelkorSDK::SendStreamEvent("AD_Log_Sit_" + std::to_string(site), value, false);
}

void SetFlag(const char* key, bool value) {
    GamePrefs::SetInt(key, value ? 1 : 0);
}

// A downloaded picture as a texture: PNG sizes come from its header, other images keep a size of 0.
std::shared_ptr<Texture2D> PictureOf(const HttpResponse& response) {
    const std::vector<std::uint8_t>& b = response.bytes;
    int width = 0, height = 0;
    // Reads four bytes with the highest first: 00 00 01 00 gives 256. The caller must make sure
    // that at + 3 is inside the buffer.
    auto be32 = [&b](std::size_t at) {
        return static_cast<int>((std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
                                (std::uint32_t(b[at + 2]) << 8) | std::uint32_t(b[at + 3]));
    };
    // A PNG holds its width at byte 16 and its height at byte 20, so 24 bytes are just enough for
    // both reads. The first two signature bytes serve as the test for the format.
    if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P') {
        width = be32(16);
        height = be32(20);
    }
    std::string name = response.url;
    // Keeps what follows the last slash, so "a/b/icon.png" becomes "icon.png"; without a slash the
    // whole text stays.
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    return Texture2D::Create(std::move(name), width, height);
}

} // namespace

// ---- Records

void ADControl::WatchVideoConfig::Register(TypeBuilder<WatchVideoConfig>& t) {
    // saveShowTimes is not bound here because it is progress, not configuration; Awake fills it
    // from the store.
    t.field("watchVideo", &WatchVideoConfig::watchVideo)
        .field("watchType", &WatchVideoConfig::watchType)
        .field("MaxShowTimes", &WatchVideoConfig::MaxShowTimes)
        .field("rewardItemDatas", &WatchVideoConfig::rewardItemDatas);
}

void ADControl::WatchVideoGetRole::Register(TypeBuilder<WatchVideoGetRole>& t) {
    t.field("roleName", &WatchVideoGetRole::roleName)
        .field("roleEnum", &WatchVideoGetRole::roleEnum)
        .field("roleType", &WatchVideoGetRole::roleType)
        .field("roleI", &WatchVideoGetRole::roleI)
        .field("NeedMaxTime", &WatchVideoGetRole::NeedMaxTime);
}

void ADControl::Register(TypeBuilder<ADControl>& t) {
    // Awake loads counts just for the entries these lists hold at that time, so the fields must be
    // filled before it runs.
    t.field("beTestADSite", &ADControl::beTestADSite)
        .field("AdSiteInfo", &ADControl::AdSiteInfo)
        .field("watchVideoConfigs", &ADControl::watchVideoConfigs)
        .field("watchVideoGetRoles", &ADControl::watchVideoGetRoles)
        .field("watchVideoByLevelResults", &ADControl::watchVideoByLevelResults)
        .method("HideNative", &ADControl::HideNative)
        .method("ResetData", &ADControl::ResetData)
        .method("ResetDataByDaily", &ADControl::ResetDataByDaily)
        .method("ShowAD", &ADControl::ShowAD);
}

// ---- Keys

std::string ADControl::CountKey(WatchVideoType type) {
    // The key depends on the kind alone, so two configurations of the same kind share one stored
    // count.
    return std::string(IOSControlSaving) + "_" + WatchVideoTypeName(type) + "_Time";
}

std::string ADControl::VideoGetRoleKey(RoleType roleType, int roleI) {
    return "VideoGetRole_" + RoleTypeName(roleType) + "_" + std::to_string(roleI);
}

std::string ADControl::RoleFreeUpLVKey(RoleType roleType, int roleI) {
    // No underscore stands before the index, unlike in VideoGetRoleKey: tank 3 gives
    // "ADControl_RoleFreeUpLV_T_Tank3" here and "VideoGetRole_T_Tank_3" there.
    return "ADControl_RoleFreeUpLV_" + RoleTypeName(roleType) + std::to_string(roleI);
}

std::string ADControl::ResultBackKey(int levelIndex) {
    return "WatchVideoByResultBack_" + std::to_string(levelIndex);
}

std::string ADControl::DoubleRewardKey(int levelIndex) {
    return "WatchVideoToDoubleReward_" + std::to_string(levelIndex);
}

// ---- Lifecycle

void ADControl::Awake() {
    instance = this;
    // Every scene's panels ask for videos; the controller lives with the boot managers.
    Object::DontDestroyOnLoad(&gameObject());
    // Start uses this up, so the day is checked once after each Awake.
    checkNextDay = true;

    // Stays false when no date is stored or the stored one cannot be parsed; CheckNextDay then
    // resets as if a new day had begun.
    dateKnown_ = false;
    _nextDateTime = DateTime();
    const std::string stored = PlayerPrefs::GetString(kDateKey, kNeverCleared);
    if (stored != kNeverCleared) {
        if (std::optional<DateTime> when = DateTime::Parse(stored)) {
            _nextDateTime = *when;
            dateKnown_ = true;
        } else {
            Log::Warning("ADControl: the stored ", kDateKey, " \"", stored,
                         "\" is not a date; the daily counts are cleared now");
        }
    }

    // These may still be yesterday's counts, since the day is not compared until Start.
    for (WatchVideoConfig& config : watchVideoConfigs)
        config.saveShowTimes = GamePrefs::GetInt(CountKey(config.watchType), 0);
    for (WatchVideoGetRole& role : watchVideoGetRoles)
        role.saveHasShowTime = GamePrefs::GetInt(VideoGetRoleKey(role.roleType, role.roleI), 0);
}

void ADControl::Start() {
    if (!checkNextDay) return;
    checkNextDay = false;
    CheckNextDay();
}

void ADControl::OnDestroy() {
    // Another controller may have taken over the pointer in its own Awake; that one must not be
    // cleared here.
    if (instance == this) instance = nullptr;
}

// Compares for inequality, not for later: going from 23:59 to 00:01 resets, and so does a clock
// set back by a day.
void ADControl::CheckNextDay() {
    // The whole local date counts: the same day of the year in another year is another day.
    if (!dateKnown_ || Clock::Now().Date() != _nextDateTime.Date()) ResetData();
}

// ---- Daily reset

void ADControl::ResetData() {
    PanelShowVideo::VideoGiftShowTime = 0;
    // Memory and store are zeroed together; with one of them left, the limit check and
    // GetWatchVideoSaveTimes would disagree.
    for (WatchVideoConfig& config : watchVideoConfigs) {
        config.saveShowTimes = 0;
        GamePrefs::SetInt(CountKey(config.watchType), 0);
    }

    _nextDateTime = Clock::Now();
    dateKnown_ = true;
    // Awake has to read this text back with DateTime::Parse; a format it rejects would cause a
    // reset at every start.
    PlayerPrefs::SetString(kDateKey, _nextDateTime.ToString());

    // Without game state the number of saved roles is unknown, so the full range up to the maximum
    // is cleared.
    const int tanks = Data::self ? static_cast<int>(Data::self->_savePlayers.size()) : Data::MaxPlayer;
    const int planes = Data::self ? static_cast<int>(Data::self->_saveFollowC.size()) : Data::MaxFollowC;
    for (int i = 0; i < tanks; ++i)
        GamePrefs::SetInt(RoleFreeUpLVKey(RoleType::T_Tank, i), 0);
    for (int j = 0; j < planes; ++j)
        GamePrefs::SetInt(RoleFreeUpLVKey(RoleType::T_Plane, j), 0);

    GamePrefs::SetInt(kFreeNormalLuckyKey, 0);
    GamePrefs::SetInt(kFreeSpecialLuckyKey, 0);
    for (int level : watchVideoByLevelResults)
        GamePrefs::SetInt(ResultBackKey(level), 0);
    SaveCounts("the reset of the video counts");
}

void ADControl::ResetDataByDaily() {
    // Beyond the plain reset this lifts the SDK's daily-limit mark. That mark is written after
    // ResetData has saved, hence the second save.
    ResetData();
    SetBeServerHasWatchTime(true);
    SaveCounts("the daily reset of the video counts");
}

// ---- Availability and limits

bool ADControl::HasAd(WatchVideoSite site) const {
    // The site list replaces the SDK only if both conditions hold, whereas SetWatchVideo skips the
    // SDK on either one.
    if (Application::isEditor() && beTestADSite)
        return std::find(AdSiteInfo.begin(), AdSiteInfo.end(), static_cast<int>(site)) != AdSiteInfo.end();
    return VelkorSDK::checkCanDisplayVideoEnter(static_cast<int>(site));
}

// Returns the first entry of the kind, or null. The pointer leads into the list and is good only
// while the list is not changed.
const ADControl::WatchVideoConfig* ADControl::GetWatchVideoConfig(WatchVideoType type) const {
    for (const WatchVideoConfig& config : watchVideoConfigs)
        if (config.watchType == type) return &config;
    return nullptr;
}

ADControl::WatchVideoConfig* ADControl::GetWatchVideoConfig(WatchVideoType type) {
    // as_const picks the const overload; without it this method would call itself forever. Casting
    // const away is allowed because the object is not const here.
    return const_cast<WatchVideoConfig*>(std::as_const(*this).GetWatchVideoConfig(type));
}

bool ADControl::CheckWatchVideoShowTimeOver(WatchVideoType type) const {
    // Once the SDK has reported its own daily limit, HasAd governs and no kind is reported as used up.
    if (!BeServerHasWatchTime()) return false;
    const WatchVideoConfig* config = GetWatchVideoConfig(type);
    if (!config) return false;
    // A maximum of -1 means no limit. With a maximum of 3, two views leave the kind open and the
    // third closes it; a maximum of 0 is closed from the start.
    return config->MaxShowTimes != -1 && config->saveShowTimes >= config->MaxShowTimes;
}

int ADControl::GetWatchVideoShowTime(WatchVideoType type, bool beMax) const {
    const WatchVideoConfig* config = GetWatchVideoConfig(type);
    if (!config) {
        Log::Warning("ADControl: no video configuration for ", WatchVideoTypeName(type));
        return 0;
    }
    // Callers that show the maximum must expect -1 for a kind without a limit.
    return beMax ? config->MaxShowTimes : config->saveShowTimes;
}

std::vector<GameItemData> ADControl::GetWatchVideoReward(WatchVideoType type) const {
    const WatchVideoConfig* config = GetWatchVideoConfig(type);
    if (!config) {
        Log::Warning("ADControl: no video configuration for ", WatchVideoTypeName(type));
        return {};
    }
    return config->rewardItemDatas;
}

int ADControl::GetWatchVideoSaveTimes(WatchVideoType type) const {
    // Reads the store directly, so it also answers for a kind that has no configuration, with 0 if
    // nothing was saved.
    return GamePrefs::GetInt(CountKey(type), 0);
}

void ADControl::SetWatchVideoSaveTimes(WatchVideoType type, int times) {
    GamePrefs::SetInt(CountKey(type), times);
    SaveCounts("a video count");
    // Panels that count their own views rely on the limit seeing them at once.
    for (WatchVideoConfig& config : watchVideoConfigs)
        if (config.watchType == type) config.saveShowTimes = times;
}

// ---- Playing a video

void ADControl::SetControlWatchVideo(WatchVideoType type, WatchVideoSite site, bool rewardTip,
                                     std::function<void()> successBack, bool rewardPanel) {
    // When a request is refused here, the player sees a toast and successBack is not called.
    const WatchVideoConfig* config = GetWatchVideoConfig(type);
    if (!config) {
        Toast("暂未配置视频");
        return;
    }
    // Tests the own limit directly, without the server flag, so a request can be refused although
    // CheckWatchVideoShowTimeOver returns false.
    if (config->MaxShowTimes != -1 && config->saveShowTimes >= config->MaxShowTimes) {
        Toast("视频播放次数已达上限，请明日继续观看！");
        return;
    }
    // The video can outlast this controller. The callback therefore holds a Ref it can test
    // instead of a bare this, which could dangle.
    Ref<ADControl> me(this);
    SetWatchVideo(static_cast<int>(site),
                  [me, type, rewardTip, rewardPanel, successBack = std::move(successBack)](bool watched) {
                      if (!watched) return;
                      ADControl* self = me.get();
                      if (!self) {
                          Log::Warning("ADControl: a video of ", WatchVideoTypeName(type),
                                       " ended after its controller was gone; nothing granted");
                          return;
                      }
                      self->GrantWatchedVideo(type, rewardTip, rewardPanel, successBack);
                  });
}

void ADControl::GrantWatchedVideo(WatchVideoType type, bool rewardTip, bool rewardPanel,
                                  const std::function<void()>& successBack) {
    // Looked up afresh, since a pointer found before the video may no longer point into the list.
    WatchVideoConfig* config = GetWatchVideoConfig(type);
    if (!config) {
        Log::Warning("ADControl: the configuration of ", WatchVideoTypeName(type), " went away during its video");
        return;
    }
    // A copy: the grants redraw screens, which may ask this controller again.
    const std::vector<GameItemData> rewards = config->rewardItemDatas;
    // Missing game state skips the item with a warning, yet the view is still counted below.
    for (const GameItemData& item : rewards) {
        if (Data::self)
            Data::self->upateGameSaveData(item.itemEnum, item.itemNum);
        else
            Log::Warning("ADControl: no game state to grant item ", static_cast<int>(item.itemEnum), " x",
                         item.itemNum);
    }
    // The toast takes precedence: with both switches on the panel stays closed, and with both off
    // nothing is shown.
    if (rewardTip)
        Toast("视频观看成功！");
    else if (rewardPanel)
        PanelVideoGet::OpenPanel(kRewardPanelTip, rewards, true, {});

    // Searched again because granting items and opening the panel may have changed the list in the
    // meantime.
    if ((config = GetWatchVideoConfig(type))) {
        config->saveShowTimes += 1;
        GamePrefs::SetInt(CountKey(type), config->saveShowTimes);
        SaveCounts("a watched video");
    }
    // Runs last, so the caller already sees the raised count and the granted items.
    if (successBack) successBack();
}

void ADControl::SetWatchVideo(int showSite, std::function<void(bool)> callBack) {
    // Sent before the branch, so editor and test runs are reported as asked as well.
    SendSiteEvent(showSite, "1");
    // Answers at once, inside this call, without going through OnWatchVideoResult: no "watched"
    // event is sent and the server flag stays unchanged.
    if (Application::isEditor() || beTestADSite) {
        if (callBack) callBack(true);
    } else {
        Log::Debug("视频开始");
        // The site and the callback are captured by value because the answer may arrive after this
        // method has returned.
        VelkorSDK::ShowAdAndVideo(showSite, [showSite, callBack = std::move(callBack)](bool ok, PushType type,
                                                                                       AdPlayResultCode code, int cd) {
            OnWatchVideoResult(showSite, callBack, ok, type, code, cd);
        });
    }
    Log::Debug("showDomobVideo");
}

void ADControl::OnWatchVideoResult(int showSite, const std::function<void(bool)>& callBack, bool, PushType adType,
                                   AdPlayResultCode resultCode, int) {
    Log::Debug("视频结束");
    // Results for plain ads are dropped without telling the callback; the code below handles
    // videos alone.
    if (adType == PushType::AD) return;
    auto tell = [&callBack](bool watched) {
        if (callBack) callBack(watched);
    };
    if (resultCode == AdPlayResultCode::上限) {
        // From now on CheckWatchVideoShowTimeOver returns false for every kind and leaves the
        // decision to HasAd.
        SetBeServerHasWatchTime(false);
        SendSiteEvent(showSite, "4");
        Toast("今日视频已经看完了，明天再看吧");
        tell(false);
        return;
    }
    // Any other result clears the limit mark, even a failed or skipped video.
    SetBeServerHasWatchTime(true);
    switch (resultCode) {
    // Not watched, but no failure either: the caller gets false without a toast or an event.
    case AdPlayResultCode::VIP跳过:
    case AdPlayResultCode::CD:
        tell(false);
        break;
    case AdPlayResultCode::成功:
        tell(true);
        SendSiteEvent(showSite, "2");
        break;
    default:
        Toast("视频观看失败");
        // A video the player skipped is reported as "3" and other failures as "5"; both show the
        // same toast and count as not watched.
        SendSiteEvent(showSite, resultCode == AdPlayResultCode::跳过 ? "3" : "5");
        tell(false);
        break;
    }
}

// ---- Roles won by videos

bool ADControl::GetShowVideoToRole(RoleType roleType, int roleI) const {
    // A role needing 3 videos is offered after 2 and no longer after 3. Roles missing from the
    // list are not offered at all.
    for (const WatchVideoGetRole& role : watchVideoGetRoles)
        if (role.roleType == roleType && role.roleI == roleI) return role.NeedMaxTime - role.saveHasShowTime > 0;
    return false;
}

int ADControl::GetVideoGetRoleShowTime(RoleType roleType, int roleI, bool beMax) const {
    for (const WatchVideoGetRole& role : watchVideoGetRoles)
        if (role.roleType == roleType && role.roleI == roleI) return beMax ? role.NeedMaxTime : role.saveHasShowTime;
    // An unlisted role reads as 0 of 1 videos, so a progress display never divides by zero on this
    // path.
    return beMax ? 1 : 0;
}

void ADControl::SaveVideoGetRole(RoleType roleType, int roleI) {
    bool found = false;
    for (WatchVideoGetRole& role : watchVideoGetRoles) {
        if (role.roleType != roleType || role.roleI != roleI) continue;
        // The count is not held at NeedMaxTime; going past it merely keeps GetShowVideoToRole
        // false.
        role.saveHasShowTime += 1;
        GamePrefs::SetInt(VideoGetRoleKey(roleType, roleI), role.saveHasShowTime);
        found = true;
    }
    if (!found)
        Log::Warning("ADControl: ", RoleTypeName(roleType), " ", roleI, " is not a role won by videos");
    else
        SaveCounts("a video role count");
}

// ---- Daily free level-up

bool ADControl::CheckRoleToUpdateLVFree(RoleType roleType, int roleI) const {
    // A stored 0 means today's free level-up is unused; SetRoleToUpdateLVFreeTime sets it to 1 and
    // ResetData back to 0.
    return HasAd(WatchVideoSite::观看视频免费升级) && GamePrefs::GetInt(RoleFreeUpLVKey(roleType, roleI), 0) == 0;
}

void ADControl::SetRoleToUpdateLVFreeTime(RoleType roleType, int roleI) {
    GamePrefs::SetInt(RoleFreeUpLVKey(roleType, roleI), 1);
    SaveCounts("a free level-up time");
}

// ---- Result-screen videos

bool ADControl::CanShowSuccessVideo(int) const {
    // The level passed in plays no part: the limit of this kind and an available ad decide.
    return !CheckWatchVideoShowTimeOver(WatchVideoType::结算双倍奖励) && HasAd(WatchVideoSite::结算界面双倍领取);
}

void ADControl::SaveShowSuccessVideo(int levelIndex) {
    GamePrefs::SetInt(DoubleRewardKey(levelIndex), 1);
    SaveCounts("a success video");
}

// Not a plain query: a true answer uses up the level's turn until the next ResetData, so ask only
// when the video will really be played.
bool ADControl::CanWatchVideoByResultBack(int levelIndex) {
    // Tested before the mark is written, so a missing ad does not cost the level its turn.
    if (!HasAd(WatchVideoSite::结算强弹广告)) return false;
    if (std::find(watchVideoByLevelResults.begin(), watchVideoByLevelResults.end(), levelIndex) ==
        watchVideoByLevelResults.end())
        return false;
    const std::string key = ResultBackKey(levelIndex);
    if (GamePrefs::GetInt(key, 0) != 0) return false;
    GamePrefs::SetInt(key, 1);
    SaveCounts("a result-back video");
    return true;
}

// ---- Flags in the store

bool ADControl::BeServerHasWatchTime() {
    // Defaults to 1: until the SDK reports its limit, videos count as available and the own limits
    // apply.
    return GamePrefs::GetInt(kServerWatchKey, 1) == 1;
}

void ADControl::SetBeServerHasWatchTime(bool value) {
    // Writes the value without calling SaveCounts, as the other flag setters below do; a caller
    // that needs it saved at once must see to that.
    SetFlag(kServerWatchKey, value);
}

bool ADControl::BeHasFreeNomalLucky() {
    return GamePrefs::GetInt(kFreeNormalLuckyKey, 0) != 0;
}

void ADControl::SetBeHasFreeNomalLucky(bool value) {
    SetFlag(kFreeNormalLuckyKey, value);
}

bool ADControl::BeHasFreeSpecialLucky() {
    return GamePrefs::GetInt(kFreeSpecialLuckyKey, 0) != 0;
}

void ADControl::SetBeHasFreeSpecialLucky(bool value) {
    SetFlag(kFreeSpecialLuckyKey, value);
}

bool ADControl::HasCoerceVideoToYSQ() {
    // ResetData does not touch this flag or the two role flags below, so they outlast the change
    // of day.
    return GamePrefs::GetInt(kCoerceYSQKey, 0) == 1;
}

void ADControl::SetHasCoerceVideoToYSQ(bool value) {
    SetFlag(kCoerceYSQKey, value);
}

bool ADControl::HasCoerceVideoToTryRoleByLevel1() {
    return GamePrefs::GetInt(kCoerceTryRole1Key, 0) == 1;
}

void ADControl::SetHasCoerceVideoToTryRoleByLevel1(bool value) {
    SetFlag(kCoerceTryRole1Key, value);
}

bool ADControl::HasCoerceVideoToTryRoleByLevel2() {
    return GamePrefs::GetInt(kCoerceTryRole2Key, 0) == 1;
}

void ADControl::SetHasCoerceVideoToTryRoleByLevel2(bool value) {
    SetFlag(kCoerceTryRole2Key, value);
}

int ADControl::BXJJTryTimesByVideo() {
    return GamePrefs::GetInt(kBXJJTryKey, 0);
}

void ADControl::SetBXJJTryTimesByVideo(int value) {
    GamePrefs::SetInt(kBXJJTryKey, value);
}

// ---- Interstitials

void ADControl::ShowAD(int site) {
    Log::Debug("AD Show 0:", site);
    // Passes no callback, so the outcome is not reported here, and unlike SetWatchVideo it has no
    // shortcut for the editor.
    VelkorSDK::ShowAdAndVideo(site);
}

// ---- Native ads

bool ADControl::BeShowVIVOAD() {
    return TarvicManager::self && TarvicManager::self->getChannelID() == kNativeAdChannel;
}

void ADControl::ShowNative(int position, Transform* content, std::function<void(bool)> callback) {
    // Child 0 marks the lower left corner of the area and child 1 its top edge. Without both, the
    // caller is told that nothing was shown.
    if (!content || content->childCount() < 2) {
        Log::Error("ADControl: the native ad area \"", content ? content->gameObject().name() : std::string("(none)"),
                   "\" needs two children to be measured");
        if (callback) callback(false);
        return;
    }
    Camera* camera = UiMgr::self ? UiMgr::self->UICamera.get() : nullptr;
    auto screenPoint = [camera](const Transform& t) {
        const Vector3 p = t.position();
        // With no UI camera the position is converted without one, so the area can still be
        // measured.
        if (!camera) return RectTransformUtility::WorldToScreenPoint(p);
        const Vector3 s = camera->WorldToScreenPoint(p);
        return Vector2(s.x, s.y);
    };
    const Vector2 low = screenPoint(*content->GetChild(0));
    const Vector2 top = screenPoint(*content->GetChild(1));
    const int left = static_cast<int>(low.x);
    const int bottom = static_cast<int>(low.y);
    // One truncation of the difference, not a difference of truncated values.
    const int height = static_cast<int>(top.y - low.y);
    VelkorSDK::ShowNative(
        position, left, bottom, height,
        [callback = std::move(callback)](bool shown) {
            if (callback) callback(shown);
        },
        0);
    if (InitSet::self && InitSet::self->showLog) Log::Debug("打开广告  x:", left, "  y:", bottom, "  height:", height);
}

void ADControl::HideNative() {
    VelkorSDK::HideNative();
}

// ---- Promotion icons

void ADControl::GetGamePromotionData(int posId, PromotionShow showAction) {
    VelkorSDK::GetGamePromotionData(true, posId,
                                    BindLive(this, &ADControl::OnGamePromotionData, posId, std::move(showAction)));
}

void ADControl::OnGamePromotionData(int posId, PromotionShow showAction, const std::vector<GameShowData>* list) {
    // The caller is answered even when there is nothing to promote; two null arguments mean no
    // icon.
    if (!list || list->empty()) {
        if (showAction) showAction(nullptr, nullptr);
        return;
    }
    StartRoutine(ShowPromotion(list->front(), posId, std::move(showAction)));
}

// Data and callback are taken by value: they then live in the coroutine's frame, while the list
// they came from may be gone after the first suspension.
Routine ADControl::ShowPromotion(GameShowData data, int posId, PromotionShow showAction) {
    Log::Debug("下载icon地址", data.icon);
    // Shared with the download callback, so a late response still has somewhere to go if the
    // routine has ended. An empty optional means no answer yet.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    HttpClient::DownloadImage(data.icon, [answer](const HttpResponse& response) { *answer = response; });
    // Checked once per frame, so it also ends while the game is paused.
    // By reference: a capturing copy inside the awaited expression does not survive the suspension intact.
    co_await WaitUntil([&answer] { return answer->has_value(); });

    std::shared_ptr<Texture2D> picture;
    // A failed download leaves the picture null; the promotion is still handed over and logged.
    if ((*answer)->ok) {
        picture = PictureOf(**answer);
        Log::Debug("下载icon成功，展示icon");
    }
    // The pointer leads into this routine's frame, so a receiver that needs the data later must
    // copy it.
    if (showAction) showAction(&data, picture);
    VelkorSDK::SendGamePromotionLog(posId, data.id);
}

void ADControl::ClickGamePromotionAD(const GameShowData& data, int id) {
    // Calling an empty std::function throws, so an entry without a click handler is ignored.
    if (data.clickEvt) data.clickEvt(id);
}
