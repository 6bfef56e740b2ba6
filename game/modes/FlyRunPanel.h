#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The fly-section layout of the HUD: the start banner and the boss warning, each hidden again once its clip has
// played through. The requests are counted for the trace and tests.
class FlyRunPanel : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> flyStart;
    eng::Ref<eng::Animator> flyStartAni;
    eng::Ref<eng::GameObject> flyBossComeWarn;
    eng::Ref<eng::Animator> flyBossComeWarnAni;
    int flyStartCalls = 0;
    int bossWarnCalls = 0;

    void OnEnable() override;
    void Update() override;

    void SetShowFlyStart();
    void SetShowBossComeWarn();
};
