/*
 * Keeps the monster hidden and invincible until ToAttack is first called with its skin not
 * visible, which plays the entry and shows the meshes. Later calls start an attack once the skin
 * is visible.
 */
#include "game/enemies/Monster9.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/EnemyAttack.h"

using namespace eng;

bool Monster9::selfinit() {
    BeInvincible = true;
    for (auto& m : enemymesh)
        if (Transform* t = m.get()) t->gameObject().SetActive(false);
    isentered = false;
    if (EnemyAttack* at = enemyattack.get()) at->gameObject().SetActive(false);
    return true;
}

void Monster9::ToAttack() {
    if (!bodyskin && body) bodyskin = body->gameObject().GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (body && bodyskin && !bodyskin->isVisible() && !isentered) {
        isentered = true;
        if (Animator* a = myAnimator.get()) a->Play("Enter", 0, 0.f);
        for (auto& m : enemymesh)
            if (Transform* t = m.get()) t->gameObject().SetActive(true);
        // Non fails the Stand or Move test below, so the entry cannot turn into an attack within
        // the same call.
        SetState(StateEnum::Non);
        // The delayed callback captures its own clip reference and so does not need to reach back
        // into the monster.
        AssetRef<AudioClip> clip = enteraudio;
        Tool::SetCoroutine(
            this,
            [clip] {
                if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(clip);
            },
            0.5f, false);
    }
    if (bodyskin && bodyskin->isVisible() && (curStateType == StateEnum::Stand || curStateType == StateEnum::Move) &&
        iscanshoot) {
        BeInvincible = false;
        SetState(StateEnum::Attack);
    }
}
