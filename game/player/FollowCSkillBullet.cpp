/*
 * Takes the missile through a drop, a gradual pitch and homing, with isfinshdown and isfixover
 * marking the phase. OnEnable resets that state and picks the target; Update runs the current
 * phase, and once the drop is over atshoot tests for a near target before each move, while
 * OnTriggerEnter catches contact. A hit goes through Explode and then Finish, which recycles the
 * missile.
 */
#include "game/player/FollowCSkillBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"

#include <cmath>

using namespace eng;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* p = g.get()) p->SetActive(on);
}

bool Usable(const Biont* b) {
    return b && !b->BeInvincible && !b->isDead && !(const_cast<Biont*>(b)->GetShootTarPos() == Vector3::zero());
}

} // namespace

void FollowCSkillBullet::OnEnable() {
    // hurtval is both the configured input and the result of each launch, so its first value is
    // saved here. Without that the level bonus would pile up every time the pool reuses the
    // missile.
    if (!baseRead) {
        baseHurt = hurtval;
        baseRead = true;
    }
    bornTime = Tool::time;
    leang = speeduptime = fixdis = tarAng = curang = 0.f;
    scale = 0.3f;
    tf = &transform();
    missileBornPos = transform().position();
    isfinshdown = isfixover = false;
    transform().SetLocalRotation(Quaternion::identity());
    FollowC* plane = FollowC::self;
    if (!plane) return;
    tarobj = plane->existShootBiont;
    Biont* t = tarobj.get();
    if (!t || t->BeInvincible) {
        // The drop that normally raises this flag will not run, so it is raised here or the plane
        // would go on waiting.
        plane->isskillalready = true;
        Pool::SetRecycleOrDestroy(&gameObject());
        return;
    }
    const Vector3 p = t->GetShootTarPos();
    if (p == Vector3::zero()) return;
    dir = Vector3(0.f, 0.f, 1.f);
    if (plane->istoLeft) {
        dir = Vector3(0.f, 0.f, -1.f);
        transform().Rotate(Vector3(0.f, 180.f, 0.f), Space::Self);
        // Later phases replace the whole rotation with an Euler one, so the half turn has to be
        // kept as a yaw for them.
        leang = 180.f;
    }
    const Vector3 m = transform().position();
    if (!t->isDead) {
        // The pitch is spread over 30 percent of the z distance: a target 10 units away gives 3
        // units in which to turn.
        fixdis = std::fabs(0.3f * (p.z - m.z));
        const float ang = Vector3::Angle(p - m, dir);
        tarAng = p.y > m.y ? -ang : ang;
    } else if (plane->istoLeft) {
        tarAng = 180.f;
    }
    Show(missileParticle, false);
    Show(missileParticletuowei, false);
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(RoleType::T_Plane, plane->id) : nullptr;
    // The sum is made in a wider type and then limited, so it fits an int. A base of 200, level 4
    // and attacksadd 15 give 260; without a save record the level counts as 0.
    const long long v = static_cast<long long>(baseHurt) + static_cast<long long>(rec ? rec->level : 0) * attacksadd;
    hurtval = static_cast<int>(v > 2000000000LL ? 2000000000LL : (v < -2000000000LL ? -2000000000LL : v));
}

void FollowCSkillBullet::Update() {
    if (!gameObject().activeInHierarchy()) return;
    if (!isfinshdown) {
        MoveDown();
    } else {
        // A hit has already recycled the missile, so it must not move or finish again in this
        // frame.
        if (atshoot()) return;
        MoveFoward();
    }
    const Vector3 pos = transform().position();
    if (Tool::time - bornTime >= lifeTime || !Biont::IsInCameraView(pos)) Finish(true);
}

void FollowCSkillBullet::MoveDown() {
    transform().Translate(Vector3::down() * (movedownspeed * Tool::deltaTime), Space::Self);
    // Whole units are compared, so the real drop can be shorter than skilldowndis. Born at y 5.5
    // with a distance of 1, the limit is 5 - 1 = 4, which is met as soon as y falls below 5.
    if (std::trunc(missileBornPos.y) - skilldowndis >= std::trunc(transform().position().y)) {
        speeduptime = Tool::time;
        Show(missileParticle, true);
        Show(missileParticletuowei, true);
        isfinshdown = true;
        // The plane's flag is raised at ignition already, before the missile has hit anything.
        if (FollowC::self) FollowC::self->isskillalready = true;
    }
}

void FollowCSkillBullet::MoveFoward() {
    if (!isfixover)
        Missilefix();
    else
        MoveTotar();
    // Speed grows in a line from ignition: with a at 0.3, half a second later it is 0.3 * 100 *
    // 0.5 = 15 units a second.
    const float speed = a * 100.f * (Tool::time - speeduptime);
    transform().Translate(Vector3(0.f, 0.f, speed * Tool::deltaTime), Space::Self);
}

void FollowCSkillBullet::Missilefix() {
    // A distance of 0, as left by a launch at a dead target, has no pitch to spread and would
    // divide by zero; the missile keeps its heading.
    if (fixdis == 0.f) return;
    const float moved = std::fabs(transform().position().z - missileBornPos.z);
    // The pitch grows with the distance covered along z: a tarAng of -20 and a fixdis of 3 give
    // -10 after 1.5 units.
    transform().SetLocalRotation(Quaternion::Euler(tarAng * moved / fixdis, leang, 0.f));
    if (moved >= std::fabs(fixdis)) isfixover = true;
}

void FollowCSkillBullet::MoveTotar() {
    Biont* t = tarobj.get();
    // Once the target is dead, invincible or gone, the missile flies on along its last heading.
    if (!Usable(t)) return;
    const Vector3 p = t->GetShootTarPos();
    const Vector3 m = transform().position();
    const bool ahead = p.z > m.z;
    // Measuring from the z direction in which the target lies keeps the angle at 90 degrees or
    // less.
    const float ang = Vector3::Angle(p - m, ahead ? Vector3::forward() : Vector3::back());
    curang = p.y > m.y ? -ang : ang;
    tarAng = curang;
    transform().SetLocalRotation(Quaternion::Euler(tarAng, ahead ? 0.f : leang, 0.f));
}

bool FollowCSkillBullet::atshoot() {
    FollowC* plane = FollowC::self;
    // This tests the plane's current target, which can differ from tarobj, the one the missile
    // steers toward.
    Biont* t = plane ? plane->existShootBiont.get() : nullptr;
    if (!t) return false;
    const Vector3 p = t->GetShootTarPos();
    if (p == Vector3::zero()) return false;
    const Vector3 m = transform().position();
    if (std::fabs(m.z - p.z) > 3.f || std::fabs(m.y - p.y) > 3.f) return false;
    Explode();
    if (hurttype == HurtType::NON) hurttype = HurtType::HardHurt;
    t->SetReceiveAttack(hurtval, Vector3(0.f, 0.f, 10.f), false, hurttype, 5.f, HurtEffectType::Normal);
    Finish(true);
    return true;
}

void FollowCSkillBullet::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    Biont* t = tarobj.get();
    if (!d || other.gameObject().layer() != d->enemyLayer || !t || t->isDead) return;
    // A hit through atshoot may have recycled the missile already, and an inactive one must not
    // deal its damage again.
    if (!gameObject().activeInHierarchy()) return;
    Explode();
    // The damage goes to the Biont that was touched, even when it is not tarobj.
    if (Biont* b = other.gameObject().GetComponentInParent<Biont>())
        b->SetReceiveAttack(hurtval, Vector3(0.f, 0.f, 10.f), false, hurttype, 5.f, HurtEffectType::Normal);
    Finish(true);
}

void FollowCSkillBullet::checkbyRay() {
    Data* d = Data::self;
    if (!d) return;
    // The speed formula of MoveFoward times the frame time, so the ray covers one frame of travel.
    const float len = a * 100.f * (Tool::time - speeduptime) * Tool::deltaTime;
    RaycastHit hit;
    if (len <= 0.f || !Physics::Raycast(transform().position(), transform().forward(), hit, len, d->enemyLayerMask))
        return;
    Explode();
    if (hit.collider)
        if (Biont* b = hit.collider->gameObject().GetComponentInParent<Biont>())
            b->SetReceiveAttack(hurtval, Vector3(0.f, 0.f, 10.f), false, hurttype, 0.f, HurtEffectType::Normal);
    Finish(false);
}

// Called before Finish, while the missile's position is still the point of impact.
void FollowCSkillBullet::Explode() {
    Data* d = Data::self;
    const Vector3 pos = transform().position();
    if (PlaneSkillBomParticle && d && d->objectPool) {
        if (GameObject* b = d->objectPool->SetSpawn(PlaneSkillBomParticle, pos)) {
            b->transform().SetPosition(pos);
            b->SetActive(true);
            bulletobj = b;
        }
    }
    if (AttackAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(AttackAudioClip);
    if (FollowC* plane = FollowC::self) plane->angryvalue += plane->angryadd;
}

// With ready false the plane's flag keeps the value it had.
void FollowCSkillBullet::Finish(bool ready) {
    if (ready && FollowC::self) FollowC::self->isskillalready = true;
    Pool::SetRecycleOrDestroy(&gameObject());
}
