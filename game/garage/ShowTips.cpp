/*
 * Polls an animation each frame and calls a stored action once the animation has played through or
 * the parent object is inactive.
 */
#include "game/garage/ShowTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

// A new action replaces the previous one, and an empty function turns the notification off.
void ShowTips::CheckAni(std::function<void()> action) {
    checkAction = std::move(action);
}

void ShowTips::Update() {
    bool ended = false;
    Transform* tip = Tip_roleUpLvTF.get();
    Animator* ani = ani_roleUpLv.get();
    if (tip && ani && tip->gameObject().activeSelf()) {
        // Layer 0 is read; a normalizedTime of 1 means the state has played through once.
        stateinfo_roleUpLv = ani->GetCurrentAnimatorStateInfo(0);
        ended = stateinfo_roleUpLv.normalizedTime >= 1.f;
    }
    if (Transform* parent = transform().parent(); parent && !parent->gameObject().activeSelf()) ended = true;
    if (ended && checkAction) {
        // The action may hand this object back to its pool or set a new action.
        auto action = checkAction;
        action();
    }
}

void ShowTips::Register(eng::TypeBuilder<ShowTips>& t) {
    t.field("Tip_roleUpLvTF", &ShowTips::Tip_roleUpLvTF).field("ani_roleUpLv", &ShowTips::ani_roleUpLv);
}
