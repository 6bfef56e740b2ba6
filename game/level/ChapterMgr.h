#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/core/Constant.h"
#include "game/core/RoleType.h"
#include "game/enemies/BossHp.h"
#include "game/enemies/EnemyClass.h"
#include "game/enemies/EnemyCreatType.h"
#include "game/ui/HitAniType.h"

#include <string>
#include <vector>

// The goal of a chapter level.
enum class ChapterTargetType {
    Resuce_Animal = 0,
    Resuce_Animal_Mode = 1,
    Limit_Time = 2,
    Resuce_Boss = 3,
    Reach_End = 4
};

enum class AnimalType {
    All = 0,
    LandSpecial = 1,
    LandNormal = 2,
    SkyNormal = 3,
    SkySpecial = 4,
    LandBoom = 5,
    LandFar = 6,
    LandThrowBullet = 7,
    LandHide = 8,
    SpiderFollow = 9,
};

enum class StarsConditionEnum { Stars_LevelTarget = 0, Stars_Limint = 1 };

// One reward entry by cost kind.
struct GameItem {
    Constant::T_IitemType itemType = Constant::T_IitemType::Coins;
    int itemNum = 0;
};

// The level manager: the chapter table, the entry into a level, the per-level clocks (the survival time and the
// defeat-combo window) and the chapter rewards. One instance, made with the boot scene and kept across loads.
class ChapterMgr : public eng::Behaviour {
public:
    struct LevelStarsCondition {
        StarsConditionEnum conditionEnum = StarsConditionEnum::Stars_LevelTarget;
        int conditionNum = 0;
    };

    // One wave of monsters a boss calls in.
    struct Wave {
        std::vector<EnemyClass> Enemys;
    };

    struct ChapterContrl {
        struct ResucedAnimal {
            AnimalType resuceAnimalType = AnimalType::All;
            int resuceAnimalNum = 0;
        };
        // The HP one bar of a boss's gauge stands for in this chapter.
        struct BossHPConf {
            BossType bossType = BossType::Boss0;
            int BossHpOfOne = 0;
        };

        std::string chapterName;
        int chapterLv = 1;
        ChapterTargetType chapterType = ChapterTargetType::Reach_End;
        float ChapterMaxLimitTm = 0.f;
        int resuceAnimalModeNums = 0;
        int resuceAnimalNum = 0;
        std::vector<ResucedAnimal> resucedAnimals;
        float limitTime = 0.f;
        ChapterBossEnum bossEnum = ChapterBossEnum::Boss_VST;
        std::vector<BossHPConf> BossHpConfigues;
        // The monster waves a boss calls in this chapter.
        std::vector<Wave> EnemyWaves;
        // Entries 1 and 2 carry the settlement's two time limits in seconds.
        std::vector<LevelStarsCondition> levelStarsCondition;
    };

    struct ComboEnemyConfs {
        struct ComboEnemyConfigue {
            HitAniType hitAniType = HitAniType::CZ;
            int ComboNum = 0;
            eng::AssetRef<eng::AudioClip> audioclip_Combo;
        };
        // In rising ComboNum.
        std::vector<ComboEnemyConfigue> ComboEnemyConf;
        // Seconds of the combo window after each kill.
        float ComboEnemyIntervalTm = 3.f;
        // Beyond the last step, the last two steps alternate every this many kills.
        int MaxComboIntervalAdd = 5;
    };

    // chapterI is the 1-based chapter number in both reward tables.
    struct ChapterRewardDebris {
        int chapterI = 0;
        Constant::T_IitemType debrisType = Constant::T_IitemType::Debris_Role1_3_TTC;
        int minDebris = 0;
        int maxDebris = 0;
    };
    struct ChapterRewardDiamond {
        int chapterI = 0;
        int rewardNum = 0;
        int percent = 0;
    };

    static ChapterMgr* self;

    std::vector<ChapterContrl> chaptersCtrl;
    ComboEnemyConfs ComboEnemyConfigues;
    EnemyCreatType CurEnemyCreatType = EnemyCreatType::Freedom;
    std::vector<ChapterRewardDebris> chapterRewardDebris;
    std::vector<ChapterRewardDiamond> chapterRewardDiamond;
    int chapterRewardBaseCoins = 0;
    int minRewardCoinsRange = 0;
    int maxRewardCoinsRange = 0;
    int chapterCoinsAddNum = 0;
    // The wave now being spawned.
    int CurResucedEnemyWaveNum = 0;
    // Enemies defeated in this level.
    int CurResucedEnemyNum = 0;
    // Seconds left in a Limit_Time chapter.
    float CurLimitTm = 0.f;
    int CurEnemyComboNum = 0;
    // Level play runs: set by the tank when its entry ends; cleared at entry, by the win, the fail panel and leaving.
    bool GameStart = false;
    float tempEnemyComboTm = 0.f;
    eng::PrefabRef NewPlayerEffect;
    // Seconds a dialogue bubble stays before it ends.
    float dialogueSpeakTm = 1.5f;
    int dialoguesShown = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Enters the level levelid (Data.selectChapterI) in the game mode the caller set; the entry runs as a routine.
    void loadGameLevel(int levelid);
    // True from loadGameLevel until the HUD of the new level opens.
    bool IsEntering() const { return entering_; }
    // Another entry (the endless start) loads its scene and places the vehicles itself: while it does, a scene that
    // comes in is left to it.
    void SetOtherEntry(bool on) { otherEntry_ = on; }
    // Resets the run state of a level.
    void SetInitData();
    // For a scene loaded on its own (not by loadGameLevel nor another entry): places the tank and plane at its
    // "StartPoint" and opens the HUD. Runs by itself for every such scene that has a start point.
    void SetPlayerStart();
    // One enemy defeated: counts it and runs the defeat combo.
    void SetEnemyComboNum();
    void AddEnemyCombo() { SetEnemyComboNum(); }
    // The index of the combo step shown at combo n, -1 for none.
    int ComboStepFor(int n) const;
    int getChapterRewardCoins(int chapterI) const;
    int getChapterRewardDiamond(int chapterI) const;
    GameItem getChapterRewardDebris(int chapterI) const;
    // Drops the trial crate over the tank; it lends tank playerI.
    void SwitchPlayer(int playerI);
    // Speaks a role's line at pos; when the line has run its time the tank may go on with its start.
    void ShowDialogue(RoleType type, eng::Vector3 pos);
    // Starts the fly-shooting section of the current scene.
    void ShowFlyShootModel();

    // The row of chapter index i; null (and an error naming the index) outside the table.
    const ChapterContrl* GetChapter(int i) const;
    // The row of Data.selectChapterI, null when there is none.
    const ChapterContrl* CurChapter() const;

private:
    eng::Routine goIntoLevel(int levelid, std::string sceneName);
    eng::Routine DialogueEnds(float seconds);
    // Creates the chosen tank and plane at the start point; false when the tank could not be made.
    bool PlaceRoles();
    void ShowCombo(int n);
    void RunLimitTime();
    int sceneListener_ = 0;
    bool entering_ = false;
    bool otherEntry_ = false;
};
