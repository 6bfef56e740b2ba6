/*
 * Hides its object through SetHide, reached by one of three ways: a routine that waits, a Tool
 * coroutine, or Update watching the animator. OnEnable starts a wait only when beDelayOnAniTM is
 * off, so the timed ways and the animator way don't mix.
 */
#include "game/player/DealyHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"

using namespace eng;

void DealyHide::OnEnable() {
    isRectTransform = dynamic_cast<RectTransform*>(&transform()) != nullptr;
    if (beDelayOnAniTM) return;
    if (beIngoreTime)
        StartRoutine(PauseAwareHide());
    else
        Tool::SetCoroutine(
            this, [this] { SetHide(); }, delayHideTm, false);
}

Routine DealyHide::PauseAwareHide() {
    if (Data::self)
        co_await Data::self->GameDelayTime(delayHideTm);
    else
        co_await WaitSeconds{delayHideTm};
    SetHide();
}

void DealyHide::Update() {
    if (!beDelayOnAniTM) return;
    Animator* a = myAnimator.get();
    if (!a || !a->gameObject().activeInHierarchy()) return;
    // A normalized time of 1 means the state on layer 0 has played through once.
    if (a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f) SetHide();
}

void DealyHide::SetHide() {
    GameObject& go = gameObject();
    // Recycling may destroy the object, so it is reached afterwards only through this reference,
    // which then gives null.
    Ref<GameObject> keep(&go);
    if (beRecycleInPool) Pool::SetRecycleOrDestroy(&go);
    if (GameObject* still = keep.get()) still->SetActive(false);
}

void DealyHide::Register(TypeBuilder<DealyHide>& t) {
    t.field("beRecycleInPool", &DealyHide::beRecycleInPool)
        .field("beDelayOnAniTM", &DealyHide::beDelayOnAniTM)
        .field("delayHideTm", &DealyHide::delayHideTm)
        .field("beIngoreTime", &DealyHide::beIngoreTime)
        .field("myAnimator", &DealyHide::myAnimator)
        .method("SetHide", &DealyHide::SetHide);
}
