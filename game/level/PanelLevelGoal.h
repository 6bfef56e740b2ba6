#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

class CardControl;
class GoalPush;
class LevelTarget;
class SpriteNumber;

// The goal of a chapter before it starts: its number, goal text, rewards, a suggested vehicle and the prop cards.
// Its start sends a broken tank or plane to repair, spends one energy point, uses the chosen cards and enters
// the level.
class PanelLevelGoal : public PanelBase {
public:
    static PanelLevelGoal* self;
    static constexpr const char* panelName = "Panellevelgoal";

    eng::Ref<SpriteNumber> chapterNum;
    eng::Ref<GoalPush> goalPush;
    eng::Ref<LevelTarget> levelTarget;
    eng::Ref<LevelTarget> levelTarget_LabourDay;
    eng::Ref<eng::GameObject> nomalTarget;
    eng::Ref<eng::GameObject> nomalTarget_LabourDay;
    eng::Ref<CardControl> cardControl;
    eng::Ref<eng::Transform> btnStartTF;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnUpLv;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> btnCard1;
    eng::Ref<eng::GameObject> btnCard2;
    eng::Ref<eng::GameObject> btnCard3;
    eng::Ref<eng::Transform> vivoADContent;
    // The 0-based chapter the panel was opened for.
    int chapterId = 0;

    void Awake() override;
    void OnDestroy() override;

    static void OpenPanel(int chapterI);
    static bool bePanelActive();
    void openPanel(int chapterI);
    void exitPanel();
    void BtnBack() override { exitPanel(); }
    // The start; a repair prompt that returns here switches off the check it already made.
    void BtnStart(bool showRepairTank, bool showRepairPlane);

    static void Register(eng::TypeBuilder<PanelLevelGoal>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
