#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <array>
#include <string>

// One of the small snowmen around the ice-snow tank: it grows in while hopping up, lands, idles, now and then
// plays a special idle, and cheers when the tank performs.
class UiSnowMan : public eng::Behaviour {
public:
    enum class StateEnum { Idle = 0, UI = 1, UP = 2, Down = 3, SpecialIdle = 4 };
    static const std::array<std::string, 5> stateName;

    eng::Ref<eng::Transform> myTF;
    eng::Ref<eng::Transform> myBodyTF;
    eng::Ref<eng::Animator> myAnimator;
    float appearScaleTM = 0.3f;
    float moveSpeed = 4.f;
    // Normalized time of "Down" at which the landing reaches the ground.
    float downGroundAniTM = 0.6f;
    float specialIdleTM = 4.f;

    StateEnum curStateEnum = StateEnum::Idle;
    float disHeight = 0.f;
    float curSpeicalIdle = 0.f;
    bool beMoveUp = false;
    bool bemove = false;

    void OnEnable() override;
    void Update() override;

    void SetState(StateEnum state);
    void SetCheckAnimation();
    void AutoMove();

    static void Register(eng::TypeBuilder<UiSnowMan>& t);

private:
    bool Played(const char* state) const;
};
