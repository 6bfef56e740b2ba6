#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class PanelLevelGoal;

// A second wiring of the chapter goal panel's buttons: Start, back, and the suggested vehicle's unlock, level-up
// and repair. It takes over their clicks when it starts.
class BtnControlLevelGoal : public eng::Behaviour {
public:
    eng::Ref<PanelLevelGoal> panelLevelGoal;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnUnLock;
    eng::Ref<eng::GameObject> btnUpLv;
    eng::Ref<eng::GameObject> btnRepair;

    void Start() override;
    void OnButtonClick(eng::GameObject* go);

    static void Register(eng::TypeBuilder<BtnControlLevelGoal>& t);
};
