#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector4.h"
#include "game/core/Constant.h"
#include "game/core/GameMode.h"
#include "game/core/RoleType.h"
#include "game/garage/Role.h"
#include "game/services/LogmentItemEnum.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Pool;
class Biont;
class Enemy;
class MonsterSnowBall;

// The whole game state: what the player owns and has achieved, and the state of the running level. Lives on
// a boot-scene object kept across loads; everyone reaches it through `self`.
class Data : public eng::Behaviour {
public:
    static Data* self;
    static constexpr int MaxPlayer = 7;
    static constexpr int MaxFollowC = 6;

    // One saved tank or plane. level 0 means not owned; Hp 0 means broken.
    struct SavePlayer {
        int level = 0;
        int Hp = 0;
        int MaxHp = 0;
        int beTry = 0;
        bool beTryByVideo = false;
    };

    struct SkillProperty {
        float SkillCD = 0.f;
        // Resource path of the skill's sound clip.
        std::string SkillAudioClip;
    };

    // One role's base numbers, set in the editor.
    struct PlayerProperty {
        int BaseHp = 0;
        int HpAddWithLevel = 0;
        int BaseDamage = 0;
        int DamageAddWithLevel = 0;
        int ColliderDamage = 0;
        int ColliderDamageAddWithLevel = 0;
        float MinDamagePercent = 1.f;
        float MaxDamagePercent = 1.f;
        int MaxAngry = 0;
        int AngleAddWithCombo = 0;
        std::vector<SkillProperty> SkillPropertys;
    };

    // Mode and progress.
    GameMode curGameMode = GameMode::普通模式;
    int ChapterMaxNum = 25;
    int savePassChapterI = -1;
    int selectChapterI = 0;
    std::vector<int> chapterStars;

    // Pools, bound at start-up by name.
    eng::Ref<Pool> objectPool;
    eng::Ref<Pool> uiPool;
    eng::Ref<Pool> pathPool;

    // Layers "Player", "Enemy", "Scene" and their single-bit masks.
    int playerLayer = 0;
    int enemyLayer = 0;
    int sceneLayer = 0;
    int playerLayerMask = 0;
    int enemyLayerMask = 0;
    int sceneLayerMask = 0;

    // Roles.
    std::vector<SavePlayer> _savePlayers = std::vector<SavePlayer>(MaxPlayer);
    std::vector<SavePlayer> _saveFollowC = std::vector<SavePlayer>(MaxFollowC);
    std::vector<PlayerProperty> PlayerPropertys;
    std::vector<PlayerProperty> FollowCPropertys;
    int curPlayerI = 0;
    int curFollowCI = 0;
    int tryLastPlayerI = -1;
    int tryLastFollowCI = -1;
    bool beChangeRole1 = false;
    bool beChangeRole2 = false;

    // Balances and fragments.
    int saveCoin = 0;
    int saveDiamond = 0;
    std::vector<int> tankDebris = std::vector<int>(MaxPlayer, 0);
    std::vector<int> planeDebris = std::vector<int>(MaxFollowC, 0);

    // VIP tiers, packs and payments.
    bool saveVip1 = false;
    bool saveVip2 = false;
    bool saveVip3 = false;
    bool saveBuyGiftCJX_30 = false;
    bool saveBuyGiftWDX_30 = false;
    bool saveBuyGiftVSTLW = false;
    bool saveBuyGiftXLW_12 = false;
    bool saveBuyGiftXYW_2 = false;
    bool saveBuyGift_001 = false;
    bool saveBuyGiftYSQ_20 = false;
    bool saveBuyGiftXZY_12 = false;
    bool beGiftYSQPayment = false;
    int saveGiftYSQPassChapter = 0;
    int saveGetGiftYSQFree = 0;
    int saveLastPayDayOfYear = 0;
    int saveDayPayRmbNum = 0;
    int saveAllPayRmbNum = 0;
    bool beLogin360 = false;
    bool beLoginAniZhi = false;

    // Prop cards of the current level.
    bool beUseCardAddCoin = false;
    bool beUseCardShield = false;
    bool beUseCardAddTime = false;
    eng::PrefabRef PlayerShieldEffect;
    eng::PrefabRef PlaneShieldEffect;
    int playerShieldCardTime = 0;
    bool bePlayerShieldStartTime = false;

    // Run state.
    bool isGameWin = false;
    bool isGameOver = false;
    int curReviveNum = 0;
    float passGameUseTime = 0.f;
    std::vector<eng::Ref<Biont>> curGroundEnemyBionts;
    std::vector<eng::Ref<Biont>> curSkyEnemyBionts;
    float curAttakEnemyNum = 0.f;
    float curAttackBossNum = 0.f;
    eng::Ref<MonsterSnowBall> curSnowBall;
    bool isAttackMode = false;
    bool beBtnDisable = false;
    bool BeBossComeCamera = false;
    bool beFlyModel = false;
    std::map<int, eng::Ref<Enemy>> d_FlagMonster;
    bool isEndLessReward = false;
    std::vector<int> endLessRewardItemData = std::vector<int>(4, 0);
    int EnterEndLessModelNum = 0;
    bool beEndLessBoss = false;
    int EndLessBossWave = 0;
    int endLessAttackEnemy = 0;
    eng::Vector4 ObjOutCameraRectV4 = eng::Vector4(30.f, -30.f, -10.f, 30.f);
    bool CanClick = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Queries and run state.
    int GetChapterLv();
    // Lowest and highest index of an owned tank or plane; 0 when none is owned.
    int GetRoleILock(RoleType roleType) const;
    int GetBestRole(RoleType roleType) const;
    Role getSettlePushRole(int index) const;
    void setFlagMonster(Enemy* enemy);
    Enemy* getFlagMonster(int wave) const;
    void ClearFlagMonsterDir();
    void setAllEnemyDead();
    void UpdateGamePlayRoleHp();
    void creatnewplane(int id);
    // Waits game seconds, or real seconds when the game is paused as it starts.
    eng::Routine GameDelayTime(float seconds);
    // The global click debounce: false for a click within 0.5 s of real time after the last accepted one.
    bool beCanClick();

    // Saved state: every key of the central state, with the loaders and savers of the other owners.
    void SetLoadData();
    void SetSaveData();

    // Balances, items and role purchases.
    void upateGameSaveData(LogmentItemEnum id, int num);
    void upateGameSaveData(Constant::T_IitemType kind, int num);
    bool costMenoyEnough(Constant::T_IitemType kind, int amount) const;
    bool costMenoyEnough(LogmentItemEnum id, int amount) const;
    void UpRoleLv(RoleType roleType, int roleI, int lv);
    void unLockGameRoleBuy(RoleType roleType, int roleI, std::function<void()> successAction,
                           std::function<void()> failAction);
    void upLVGameRoleBuy(RoleType roleType, int roleI, bool beFree, std::function<void()> successAction,
                         std::function<void()> failAction);
    void maxLVGameRoleBuy(RoleType roleType, int roleI, std::function<void()> successAction,
                          std::function<void()> failAction);
    // Applies one server reward entry (kind, id, count) and names what it gave; empty when nothing.
    std::string ShowKeyAchieve(const std::vector<std::string>& data);
    std::string GetPlayerHasItems(bool belevel) const;

    // The record and base numbers of one role; null past the end of the tables.
    SavePlayer* GetSavePlayer(RoleType roleType, int roleI);
    const PlayerProperty* GetPlayerProperty(RoleType roleType, int roleI) const;

    static void Register(eng::TypeBuilder<Data>& t);

private:
    eng::Routine ReopenClick(float since);
    int LoadInt(const std::string& key, int def, int lo, int hi);
    bool LoadFlag(const std::string& key, bool exactlyOne);
    void LoadRole(const std::string& prefix, int index, SavePlayer& rec, const PlayerProperty* prop, bool owned,
                  bool trial);
    int MaxRoleLevel() const;
    void RedrawRoleScreens();
    void PayAndUnlock(RoleType roleType, int roleI, Constant::T_IitemType costType, int costNum,
                      const std::function<void()>& success);
    std::string ApplyChapterUnlock(int id, int count);
    std::string GrantReward(int id, int count);
};
