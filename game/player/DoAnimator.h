/*
 * Declares a behaviour whose settings, thisAni to beAlwaysShow, are registered, while the later
 * fields are run state.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

// Plays an animator now, after a start delay, or in bursts of a few loops with pauses between them.
class DoAnimator : public eng::Behaviour {
public:
    enum class AnimatorShowType { ALWAYS = 0, INTERVAL_PLAY = 1, INTERVAL_APPEAR = 2 };

    eng::Ref<eng::Animator> thisAni;
    AnimatorShowType aniShowType = AnimatorShowType::ALWAYS;
    float startTime = 0.f;
    // Loops per burst; 0.5 stops halfway through the first loop.
    float continueTimes = 1.f;
    float intervalTime = 1.f;
    bool beAlwaysShow = false;
    eng::AnimatorStateInfo curAnimatorStateInfo;
    // True while the opening wait runs; Update does nothing else until it is cleared.
    bool bestartani = false;
    bool ani = false;
    // True during a burst, false in the pause.
    bool beIntervalTime = true;
    bool startintervaltime = false;
    // Whole loops already played when the burst began.
    int normalizedTime = 0;

    void OnEnable() override;
    void Update() override;
    void initTimes();
    static void Register(eng::TypeBuilder<DoAnimator>& t);

private:
    void SetAniShown(bool on);
    eng::Routine StartDelay();
    eng::Routine IntervalWait();
};
