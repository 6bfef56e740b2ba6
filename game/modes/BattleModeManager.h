#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/core/Constant.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/BattleObjData.h"

#include <optional>
#include <string>
#include <vector>

// The PK mode's persistent manager: a simulated daily rank list of made-up players whose points drift up and whose
// names change, the player's points and place in it, the daily reward for yesterday's place, the rival of each match
// and the balance tables of the duel. Everything it keeps lives in the preferences store.
class BattleModeManager : public eng::Behaviour {
public:
    // How far the rival's tank may lie from the player's and how strong the rival may be.
    struct MatchRivalConfig {
        // Tank-index distances below and above the player's tank.
        int minRivalIndex = 0;
        int maxRivalIndex = 0;
        // Chances of a weaker and of a stronger rival tank.
        float minRivalPercent = 0.f;
        float maxRivalPercent = 0.f;
        // Fractions of the player's fight value below and above it.
        float minBattlePercent = 0.f;
        float maxBattlePercent = 0.f;
    };
    // How often and by how much the rank rows gain points.
    struct BattleRankRefreshConfig {
        float battleRankRefreshTime = 0.f;
        int refreshPointAddMin = 0;
        int refreshPointAddMax = 0;
    };
    // The daily reward for places minRankIndex..maxRankIndex (both inclusive).
    struct RankRewardData {
        int minRankIndex = 0;
        int maxRankIndex = 0;
        Constant::T_IitemType itemType = Constant::T_IitemType::Coins;
        int nums = 0;
    };
    // One point band of the player: how the rank rows are spread while the player's points lie in it.
    struct ChampionShipPointConfigOnPlayer {
        int playerPiontMin = 0;
        int playerPointMax = 0;
        int championshipPointBase = 0;
        float pointMinFlagRange = 0.f;
        float pointMaxFlagRange = 0.f;
        int pointSubtractMin = 0;
        int pointSubtractMax = 0;
    };
    // Rows rankMinIndex..rankMaxIndex (0-based, inclusive) swap names among themselves or get new ones.
    struct RefreshBankPlayerNameConfig {
        bool beRefresh = false;
        bool beCreateNew = false;
        int rankMinIndex = 0;
        int rankMaxIndex = 0;
        float changeRange = 0.f;
    };
    // The duel's attack timing per tank index.
    struct BattleAttackConfig {
        float autoAttackIntervalTime = 0.f;
        float autoAttackDamageValue = 1.f;
        float selfAttackIntervalTime = 0.f;
        float selfAttackValue = 1.f;
        float selfAttackShowValue = 1.f;
        float specialAttackIntervalTimeMin = 3.f;
        float specialAttackIntervalTimeMax = 5.f;
        float deadAniTime = 0.2f;
    };
    // The rival's damage factor when its tank lies `index` places above the player's.
    struct RivalAttackConfig {
        int index = 0;
        float attactValue = 1.f;
    };
    // The rival's damage factor by the number of PK matches entered today (inclusive range).
    struct RivalAttackOnTimeConfig {
        int pkNumMin = 0;
        int pkNumMax = 0;
        float attackPKValue = 1.f;
    };

    static BattleModeManager* mInstance;

    // Battle timing and feel (seconds or scene units), read by the duel.
    float maxBattleTime = 0.f;
    float battleStartWaiteTime = 0.f;
    float battleDownTime = 0.f;
    float battleEnterDis = 0.f;
    float battleObjEnterSpeed = 0.f;
    float battleJudgeAwaySpeed = 0.f;
    float pkHurtACInterTime = 1.f;
    float selfAttackEffectInterTime = 0.f;
    float attackFaceAniIntervalTime = 0.f;
    float attackAndHurtFaceAniTime = 0.f;

    // What a PK win and a PK loss pay.
    std::vector<GameItem> pkSuccessReward;
    std::vector<GameItem> pkFailReward;
    // By the player's tank index.
    std::vector<MatchRivalConfig> matchRivalConfig;
    // Rows of a new rank list.
    int battleRankNum = 0;
    // By tank index.
    std::vector<BattleAttackConfig> battleAttackConfig;
    std::vector<RivalAttackConfig> rivalAttackConfig;
    std::vector<RivalAttackOnTimeConfig> rivalAttackOnTimeConfig;
    BattleRankRefreshConfig battleRankRefreshConfig;
    std::vector<RankRewardData> rankRewardData;
    std::vector<ChampionShipPointConfigOnPlayer> pointConfigOnPlayer;
    float refreshBankPlayerNameTime = 0.f;
    std::vector<RefreshBankPlayerNameConfig> refreshBankPlayerName;

    // The server date text last seen by the new-day test.
    std::string curDataTime;
    // Kept sorted by points, highest first.
    std::vector<BattleObjData> battleDataRankList;
    std::optional<BattleObjData> mRivalData;
    bool beHasRival = false;
    int playerChampionshipPoint = 0;
    // The points at which the list was last fitted to the player's band.
    int lastPlayerChampionshipPoint = 0;
    // 1-based; 0 = not placed.
    int playerBattleRankIndex = 0;
    // Yesterday's place, for the daily reward.
    int lastPlayerBattleRankIndex = 0;
    // The unclaimed daily reward row, -1 = none.
    int playerBattleRankRewardIndex = -1;
    // First and second halves of made-up names.
    std::vector<std::string> nameX;
    std::vector<std::string> nameM;

    // Matches in the opening phase of the rival choice (saved).
    static int pkMatchRivalNum;
    // Wins since the last forced stronger rival (not saved).
    static int pkSuccessNum;
    // PK matches entered today (saved).
    static int enterPKNum;

    bool beInit = false;
    // Gates of the points timer and of the name timer.
    bool beRefresh = false;
    bool beRefreshOnName = false;

    // Logs "mInstance is not Exist" and answers null when there is no manager.
    static BattleModeManager* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Loads the saved state and starts the PK day; the main menu calls it once.
    void InitManager();
    std::string GetRivalName();
    // setValue -1 adds `add`; any other setValue is stored as is.
    void SetPlayerChampionshipPoint(int add, int setValue);
    void RefreshBattleRankOnPlayer();
    void SortBattleRankData();
    void UpdatePlayerBattleRankIndex();
    // Row i, or null past the end. Valid for the length of one call.
    BattleObjData* GetBattleRankItem(int i);
    void GetRival();
    int GetRivalRoleI(int _index);
    void ClearRivalData();
    // Claims the unclaimed daily reward, if any; the index becomes -1 in every case.
    void GetRankRewardData();

    bool CheckNewDay();
    void CheckPlayerBattleRankReward();
    void CreatNewBattleRank();
    int GetChampionshipPoints(int index, int championshipPoint, int lastPoint);
    void RefreshBattleRank();
    void RefreshBattleRankName();
    void RefreshPlayerBattleRankIndex();
    void ReadRivalData();
    void ReadBattleRankData();
    void SaveBattleRankData();

    // The band of `points` in pointConfigOnPlayer, or -1.
    int GetPointBand(int points) const;

private:
    eng::RoutineHandle pointsTimer_;

    eng::Routine DelayRefreshBattleRank();
    eng::Routine DelayRefreshBattleRankOnName();
};
