/*
 * Runs a trigger bullet from set-up to removal. SetUp fixes damage, trigger window, lifetime and
 * speed for one showing; it is called by Start the first time and by OnEnable on later showings.
 * Update then moves the bullet and watches the clock, while the trigger callbacks pass contacts to
 * SetTriggerOperate, which hurts targets or reacts to scenery. Most endings go through Remove,
 * which leaves the destroy effect behind.
 */
#include "game/player/Bullet0.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"

using namespace eng;

void Bullet0::Awake() {
    thisTF = &transform();
    myBoxCollider = GetComponent<BoxCollider>();
    // The layer is worked out once here, so changing selfType later needs another call.
    SetCheckTargetLayerMask();
}

void Bullet0::OnEnable() {
    haseShake = false;
    if (isStarted) SetUp();
    // A new copy sets up when it starts, after the physics of its first frame: until then its trigger stays shut,
    // so nothing it was born overlapping is hit with a damage not yet rolled.
    else if (BoxCollider* box = myBoxCollider.get())
        box->SetEnabled(false);
}

void Bullet0::Start() {
    isStarted = true;
    SetUp();
}

void Bullet0::SetUp() {
    if (bornAC && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(bornAC);
    auto rolled = [this](int level) {
        // AttackBase 100 with 20 per level at level 3 makes a base of 160; a roll of 170 then
        // counts as critical, while 160 does not.
        const long long base = static_cast<long long>(AttackBase) + static_cast<long long>(AttackAddWithlevel) * level;
        attack = RollPlayerDamage(base);
        IsCriticl = attack > base;
        if (hurtType == HurtType::Stun) debuffTm = DebuffTm + DebuffTmAddWithLevel * static_cast<float>(level);
    };
    if (isAttackOneHp) {
        attack = 1;
    } else if (isAllAttack) {
        attack = AttackBase;
    } else {
        switch (selfType) {
        case SelfType::Player:
            rolled(Player::self ? Player::self->curLevel : 0);
            break;
        case SelfType::FollowC:
            rolled(FollowC::self ? FollowC::self->level : 0);
            break;
        case SelfType::Enemy: {
            attack = ChapterDamage(AttackBase, AttackAddWithlevel);
            if (hurtType == HurtType::Stun) debuffTm = DebuffTm;
            break;
        }
        case SelfType::FollowT:
            // Nothing is rolled for this side: attack keeps the value it already holds.
            break;
        }
    }
    if (BoxCollider* box = myBoxCollider.get()) {
        if (triggerDelayTime > 0.f) {
            box->SetEnabled(false);
            Invoke("OpenTrigger", triggerDelayTime);
        } else {
            OpenTrigger();
        }
        // Counted from set-up, not from the opening: outside Once mode, a stop time of 1 with a
        // delay of 0.4 leaves the trigger open for 0.6 seconds.
        if (isAutoStopTrigger) Invoke("CloseTrigger", autoStopTriggerTime);
    }
    // A loop bullet starts paused, and Update opens its first hit window.
    curIsPauseAttack = attackMode == AttackMode::Loop;
    curAutoDestroyDelayTime = Tool::time + autoDestroyDelayTime;
    curSpeed = speed;
}

void Bullet0::OpenTrigger() {
    if (BoxCollider* box = myBoxCollider.get()) box->SetEnabled(true);
    // A Once bullet can hurt only during this short window, though its object stays until its
    // lifetime ends.
    if (attackMode == AttackMode::Once) Invoke("CloseTrigger", 0.1f);
}

void Bullet0::CloseTrigger() {
    if (BoxCollider* box = myBoxCollider.get()) box->SetEnabled(false);
}

void Bullet0::Update() {
    if (curSpeed != 0.f) transform().Translate(Vector3(0.f, 0.f, curSpeed * Tool::deltaTime), Space::Self);
    if (attackMode == AttackMode::Loop) {
        // The pause is lifted from this Update until the next one, so with attackCd 0.5 a target
        // that stays inside is hurt about twice a second.
        if (Tool::time >= curAttackCdTime) {
            curAttackCdTime = Tool::time + attackCd;
            curIsPauseAttack = false;
        } else {
            curIsPauseAttack = true;
        }
    }
    if (isAutoDestroy && Tool::time >= curAutoDestroyDelayTime) {
        Remove();
        return;
    }
    // After a win, enemy bullets go without their destroy effect, since Remove is bypassed.
    if (Data::self && Data::self->isGameWin && selfType == SelfType::Enemy) Pool::SetRecycleOrDestroy(&gameObject());
}

void Bullet0::OnTriggerEnter(Collider& other) {
    // Collider mode also hits on entry, but its trigger is not closed by OpenTrigger's timer.
    if (attackMode != AttackMode::Loop) SetTriggerOperate(other);
}

void Bullet0::OnTriggerStay(Collider& other) {
    if (attackMode == AttackMode::Loop && !curIsPauseAttack) SetTriggerOperate(other);
}

Vector3 Bullet0::PushForce() const {
    switch (forceType) {
    case ForceType::RelativeSelf:
        // Turns the push with the bullet, so it follows the way the bullet faces.
        return transform().TransformDirection(forceV3);
    case ForceType::RandomZ:
        return Vector3(forceV3.x, forceV3.y, Random::Range(-forceV3.z, forceV3.z));
    default:
        return forceV3;
    }
}

void Bullet0::SetTriggerOperate(Collider& other) {
    // A bullet already hidden ignores contacts that still arrive.
    if (!gameObject().activeInHierarchy()) return;
    GameObject& go = other.gameObject();
    Data* d = Data::self;
    bool remove = false;
    if (go.layer() == attackTargetLayer) {
        // The collider may sit on a child of the object that holds the Biont.
        if (Biont* target = go.GetComponentInParent<Biont>())
            target->SetReceiveAttack(attack, PushForce(), IsCriticl, hurtType, debuffTm, hurtEffectType);
        if (hitBiontAC && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(hitBiontAC);
        if (hitBiontEffectObj && d && d->objectPool)
            d->objectPool->SetSpawn(hitBiontEffectObj, go.transform().position());
        remove = !isPenetrateTarget;
    } else if (d && go.layer() == d->sceneLayer) {
        if (sceneAffectMode == SceneAffectMode::Stay) curSpeed = 0.f;
        remove = sceneAffectMode == SceneAffectMode::Destroy;
        if (hitBiontAC && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(hitBiontAC);
    }
    // Contact with any layer sets off the shake, once per showing, because OnEnable clears
    // haseShake.
    if (isCameraShake && !haseShake) {
        haseShake = true;
        if (CameraMgr::self) CameraMgr::self->shakeScreen(shakeType);
    }
    // Removal waits until the hit, its effects and the shake are done.
    if (remove) Remove();
}

void Bullet0::Remove() {
    Data* d = Data::self;
    if (destroyEffectObj && d && d->objectPool) d->objectPool->SetSpawn(destroyEffectObj, transform().position());
    Pool::SetRecycleOrDestroy(&gameObject());
}
