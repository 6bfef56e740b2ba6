#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/core/RoleType.h"
#include "game/enemies/BossHp.h"
#include "game/enemies/EnemyCreatType.h"

#include <vector>

// The goal kind of a chapter.
enum class ChapterTargetType {
    Resuce_Animal = 0,
    Resuce_Animal_Mode = 1,
    Limit_Time = 2,
    Resuce_Boss = 3,
    Reach_End = 4
};

// The chapter manager. Only the chapter table's strength levels, the wave being spawned, the level's start and
// combo state and the opening lines are here so far.
class ChapterMgr : public eng::Behaviour {
public:
    struct ChapterContrl {
        int chapterLv = 1;
        ChapterTargetType chapterType = ChapterTargetType::Reach_End;
        int resuceAnimalNum = 0;
        int resuceAnimalModeNums = 0;
        float limitTime = 0.f;
        ChapterBossEnum bossEnum = ChapterBossEnum::Boss_VST;
    };

    static ChapterMgr* self;

    int CurResucedEnemyWaveNum = 0;
    std::vector<ChapterContrl> chaptersCtrl;
    // Level play has started; only the tank's level-start step sets it.
    bool GameStart = false;
    EnemyCreatType CurEnemyCreatType = EnemyCreatType::Freedom;
    int CurEnemyComboNum = 0;
    // Seconds of the combo window after each kill.
    float ComboEnemyIntervalTm = 3.f;
    float tempEnemyComboTm = 0.f;
    // Seconds a dialogue bubble stays before it ends.
    float dialogueSpeakTm = 1.5f;
    int dialoguesShown = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Resets a level's run state: flag monsters, live enemy lists, the run flags and counters, the combo.
    void SetInitData();
    // Places the chosen tank at the scene's "StartPoint", points the camera at it and opens the HUD. Runs by
    // itself for every loaded scene that has a start point.
    void SetPlayerStart();
    // An enemy died: one more in the combo unless its window has run out.
    void AddEnemyCombo();
    // Speaks a role's opening line at pos; when the line has run its time the tank may go on with its start.
    void ShowDialogue(RoleType type, eng::Vector3 pos);
    // Enters the level of a chapter. So far it shows the loading panel.
    void loadGameLevel(int chapterI);

private:
    eng::Routine DialogueEnds(float seconds);
    int sceneListener_ = 0;
};
