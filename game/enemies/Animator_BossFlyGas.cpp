/*
 * Drives the sky vent from animator progress: each sub-state waits for its time, then writes GasI
 * to let the next one in. The gas effect spawned in the first sub-state is stored on the boss, so
 * the second can switch it off. Without a boss nothing advances.
 */
#include "game/enemies/Animator_BossFlyGas.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/enemies/BossAttackThrow.h"
#include "game/enemies/BossFly.h"
#include "game/modes/FlyShootModel.h"

using namespace eng;

void Animator_BossFlyGas::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) {
    boss = BossAttackThrow::FindBoss(animator);
    if (info.IsName("SkyGas_02")) beGasSound = false;
}

void Animator_BossFlyGas::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    BossFly* b = boss.get();
    if (!b) return;
    const float r = info.normalizedTime;
    Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr;
    if (info.IsName("SkyGas_01")) {
        if (r < 1.f) return;
        b->transform().SetEulerAngles(Vector3::zero());
        animator.SetInteger("GasI", 1);
        GameObject* live = b->gasAni.get();
        // This branch can run on several updates before the animator leaves the state; an effect
        // that is still active is kept instead of spawning another.
        if ((!live || !live->activeSelf()) && b->SkyGasAniObj && pool) {
            const Transform* at = b->SkyGasAniPos ? b->SkyGasAniPos.get() : &b->transform();
            b->gasAni = pool->SetSpawn(b->SkyGasAniObj, at->position());
        }
    } else if (info.IsName("SkyGas_02")) {
        if (!beGasSound) {
            beGasSound = true;
            if (SoundEffectMgr::self && b->GasAudioClip) SoundEffectMgr::self->SetPlayEffectAC(b->GasAudioClip);
        }
        if (r < b->GasAniLoops) return;
        animator.SetInteger("GasI", 2);
        // Hiding the effect and dropping the reference lets the next vent spawn its own.
        if (GameObject* live = b->gasAni.get()) live->SetActive(false);
        b->gasAni = nullptr;
    } else if (info.IsName("SkyGas_03")) {
        if (r < 1.f) return;
        animator.SetInteger("GasI", 0);
        b->SetAnimaParam(BossFlyState::T_Escape);
        b->SetShowEscapeEffect(true);
        const FlyShootModel* fly = FlyShootModel::self;
        // The escape itself has already been started above, so returning here only skips the
        // camera rig. A stored rig animator also stops later updates from spawning a second rig.
        if (b->bossEscapeCameraAni || !b->bossEscapeCamera || !pool) return;
        const Vector3 at = fly && fly->thisCamera ? fly->thisCamera->transform().position() : b->transform().position();
        if (GameObject* rig = pool->SetSpawn(b->bossEscapeCamera, at))
            b->bossEscapeCameraAni = rig->GetComponentInChildren<Animator>(true);
    }
}
