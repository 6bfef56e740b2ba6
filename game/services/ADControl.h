#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/time/DateTime.h"
#include "game/core/RoleType.h"
#include "game/garage/GameItemData.h"
#include "game/sdk/AdPlayResultCode.h"
#include "game/sdk/GameShowData.h"
#include "game/sdk/PushType.h"
#include "game/services/LogmentItemEnum.h"
#include "game/services/WatchVideoSite.h"
#include "game/services/WatchVideoType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The one place the game asks for ads: rewarded videos by placement and reward kind with their daily limits and
// grants, the per-day and per-role video bookkeeping the panels share, interstitials, native ads and promotion
// icons. A boot-scene component reached through `instance`; main thread only.
class ADControl : public eng::Behaviour {
public:
    // One reward kind: its daily limit and what one watched video pays.
    struct WatchVideoConfig {
        std::string watchVideo; // a label for the editor
        WatchVideoType watchType = WatchVideoType::选择界面免费钻石;
        int MaxShowTimes = -1; // per day; -1 is no limit
        std::vector<GameItemData> rewardItemDatas;
        int saveShowTimes = 0; // today's views, from the store

        static void Register(eng::TypeBuilder<WatchVideoConfig>& t);
    };

    // One role won by watching several videos.
    struct WatchVideoGetRole {
        std::string roleName;                                  // a label for the editor
        LogmentItemEnum roleEnum = LogmentItemEnum::Item_None; // a label for the editor
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
        int NeedMaxTime = 0;
        int saveHasShowTime = 0; // views so far, from the store; never cleared

        static void Register(eng::TypeBuilder<WatchVideoGetRole>& t);
    };

    // What a promotion request hands back: the promoted game and its icon, either of them possibly absent.
    using PromotionShow = std::function<void(const GameShowData* data, std::shared_ptr<eng::Texture2D> icon)>;

    static ADControl* instance;

    static constexpr const char* IOSControlSaving = "ADControlSaving";
    static constexpr const char* kDateKey = "ADControl_DataTime";
    // The store channel that shows native ads.
    static constexpr const char* kNativeAdChannel = "0002427";
    // Native ad position of the animation events.
    static constexpr int kAnimationNativePosition = 41;

    bool beTestADSite = false;
    std::vector<int> AdSiteInfo;
    std::vector<WatchVideoConfig> watchVideoConfigs;
    std::vector<WatchVideoGetRole> watchVideoGetRoles;
    std::vector<int> watchVideoByLevelResults;

    // When the daily counts were last cleared.
    eng::DateTime _nextDateTime;
    bool checkNextDay = false;
    // Whether the debris video gift may still be pushed for tanks and planes; not saved.
    bool bePushVideoByTankDebirs = false;
    bool bePushVideoByPlaneDebirs = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Availability and limits
    bool HasAd(WatchVideoSite site) const;
    // False while the ad SDK reports its own daily limit, and for a kind without configuration.
    bool CheckWatchVideoShowTimeOver(WatchVideoType type) const;
    // The daily limit with beMax, else today's views; 0 for a kind without configuration.
    int GetWatchVideoShowTime(WatchVideoType type, bool beMax) const;
    std::vector<GameItemData> GetWatchVideoReward(WatchVideoType type) const;
    // The first configuration of the kind, or null; valid for the length of the caller's call.
    WatchVideoConfig* GetWatchVideoConfig(WatchVideoType type);
    const WatchVideoConfig* GetWatchVideoConfig(WatchVideoType type) const;
    // The kind's saved count, read directly from the store.
    int GetWatchVideoSaveTimes(WatchVideoType type) const;
    // Saves the kind's count and makes it today's count of its configuration.
    void SetWatchVideoSaveTimes(WatchVideoType type, int times);

    // ---- Playing a video
    // Plays a video for the kind's reward: grants its items, counts the view, then runs successBack. rewardTip shows
    // a short toast, else rewardPanel the reward list; refused with a toast without configuration or over the limit.
    void SetControlWatchVideo(WatchVideoType type, WatchVideoSite site, bool rewardTip,
                              std::function<void()> successBack, bool rewardPanel);
    // Plays a video and reports whether it was watched to the end; grants and counts nothing.
    void SetWatchVideo(int showSite, std::function<void(bool)> callBack);
    // The facade's report of one video asked for at showSite.
    static void OnWatchVideoResult(int showSite, const std::function<void(bool)>& callBack, bool ok, PushType adType,
                                   AdPlayResultCode resultCode, int cdTimeRemain);

    // ---- Roles won by videos
    bool GetShowVideoToRole(RoleType roleType, int roleI) const;
    // NeedMaxTime with beMax, else the views so far; 1 and 0 for a role without an entry.
    int GetVideoGetRoleShowTime(RoleType roleType, int roleI, bool beMax) const;
    void SaveVideoGetRole(RoleType roleType, int roleI);

    // ---- Daily free level-up
    bool CheckRoleToUpdateLVFree(RoleType roleType, int roleI) const;
    void SetRoleToUpdateLVFreeTime(RoleType roleType, int roleI);

    // ---- Result-screen videos
    bool CanShowSuccessVideo(int levelIndex) const;
    void SaveShowSuccessVideo(int levelIndex);
    // True at most once a day per listed level number (counted from 1); a true answer uses the chance up.
    bool CanWatchVideoByResultBack(int levelIndex);

    // ---- Flags in the store
    static bool BeServerHasWatchTime();
    static void SetBeServerHasWatchTime(bool value);
    static bool BeHasFreeNomalLucky();
    static void SetBeHasFreeNomalLucky(bool value);
    static bool BeHasFreeSpecialLucky();
    static void SetBeHasFreeSpecialLucky(bool value);
    static bool HasCoerceVideoToYSQ();
    static void SetHasCoerceVideoToYSQ(bool value);
    static bool HasCoerceVideoToTryRoleByLevel1();
    static void SetHasCoerceVideoToTryRoleByLevel1(bool value);
    static bool HasCoerceVideoToTryRoleByLevel2();
    static void SetHasCoerceVideoToTryRoleByLevel2(bool value);
    static int BXJJTryTimesByVideo();
    static void SetBXJJTryTimesByVideo(int value);

    // ---- Daily reset
    void ResetData();
    void ResetDataByDaily();

    // ---- Interstitials, native ads, promotion icons
    void ShowAD(int site);
    // A native ad over the area `content` (its children 0 and 1 mark the bottom-left and the top).
    void ShowNative(int position, eng::Transform* content, std::function<void(bool)> callback);
    void HideNative();
    static bool BeShowVIVOAD();
    void GetGamePromotionData(int posId, PromotionShow showAction);
    // The facade's answer to a promotion request: the first game's icon is downloaded and handed on.
    void OnGamePromotionData(int posId, PromotionShow showAction, const std::vector<GameShowData>* list);
    void ClickGamePromotionAD(const GameShowData& data, int id);

    // Saved keys.
    static std::string CountKey(WatchVideoType type);
    static std::string VideoGetRoleKey(RoleType roleType, int roleI);
    static std::string RoleFreeUpLVKey(RoleType roleType, int roleI);
    static std::string ResultBackKey(int levelIndex);
    static std::string DoubleRewardKey(int levelIndex);

    static void Register(eng::TypeBuilder<ADControl>& t);

private:
    // Runs once, on the first frame after waking.
    void CheckNextDay();
    void GrantWatchedVideo(WatchVideoType type, bool rewardTip, bool rewardPanel,
                           const std::function<void()>& successBack);
    eng::Routine ShowPromotion(GameShowData data, int posId, PromotionShow showAction);

    // Whether _nextDateTime was read from the store.
    bool dateKnown_ = false;
};
