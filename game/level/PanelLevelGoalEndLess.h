#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

class GoalPush;

// The goal of an endless run: a staged intro shows the suggested vehicle, its buttons and then the start and exit
// buttons; clicks are taken only once the start button has scaled up.
class PanelLevelGoalEndLess : public PanelBase {
public:
    static PanelLevelGoalEndLess* self;
    static constexpr const char* panelName = "PanelEndLessGoal";

    eng::Ref<GoalPush> goalPush;
    eng::Ref<eng::Animator> initAni;
    bool beInitAni = false;
    int initAniIndex = 0;
    eng::Ref<eng::Transform> rolesTF;
    eng::Ref<eng::Transform> roleShadowTF;
    float rolesAniAppearTM = 0.2f;
    eng::Ref<eng::Transform> roleBuyBtnTF;
    float roleBuyBtnAniAppearTM = 0.45f;
    eng::Ref<eng::Transform> btnStartTF;
    eng::Ref<eng::Transform> btnExitTF;
    float btnStartAniAppearTM = 0.7f;
    eng::Ref<eng::GameObject> btnEndless;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnUpLv;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::Transform> selectRoleTF;
    float selectRoleAniAppearTM = 0.f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();
    void BtnBack() override;
    void BtnStart(bool showRepairTank, bool showRepairPlane);

    static void Register(eng::TypeBuilder<PanelLevelGoalEndLess>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void IntroStep(float t);
    void ShowRoles();
    void ShowRoleButtons();
    void ShowStartButtons();
    // Clicks open once the start button has scaled up.
    void StartButtonShown();
};
