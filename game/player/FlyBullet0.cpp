/*
 * Flies a bullet straight ahead, gaining speed, until it hits, leaves the view or runs out of
 * time. OnEnable sets life, speed and damage afresh, because a recycled bullet comes back through
 * it. Update tests for a hit before it moves: the player's bullets compare z with the hero's
 * attack target, the others cast a ray.
 */
#include "game/player/FlyBullet0.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/Monster3.h"
#include "game/player/Player.h"

#include <cmath>

using namespace eng;

void FlyBullet0::Awake() {
    SetCheckTargetLayerMask();
    if (Data* d = Data::self) curLayMask = selfType == SelfType::Enemy ? d->playerLayerMask : d->enemyLayerMask;
}

void FlyBullet0::Start() {
    myTF = &transform();
}

void FlyBullet0::OnEnable() {
    curAutoDestroyDelayTime = Tool::time + autoDestroyDelayTime;
    curMoveSpeed = moveSpeed;
    if (selfType == SelfType::Player) {
        Player* p = Player::self;
        curAttack = RollPlayerDamage(p ? p->curAttack : 0);
        // A roll above the hero's base attack counts as critical.
        isCirticl = p && curAttack > p->curAttack;
    } else {
        curAttack = ChapterDamage(Damage, DamageAddWithLevel);
        isCirticl = false;
    }
}

void FlyBullet0::OnDisable() {
    // Undoes setAngle, so a reused bullet does not keep the last sprite angle.
    if (Transform* s = spriteTF.get()) s->SetLocalRotation(Quaternion::identity());
}

void FlyBullet0::setAngle(Vector3 spriteAngle) {
    if (Transform* s = spriteTF.get()) s->SetLocalRotation(Quaternion::Euler(spriteAngle));
}

void FlyBullet0::Recycle() {
    Pool::SetRecycleOrDestroy(&gameObject());
}

void FlyBullet0::Update() {
    const Vector3 pos = transform().position();
    if (Tool::time >= curAutoDestroyDelayTime || !Biont::IsInCameraView(pos)) {
        Recycle();
        return;
    }
    // The hit test and the move share this length, so the ray covers just the stretch flown this
    // frame: speed 20 and a 0.02 second frame give 0.4.
    const float stepLen = curMoveSpeed * Tool::deltaTime;
    Data* d = Data::self;
    if (selfType != SelfType::Player) {
        RaycastHit hit;
        if (Physics::Raycast(pos, transform().forward(), hit, stepLen, curLayMask)) {
            Hit = hit;
            GameObject* go = hit.collider ? &hit.collider->gameObject() : nullptr;
            HitTF = go ? &go->transform() : nullptr;
            // Any hit on the mask ends the bullet, but damage and the effect need the target
            // layer.
            if (go && go->layer() == attackTargetLayer) {
                if (Biont* b = go->GetComponentInParent<Biont>()) {
                    HitBiont = b;
                    b->SetReceiveAttack(curAttack, Vector3::zero(), isCirticl, HurtType::Red, 0.f,
                                        HurtEffectType::Normal);
                }
                if (DeadEffect && d && d->objectPool) d->objectPool->SetSpawn(DeadEffect, pos);
            }
            Recycle();
            return;
        }
    } else if (Player* p = Player::self) {
        Biont* target = p->AutoAttackEnemy.get();
        if (target && !target->isDead) {
            const Vector3 aim = target->GetShootTarPos();
            // A hit counts within one step along z, or at once when the target stands within the
            // tank's width of the tank.
            const bool arrived = std::fabs(aim.z - pos.z) <= stepLen ||
                                 p->myTFWidth >= std::fabs(target->bodyCenterV3.z - p->bodyCenterV3.z);
            const bool special = target->GetComponent<Monster3>() || target->GetComponent<BossFly>();
            // Invincible targets let the bullet fly on, except Monster3 and BossFly, which use it
            // up without taking damage.
            if (arrived && (!target->BeInvincible || special)) {
                if (!target->BeInvincible)
                    target->SetReceiveAttack(curAttack, Vector3::zero(), isCirticl, HurtType::Red, 0.f,
                                             HurtEffectType::Normal);
                p->SetAddAngle();
                if (DeadEffect && d && d->objectPool) d->objectPool->SetSpawn(DeadEffect, aim);
                Recycle();
                return;
            }
        }
    }
    transform().Translate(Vector3(0.f, 0.f, stepLen), Space::Self);
    // Raised after the move, so a gain in speed first shows in the next frame.
    curMoveSpeed += acceleration * Tool::deltaTime;
}
