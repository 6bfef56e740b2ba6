/*
 * Switches an animator between playing and pausing with a few flags shared by Update and two
 * routines. StartDelay ends the opening wait; after that Update watches for the end of a burst and
 * starts IntervalWait, which opens the next one. OnEnable resets the flags, so a fresh showing
 * begins with a burst.
 */
#include "game/player/DoAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"

#include <cmath>

using namespace eng;

namespace {
Routine PauseAwareWait(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}
} // namespace

void DoAnimator::SetAniShown(bool on) {
    if (Animator* a = thisAni.get()) a->gameObject().SetActive(on);
}

void DoAnimator::OnEnable() {
    beIntervalTime = true;
    startintervaltime = false;
    normalizedTime = 0;
    if (startTime == 0.f) {
        bestartani = false;
        initTimes();
        return;
    }
    bestartani = true;
    SetAniShown(beAlwaysShow);
    if (Animator* a = thisAni.get()) a->SetEnabled(true);
    ani = true;
    StartRoutine(StartDelay());
}

Routine DoAnimator::StartDelay() {
    co_await PauseAwareWait(startTime);
    bestartani = false;
    initTimes();
}

void DoAnimator::initTimes() {
    if (Animator* a = thisAni.get()) {
        a->SetEnabled(true);
        a->gameObject().SetActive(true);
    }
}

void DoAnimator::Update() {
    Animator* a = thisAni.get();
    if (!a) return;
    if (bestartani) {
        // Runs once per opening wait: the animator stays enabled until this first Update, which
        // then stops it.
        if (ani) {
            ani = false;
            SetAniShown(beAlwaysShow);
            a->SetEnabled(false);
        }
        return;
    }
    if (aniShowType == AnimatorShowType::ALWAYS) return;
    if (beIntervalTime) {
        curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
        // normalizedTime is the loop count at which the burst began. With continueTimes 2, a first
        // burst stops at about 2.03; the next starts from 2 and stops at 4.
        if (curAnimatorStateInfo.normalizedTime >= continueTimes + static_cast<float>(normalizedTime)) {
            beIntervalTime = false;
            if (aniShowType == AnimatorShowType::INTERVAL_PLAY)
                a->SetEnabled(false);
            else
                SetAniShown(false);
        }
    } else if (!startintervaltime) {
        // The flag keeps later frames from starting a second wait.
        startintervaltime = true;
        if (Data::self) StartRoutine(IntervalWait());
    }
}

Routine DoAnimator::IntervalWait() {
    co_await PauseAwareWait(intervalTime);
    beIntervalTime = true;
    startintervaltime = false;
    Animator* a = thisAni.get();
    if (!a) co_return;
    if (aniShowType == AnimatorShowType::INTERVAL_APPEAR) {
        SetAniShown(true);
        // The object was hidden in the pause, so loops are counted from 0 again.
        normalizedTime = 0;
    } else {
        a->SetEnabled(true);
        const float n = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
        // Drops the fraction to get the whole loops played; infinite, NaN or huge values become 0,
        // since they don't fit an int.
        normalizedTime = std::isfinite(n) && n < 1e9f ? static_cast<int>(std::trunc(n)) : 0;
    }
}

void DoAnimator::Register(TypeBuilder<DoAnimator>& t) {
    t.field("thisAni", &DoAnimator::thisAni)
        .field("aniShowType", &DoAnimator::aniShowType)
        .field("startTime", &DoAnimator::startTime)
        .field("continueTimes", &DoAnimator::continueTimes)
        .field("intervalTime", &DoAnimator::intervalTime)
        .field("beAlwaysShow", &DoAnimator::beAlwaysShow);
}
