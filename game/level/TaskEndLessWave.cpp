/*
 * Shows the endless wave's number and switches its own object off once the animator's current
 * state has played through; without an animator it goes at the next update.
 */
#include "game/level/TaskEndLessWave.h"

#include "engine/core/GameObject.h"
#include "game/ui/SpriteNumber.h"

void TaskEndLessWave::Update() {
    eng::Animator* a = myAnimator.get();
    if (a && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f) return;
    gameObject().SetActive(false);
}

void TaskEndLessWave::SetShowEndLessWave(int num) {
    if (SpriteNumber* n = endLessWaveNum.get()) n->setNumber(num);
    gameObject().SetActive(true);
}
