/*
 * Plays the countdown's animators one after another. SetStartDownCount shows the first, and Update
 * moves on when the current one has run through, hiding the whole object after the last.
 * downCountIndex holds the state: the step playing, or -1 when idle.
 */
#include "game/modes/PkDownCountAni.h"

#include "engine/core/TypeBuilder.h"

#include "game/core/SoundEffectMgr.h"

using namespace eng;

namespace {

void PlayTick() {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_PK_DownCount);
}

} // namespace

void PkDownCountAni::SetStartDownCount() {
    gameObject().SetActive(true);
    HideTransform();
    downCountIndex = 0;
    ShowStep(0);
    if (GameObject* w = warnAni.get()) w->SetActive(true);
}

void PkDownCountAni::ShowStep(int index) {
    HideTransform();
    curAni = nullptr;
    if (index >= 0 && index < static_cast<int>(downCount.size()))
        if (Animator* a = downCount[static_cast<size_t>(index)].get()) {
            a->gameObject().SetActive(true);
            curAni = a;
        }
    // The tick sounds even for a step without an animator.
    PlayTick();
}

// With three steps this is true at index 2, while the last one still plays, and false again once
// Update sets -1.
bool PkDownCountAni::beDownCountOver() const {
    return !downCount.empty() && downCountIndex == static_cast<int>(downCount.size()) - 1;
}

void PkDownCountAni::HideTransform() {
    for (const Ref<Animator>& a : downCount)
        if (Animator* an = a.get()) an->gameObject().SetActive(false);
}

void PkDownCountAni::Update() {
    if (downCountIndex < 0) return;
    // A step without an animator counts as played, so a countdown with holes still ends.
    Animator* a = curAni.get();
    if (a && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f) return;
    ++downCountIndex;
    if (downCountIndex < static_cast<int>(downCount.size())) {
        ShowStep(downCountIndex);
        return;
    }
    downCountIndex = -1;
    HideTransform();
    if (GameObject* w = warnAni.get()) w->SetActive(false);
    gameObject().SetActive(false);
}

void PkDownCountAni::Register(TypeBuilder<PkDownCountAni>& t) {
    t.field("warnAni", &PkDownCountAni::warnAni).field("downCount", &PkDownCountAni::downCount);
}
