#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

// Hides its object (giving it back to its pool when asked) after a delay, or when its animator's current clip ends.
class DealyHide : public eng::Behaviour {
public:
    bool beRecycleInPool = false;
    bool beDelayOnAniTM = false;
    bool isRectTransform = false;
    float delayHideTm = 1.f;
    // The wait goes on in real time when the game is paused as it starts.
    bool beIngoreTime = false;
    eng::Ref<eng::Animator> myAnimator;

    void OnEnable() override;
    void Update() override;
    void SetHide();
    static void Register(eng::TypeBuilder<DealyHide>& t);

private:
    eng::Routine PauseAwareHide();
};
