/*
 * Walks the bomber to the tank and blows it up in one of two ways. In range, autoMove starts the
 * Attack clip and doselfattack explodes when it is done; after a death, StartDead plays the death
 * steps and counttime runs the digits down to the same BomSelf. Contact is separate:
 * OnTriggerEnter hurts what it touched directly and then sets the bomber dead.
 */
#include "game/enemies/Monster2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Waits.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

#include <cmath>

using namespace eng;

namespace {
void PlayEffect(const AssetRef<AudioClip>& clip) {
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(clip);
}
Player* LivingTank() {
    Player* p = Player::self;
    return p && !p->isDead ? p : nullptr;
}
} // namespace

bool Monster2::selfinit() {
    issetcounts = false;
    smiled = false;
    return true;
}

void Monster2::autoMove() {
    Player* tank = TankToMoveTo();
    if (!tank) return;
    Transform& tf = transform();
    const float tankR = tank->GetCapsuleCollider() ? tank->GetCapsuleCollider()->radius : 0.f;
    const float myR = thisCapsuleCollider ? thisCapsuleCollider->radius : 0.f;
    const float dz = std::fabs(tf.position().z - tank->transform().position().z);
    // The gap is measured between body surfaces along z: with canAttackDis 1 and radii of 0.5
    // each, walking stops at a centre distance of 2.
    if (dz > canAttackDis + tankR + myR) {
        if (curStateType == StateEnum::Attack) return;
        turnbody();
        if (!issetcounts) {
            issetcounts = true;
            // The digits face the view whichever way the bomber walks.
            for (auto& c : counts)
                if (GameObject* d = c.get())
                    d->transform().SetLocalEulerAngles(Vector3(0.f, isfaceRight ? 90.f : -90.f, 0.f));
        }
        if (curStateType != StateEnum::Move) SetState(StateEnum::Move);
        Vector3 p = tf.position() - tf.forward() * (MoveSpeed * Tool::deltaTime);
        // Taking over the tank's x each step keeps the bomber in the tank's lane, so the z
        // distance alone decides when it attacks.
        p.x = tank->transform().position().x;
        tf.SetPosition(p);
        return;
    }
    BeInvincible = true;
    SetState(StateEnum::Attack);
    // This branch can run on many frames while in range; the flag limits the sound to the first.
    if (!smiled) {
        smiled = true;
        PlayEffect(dyingaudio);
    }
}

void Monster2::doselfattack() {
    if (!IsClipDone("Attack")) return;
    BomSelf();
    setDead();
}

void Monster2::Hurt(Biont& target) {
    target.SetReceiveAttack(AttackValue(), Vector3::zero(), false, attacktype, attackdizzytime, HurtEffectType::Normal);
}

void Monster2::BomSelf() {
    BeInvincible = false;
    if (bomeffect && Data::self && Data::self->objectPool)
        Data::self->objectPool->SetSpawn(bomeffect, transform().position());
    PlayEffect(bomAC);
    gameObject().SetActive(false);
    tohurt();
}

void Monster2::tohurt() {
    Player* tank = LivingTank();
    if (!tank) return;
    // Only z counts, and the edge is included: at the default bomdistance a tank exactly 3 away is
    // still hurt.
    if (std::fabs(tank->transform().position().z - transform().position().z) <= bomdistance) Hurt(*tank);
}

void Monster2::OnTriggerEnter(Collider& other) {
    if (isDead || !Data::self || other.gameObject().layer() != Data::self->playerLayer) return;
    // The collider may sit on a child object, so the Biont is looked up through its parents.
    if (Biont* b = other.gameObject().GetComponentInParent<Biont>()) Hurt(*b);
    setDead();
}

Routine Monster2::StartDead() {
    for (const DeadClass& step : _Dead) {
        // A step without its own effect point plays at the body centre.
        const Vector3 at = step.effectPointTF ? step.effectPointTF->position() : bodyCenterV3;
        if (step.EffectObj && Data::self && Data::self->objectPool)
            Data::self->objectPool->SetSpawn(step.EffectObj, at);
        PlayEffect(step.effectAC);
        co_await WaitSeconds{step.EffectCD};
    }
    // With three digits, element 2 shows first, element 1 after 0.3 s, element 0 after 0.6 s, and
    // the explosion comes at 0.9 s.
    len = static_cast<int>(counts.size());
    if (len > 0) {
        if (GameObject* d = counts[static_cast<size_t>(len - 1)].get()) d->SetActive(true);
        --len;
        Invoke("counttime", 0.3f);
    }
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayloopAC(daojishiAC);
}

void Monster2::counttime() {
    // len is the index of the digit now showing, so it must lie inside counts before it is used.
    if (len < 0 || len >= static_cast<int>(counts.size())) return;
    if (GameObject* d = counts[static_cast<size_t>(len)].get()) d->SetActive(false);
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (len == 0) {
        if (s) s->SetLoopAudioStop();
        gameObject().SetActive(false);
        BomSelf();
        return;
    }
    if (GameObject* d = counts[static_cast<size_t>(len - 1)].get()) d->SetActive(true);
    --len;
    Invoke("counttime", 0.3f);
    if (s && !(s->loopaudio && s->loopaudio->isPlaying())) s->SetPlayloopAC(daojishiAC);
}
