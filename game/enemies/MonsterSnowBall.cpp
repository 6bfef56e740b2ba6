/*
 * Rolls a ball towards the side on which the tank stood at its start, without using the enemy
 * states. Each frame it refreshes its centre, then tests for a burst, then for a miss, and only
 * then moves. Data.curSnowBall is shared by the balls: the latest to start takes it, a death
 * clears it, and the next living ball to update claims it again.
 */
#include "game/enemies/MonsterSnowBall.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

#include <cmath>

using namespace eng;

namespace {

// The burst distance along z is the ball's radius plus the tank's width less this.
constexpr float kBurstSlack = 5.f;

} // namespace

bool MonsterSnowBall::selfinit() {
    curDamage = LevelValue(baseDamage, addDamage);
    direction = -1;
    Player* tank = Player::self;
    // With the tank at z 10 and the ball at z 0 the ball gets a half turn, so its own -z points to
    // world +z. Mirroring x undoes the sideways flip of that turn.
    if (tank && tank->transform().position().z >= transform().position().z) {
        transform().SetLocalScale(Vector3(-1.f, 1.f, 1.f));
        transform().SetRotation(Quaternion::Euler(Vector3(0.f, 180.f, 0.f)));
    } else {
        transform().SetLocalScale(Vector3(1.f, 1.f, 1.f));
        transform().SetRotation(Quaternion::identity());
    }
    if (!myCapsuleCollider) myCapsuleCollider = gameObject().GetComponent<CapsuleCollider>();
    moveAudioTime = 0.f;
    if (Data::self) Data::self->curSnowBall = this;
    return LandEnemy::selfinit();
}

void MonsterSnowBall::SetState(StateEnum) {}

void MonsterSnowBall::setDead() {
    // Read before the base call, which may change isDead, so that the death routine starts only on
    // the first death.
    const bool wasDead = isDead;
    LandEnemy::setDead();
    if (!wasDead && !isalreadydead && gameObject().activeInHierarchy()) {
        isalreadydead = true;
        StartRoutine(StartDead());
    }
    if (Data::self) Data::self->curSnowBall = nullptr;
}

bool MonsterSnowBall::HasMissed() const {
    Player* tank = Player::self;
    if (!tank || !BeInCamera) return false;
    // Rolling along its own -z: world direction of travel.
    const float travel = -transform().forward().z;
    // Positive once the ball is past the tank: travelling towards -z, a ball at -3 and a tank at 0
    // give -3 * -1 = 3.
    return (transform().position().z - tank->transform().position().z) * travel > 0.f;
}

void MonsterSnowBall::Update() {
    if (isDead) return;
    if (Rigidbody* rb = myRigidbody.get()) {
        const Vector3 v = rb->velocity;
        // Pushes from physics are cancelled along x and z, while y is kept so that the ball can
        // still fall.
        if (v.x != 0.f || v.z != 0.f) rb->velocity = Vector3(0.f, v.y, 0.f);
    }
    Data* d = Data::self;
    if (d && !d->curSnowBall) d->curSnowBall = this;
    if (d && d->curSnowBall.get() == this) {
        // The sound restarts when the length of its clip has run down. Without a clip the timer
        // stays at 0.
        if (moveAudioTime <= 0.f) {
            if (moveAudio && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(moveAudio);
            moveAudioTime = moveAudio ? moveAudio->length : 0.f;
        } else {
            moveAudioTime -= Tool::deltaTime;
        }
    }
    const CapsuleCollider* cap = myCapsuleCollider.get();
    const Vector3 centre = cap ? cap->center : Vector3::zero();
    bodyCenterV3 = (shoottarpos ? shoottarpos->position() : transform().position()) + centre;

    Player* tank = Player::self;
    const float radius = cap ? cap->radius : 0.f;
    // Only the distance along z counts. A radius of 10 and a width of 8 burst the ball below 10 +
    // 8 - 5 = 13.
    if (tank &&
        std::fabs(tank->transform().position().z - transform().position().z) < radius + tank->myTFWidth - kBurstSlack) {
        tank->SetReceiveAttack(curDamage, Vector3::zero(), false, attacktype, attackdizzytime, HurtEffectType::Normal);
        gotodead();
        return;
    }
    // A ball that missed would roll on for ever and hold its room closed: it goes as the land enemies that the
    // tank has passed do.
    Biont::SetBeInCamera();
    if (HasMissed()) {
        gameObject().SetActive(false);
        gotodead();
        return;
    }
    // The move is in the ball's own space, so the half turn given at start decides the world
    // direction.
    transform().Translate(Vector3(0.f, 0.f, direction * MoveSpeed * Tool::deltaTime), Space::Self);
}

void MonsterSnowBall::playShake() {
    if (shakeCamera && Data::self && Data::self->curSnowBall.get() == this) shakeCamera->SetActive(true);
}
