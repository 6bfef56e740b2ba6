#include "game/enemies/Monster6.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/MonsterReach.h"
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {
Player* LivingTank() {
    Player* p = Player::self;
    return p && !p->isDead ? p : nullptr;
}
// How far a capsule reaches along z from its centre: its radius, or half its length when it lies along z (the
// tank's does), so a charge can touch a body that physics keeps at that distance.
float ZExtent(const CapsuleCollider* c) {
    if (!c) return 0.f;
    return c->direction == 2 ? std::max(c->radius, c->height * 0.5f) : c->radius;
}
void Restart(GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}
} // namespace

bool Monster6::selfinit() {
    isatting = false;
    isentered = false;
    BeInvincible = true;
    if (Transform* m = enemymesh.get()) m->gameObject().SetActive(false);
    if (GameObject* fx = yidongeffect.get()) fx->SetActive(true);
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayloopAC(walkaudio);
    return true;
}

bool Monster6::autoattack() {
    Player* tank = LivingTank();
    if (!tank) return false;
    turnbody();
    if (!MonsterInReach(*this, *tank)) return false;
    attackobj = tank;
    ToAttack();
    return true;
}

void Monster6::ToAttack() {
    // A charge cut short (its clip ran out, or it was knocked down) is over: the cool-down starts from here
    // instead of the next attack resuming the old charge at once.
    if (isatting && curStateType != StateEnum::Attack) {
        isatting = false;
        lastattacktime = Tool::time;
        if (Animator* a = myAnimator.get()) a->SetFloat("walklog", 0.f);
    }
    if (!bodyskin && body) bodyskin = body->GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (body && bodyskin && !bodyskin->isVisible() && !isentered) {
        SoundEffectMgr* s = SoundEffectMgr::self;
        if (s) {
            s->SetLoopAudioStop();
            s->SetPlayEffectAC(jumpaudio);
        }
        isentered = true;
        if (GameObject* fx = yidongeffect.get()) fx->SetActive(false);
        Restart(entereffect.get());
        if (Animator* a = myAnimator.get()) a->Play("Enter", 0, 0.f);
        body->SetActive(true);
        // Only the entry's end event takes it out of Non.
        SetState(StateEnum::Non);
    }
    if (bodyskin && bodyskin->isVisible() && (curStateType == StateEnum::Stand || curStateType == StateEnum::Move) &&
        setattackpos(true))
        SetState(StateEnum::Attack);
}

bool Monster6::setattackpos(bool isattack) {
    if (lastattacktime != 0.f && Tool::time - lastattacktime < pershoottime) return false;
    if (isattack && !isatting) {
        isatting = true;
        attackposz = transform().position().z;
    }
    return true;
}

void Monster6::autoMove() {
    if (curStateType != StateEnum::Stand && curStateType != StateEnum::Move) return;
    Player* tank = Player::self;
    if (!tank) return;
    if (tank->isDead) {
        if (curStateType != StateEnum::Stand) SetState(StateEnum::Stand);
        return;
    }
    SoundEffectMgr* s = SoundEffectMgr::self;
    if (!isentered && s && !(s->loopaudio && s->loopaudio->isPlaying())) s->SetPlayloopAC(walkaudio);
    if (MonsterInReach(*this, *tank)) {
        if (curStateType != StateEnum::Stand) SetState(StateEnum::Stand);
        return;
    }
    if (curStateType == StateEnum::Stand && !setattackpos(false)) return;
    turnbody();
    if (curStateType != StateEnum::Move) SetState(StateEnum::Move);
    Transform& tf = transform();
    Vector3 p = tf.position() - tf.forward() * (MoveSpeed * Tool::deltaTime);
    p.x = tank->transform().position().x;
    tf.SetPosition(p);
}

void Monster6::doselfattack() {
    if (isstandby) return;
    Animator* a = myAnimator.get();
    const float walklog = a ? a->GetFloat("walklog") : 0.f;
    Transform& tf = transform();
    const float step = attackmovespeed * Tool::deltaTime;
    // Charging runs along the facing (its -z), the run back against it.
    tf.SetPosition(tf.position() - tf.forward() * (walklog < 0.5f ? step : -step));
    if (walklog < 0.5f)
        if (GameObject* fx = dasheffect.get()) fx->SetActive(true);
    Biont* target = attackobj.get();
    if (target && !target->isDead) {
        const CapsuleCollider* theirs = target->GetCapsuleCollider();
        const float reach = ZExtent(thisCapsuleCollider.get()) + ZExtent(theirs);
        // A little slack: the push-out leaves the bodies a hair apart.
        if (std::fabs(target->transform().position().z - tf.position().z) <= reach + 0.1f) {
            if (GameObject* fx = dasheffect.get()) fx->SetActive(false);
            target->SetReceiveAttack(AttackValue(), Vector3::zero(), false, attacktype, 0.f, HurtEffectType::Normal);
            if (a) a->SetFloat("walklog", 1.f);
        }
    }
    const float z = tf.position().z;
    const bool back = isfaceRight ? z <= attackposz : z >= attackposz;
    if (back && a && a->GetFloat("walklog") >= 0.5f) {
        isatting = false;
        lastattacktime = Tool::time;
        a->SetFloat("walklog", 0.f);
        SetState(StateEnum::Stand);
    }
}
