/*
 * Sets the picture and number for the reported wave, then hides itself after one pass of the
 * animation.
 */
#include "game/level/TaskTip.h"

#include "game/ui/SpriteNumber.h"

using namespace eng;

void TaskTip::Update() {
    Animator* a = myAnimator.get();
    if (a && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f) return;
    gameObject().SetActive(false);
}

void TaskTip::showTaskTip(int wavenums, int maxwave) {
    if (GameObject* o = waveNear.get()) o->SetActive(true);
    // For 10 of 10 the picture is entry 1 and the number is hidden; for 8 of 10 it is entry 0 with
    // the number 8.
    const bool last = wavenums == maxwave;
    const size_t kind = last ? 1 : 0;
    if (Image* img = waveImg.get(); img && kind < waveType.size()) img->sprite = waveType[kind];
    if (SpriteNumber* n = waveNums.get()) {
        n->gameObject().SetActive(!last);
        if (!last) n->setNumber(wavenums);
    }
    gameObject().SetActive(true);
}
