/*
 * Drives the supply station's animator by timers. OnEnable puts it in the "Null" state, SetComeIn
 * starts the arrival, and Update then swaps between Idle1 and Idle2 and may start a show or
 * welcome from Idle2. Both timers go back to zero together at each swap.
 */
#include "game/modes/Station.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"

using namespace eng;

void Station::Awake() {
    if (!myAnimator) myAnimator = gameObject().GetComponentInChildren<Animator>(true);
}

void Station::OnEnable() {
    if (Animator* a = myAnimator.get()) a->Play("Null");
    isPlayShowEnd = isPlayWelcomeEnd = false;
    // The effect stays hidden until Update sees a state past the arrival.
    if (GameObject* e = effect.get()) e->SetActive(false);
}

void Station::SetComeIn() {
    if (Animator* a = myAnimator.get()) a->SetTrigger("beTransform");
}

void Station::ShowWindows(bool show) {
    Log::Debug(show ? "SHOW" : "HIDE");
}

void Station::Update() {
    Animator* a = myAnimator.get();
    if (!a) return;
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    const auto is = [&](const char* s) { return info.IsName(s); };
    if (is("ComeIn") || is("Transform") || is("Null")) return;
    if (GameObject* e = effect.get(); e && !e->activeSelf()) e->SetActive(true);
    const bool idle1 = is("Idle1"), idle2 = is("Idle2");
    if (idle1 || idle2) Idle1ToIdle2time += Tool::deltaTime;
    if (idle2) jumpTime += Tool::deltaTime;
    // One draw serves both tests below and is made anew every frame, so even a rate of 0.1 is
    // almost sure to pass within a second at 60 frames.
    const float r = Random::value();
    // This comes before the show and welcome tests and returns, so toShowTime and toWelcomeTime
    // must be shorter than idle2ExistTime to be reached.
    if (Idle1ToIdle2time > idle2ExistTime && !idle1) {
        a->SetTrigger("beTakeUp");
        Idle1ToIdle2time = jumpTime = 0.f;
        isPlayShowEnd = isPlayWelcomeEnd = false;
        return;
    }
    if (Idle1ToIdle2time > idle1ExistTime && !idle2 && !is("Show") && !is("Welcome")) {
        if (idle1) a->SetTrigger("beThrow");
        a->SetBool("beIdle2", true);
        Idle1ToIdle2time = jumpTime = 0.f;
    }
    if (idle2 && jumpTime > toShowTime && r < toShowRate && !isPlayShowEnd) {
        a->SetBool("beShow", true);
        isPlayShowEnd = true;
    }
    if (idle2 && jumpTime > toWelcomeTime && !is("Welcome") && r < toWelcomeRate && !isPlayWelcomeEnd) {
        a->SetBool("beWelcome", true);
        if (audio && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(audio);
        isPlayWelcomeEnd = true;
    }
}
