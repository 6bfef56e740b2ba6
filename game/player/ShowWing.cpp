/*
 * A small state machine driven by the animator: SetState passes the state to the animator, and
 * Update watches the clip that is really playing to decide when to move on. OnEnable enters at
 * Open or Idle, Idle is timed by curIdleTm, and the end is a clip, a return to the pool or a plain
 * deactivation. Without an animator Update does nothing, so no state ever ends by itself.
 */
#include "game/player/ShowWing.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/AddAnimaEffect.h"

using namespace eng;

void ShowWing::OnEnable() {
    if (AddAnimaEffect* e = openAniEffect.get()) e->SetInitAnima();
    curIdleTm = 0.f;
    SetState(beHasOpen ? WingEnum::Open : WingEnum::Idle);
}

void ShowWing::SetState(WingEnum state) {
    curWingEnum = state;
    Animator* a = myAnimator.get();
    // The enum's numbers go straight to the animator, so they must match the StateI values its
    // transitions test.
    if (a) a->SetInteger("StateI", static_cast<int>(state));
    if (state == WingEnum::Open)
        if (AddAnimaEffect* e = openAniEffect.get()) e->SetAddAnima(a, "Open");
}

void ShowWing::Update() {
    Animator* a = myAnimator.get();
    if (!a) return;
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    switch (curWingEnum) {
    case WingEnum::Open:
        // The name is checked along with the time because the animator can still report the
        // previous clip just after a change, and that clip's time may already be past 1.
        if (info.IsName("Open") && info.normalizedTime >= 1.f) SetState(WingEnum::Idle);
        break;
    case WingEnum::Idle:
        // Time spent blending in from another clip is not counted as idling.
        if (!info.IsName("Idle")) break;
        curIdleTm += Tool::deltaTime;
        if (curIdleTm > idleTM && idleTM != -1.f) {
            // This flag wins over beDestroyPool: with both set, the wings play their clip and are
            // then deactivated, not returned to the pool.
            if (beHasDisAppear) {
                SetState(WingEnum::DisAppear);
            } else if (beDestroyPool) {
                Pool::SetRecycleOrDestroy(&gameObject());
                // Leaves at once so that the effect below is not advanced for an object just given
                // up.
                return;
            } else {
                gameObject().SetActive(false);
                return;
            }
        }
        break;
    case WingEnum::DisAppear:
        if (info.IsName("DisAppear") && info.normalizedTime >= 1.f) {
            gameObject().SetActive(false);
            return;
        }
        break;
    }
    if (AddAnimaEffect* e = openAniEffect.get(); e && e->gameObject().activeInHierarchy()) e->UpdateAnima();
}

void ShowWing::Register(TypeBuilder<ShowWing>& t) {
    t.field("myAnimator", &ShowWing::myAnimator)
        .field("idleTM", &ShowWing::idleTM)
        .field("beHasOpen", &ShowWing::beHasOpen)
        .field("beHasDisAppear", &ShowWing::beHasDisAppear)
        .field("beDestroyPool", &ShowWing::beDestroyPool)
        .field("openAniEffect", &ShowWing::openAniEffect);
}
