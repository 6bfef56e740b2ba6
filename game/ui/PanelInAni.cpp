/*
 * Polls animator layer 0 each frame and runs the stored action whenever normalizedTime is at least
 * 1, one full pass of the state.
 */
#include "game/ui/PanelInAni.h"

#include "engine/core/TypeBuilder.h"

void PanelInAni::Update() {
    eng::Animator* ani = inAni.get();
    if (!ani) return;
    ani_stateinfo = ani->GetCurrentAnimatorStateInfo(0);
    if (ani_stateinfo.normalizedTime >= 1.f && aniOverAction) aniOverAction();
}

void PanelInAni::Register(eng::TypeBuilder<PanelInAni>& t) {
    t.field("inAni", &PanelInAni::inAni);
}
