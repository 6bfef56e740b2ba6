/*
 * Drives a support craft through four phases: it flies in for moveTime, hovers and shoots for
 * ShootBulletAllTime, waits out a short delay, then homes in on one sky enemy and rams it. Update
 * owns the phase timers while UpdateMove does the moving, and the two are linked by
 * BeStartShootBullet and BeTracker. The BeTrackered flag on enemies is shared between craft, so
 * that they spread over different targets. Every way out goes through SwitchOff, which releases
 * that flag and recycles the craft.
 */
#include "game/modes/FlySkillObj.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/ObjectBase.h"
#include "game/player/FollowC.h"

#include <cmath>
#include <vector>

using namespace eng;

namespace {

void Show(const Ref<GameObject>& obj, bool show) {
    if (GameObject* g = obj.get()) g->SetActive(show);
}

// Depth runs along x, so this is the distance at which the camera sees the object; with no camera
// it is zero.
float DepthToCamera(const Transform& t) {
    const Camera* cam = Camera::main();
    return cam ? std::fabs(t.position().x - cam->transform().position().x) : 0.f;
}

// The living sky enemies, copied: killing one may change the list.
std::vector<Biont*> LivingSkyEnemies() {
    std::vector<Biont*> out;
    if (const Data* d = Data::self)
        for (const Ref<Biont>& r : d->curSkyEnemyBionts)
            if (Biont* b = r.get(); b && !b->isDead && b->gameObject().activeInHierarchy()) out.push_back(b);
    return out;
}

} // namespace

void FlySkillObj::Awake() {
    if (!myTF) myTF = &transform();
}

void FlySkillObj::OnEnable() {
    BeStartShootBullet = false;
    Show(topAni, true);
    Show(backAni, true);
    TrackerBiont = nullptr;
    BeGetTrackerObj = false;
    BeTracker = false;
    distanceCamera = DepthToCamera(transform());
    curMoveTime = moveTime;
    curShootTime = ShootBulletAllTime;
    curShootDelayTime = shootBulletDelayTime;
    int level = 0;
    if (const Data* d = Data::self;
        d && d->curFollowCI >= 0 && d->curFollowCI < static_cast<int>(d->_saveFollowC.size()))
        level = d->_saveFollowC[static_cast<size_t>(d->curFollowCI)].level;
    // With attack 100, level 3 and addAttack 20 the damage is 160. The sum is made in 64 bits and
    // clamped, so large values cannot overflow the int. A follower index outside the save list
    // counts as level 0.
    const long long dmg = static_cast<long long>(attack) + static_cast<long long>(level) * addAttack;
    attackDamage = static_cast<int>(std::clamp<long long>(dmg, 0, 1000000000LL));
    trackObjPos = Vector3::zero();
}

void FlySkillObj::Update() {
    const Data* d = Data::self;
    if (d && d->isGameWin) {
        SwitchOff();
        return;
    }
    // Moving comes first, so the frame that ends the fly-in already counts towards the shooting
    // time.
    UpdateMove();
    if (!BeStartShootBullet) return;
    curShootTime -= Tool::deltaTime;
    if (curShootTime > 0.f) {
        ShootBullet();
        CheckEnemyPosition();
        if (!FollowC::self || FollowC::self->isDead) SwitchOff();
        return;
    }
    if (!BeTracker) {
        curTrackDelayTime -= Tool::deltaTime;
        if (curTrackDelayTime <= 0.f) {
            BeTracker = true;
            GetTargetBiont();
            Show(backAni, false);
            // The plane's invincibility ends at the moment the craft turns to homing.
            if (FollowC::self) FollowC::self->BeInvincible = false;
        }
        return;
    }
    // While no enemy is in view the search is repeated each frame. Once a target has been taken it
    // is not replaced, even if it dies, and the craft flies on until this view check removes it.
    if (!BeGetTrackerObj) GetTargetBiont();
    if (!Tool::CheckInCamera(&transform(), distanceCamera)) SwitchOff();
}

void FlySkillObj::UpdateMove() {
    const float dt = Tool::deltaTime;
    if (curMoveTime > 0.f) {
        curMoveTime -= dt;
        transform().Translate(Vector3(0.f, 0.f, moveSpeed * dt), Space::Self);
        // The shooting phase opens only on the frame in which the count crosses zero, so moveTime
        // has to be above zero for the craft to shoot at all.
        if (curMoveTime <= 0.f) {
            BeStartShootBullet = true;
            curShootTime = ShootBulletAllTime;
            curShootDelayTime = shootBulletDelayTime;
        }
        return;
    }
    // Between the fly-in and the homing phase the craft holds its place.
    if (!BeTracker) return;
    ObjectBase* target = TrackerBiont.get();
    if (target && !target->isDead && target->gameObject().activeInHierarchy()) {
        // Turning first matters, because the move below runs along the craft's own forward axis.
        transform().LookAt(target->getbodyCenterV3() + trackObjPos, Vector3::up());
    }
    // Without a living target the craft flies straight on and leaves the view.
    transform().Translate(Vector3(0.f, 0.f, moveTrackSpeed * dt), Space::Self);
}

void FlySkillObj::ShootBullet() {
    curShootDelayTime -= Tool::deltaTime;
    if (curShootDelayTime > 0.f) return;
    // Restarting the full delay gives at most one bullet per frame, and the first comes one delay
    // after the phase begins.
    curShootDelayTime = shootBulletDelayTime;
    if (Data* d = Data::self; d && d->objectPool && bulletObj)
        d->objectPool->SetSpawn(bulletObj, transform().position());
}

void FlySkillObj::CheckEnemyPosition() {
    const float z = transform().position().z;
    for (Biont* b : LivingSkyEnemies()) {
        // Enemies with a smaller z than the craft, those it has passed, are killed outright. One
        // marked as a target is spared for the craft that is homing on it.
        if (b->BeTrackered || b->transform().position().z >= z) continue;
        if (ObjectBase* o = dynamic_cast<ObjectBase*>(b)) o->SetDead();
    }
}

void FlySkillObj::GetTargetBiont() {
    if (BeGetTrackerObj) return;
    std::vector<ObjectBase*> free;
    std::vector<ObjectBase*> taken;
    for (Biont* b : LivingSkyEnemies()) {
        ObjectBase* o = dynamic_cast<ObjectBase*>(b);
        // Each enemy is tested at its own depth, since it need not share the craft's distance to
        // the camera.
        if (!o || !Tool::CheckInCamera(&o->transform(), DepthToCamera(o->transform()))) continue;
        (o->BeTrackered ? taken : free).push_back(o);
    }
    // Enemies no other craft has claimed come first; a claimed one is shared only when nothing
    // else is in view.
    const std::vector<ObjectBase*>& pick = free.empty() ? taken : free;
    if (pick.empty()) return;
    ObjectBase* target = pick[static_cast<size_t>(Random::Range(0, static_cast<int>(pick.size())))];
    target->BeTrackered = true;
    TrackerBiont = target;
    BeGetTrackerObj = true;
}

void FlySkillObj::OnTriggerEnter(Collider& other) {
    ObjectBase* target = TrackerBiont.get();
    if (!target || !gameObject().activeInHierarchy()) return;
    // Only the chosen target ends the flight; the craft passes through other enemies on its way.
    if (other.gameObject().GetComponentInParent<ObjectBase>() != target) return;
    if (hurtt == HurtType::NON) hurtt = HurtType::Red;
    // The claim is dropped before the damage is dealt, so a target that dies from the hit does not
    // carry the mark along.
    target->BeTrackered = false;
    target->SetReceiveAttack(attackDamage, Vector3::zero(), false, hurtt, 0.f, HurtEffectType::Normal);
    Vector3 at = transform().position() + Vector3(5.f, 0.f, 0.f);
    if (dynamic_cast<BossFly*>(target)) {
        const CapsuleCollider* cap = target->GetCapsuleCollider();
        const float h = cap ? cap->height : 0.f;
        const float r = cap ? cap->radius : 0.f;
        const Vector3 c = target->getbodyCenterV3();
        // On a boss the blast is scattered around the body centre: a capsule of height 6 and
        // radius 2 gives up to 3 in y and up to 1 in z. Without a capsule it sits exactly on the
        // centre.
        at.y = c.y + Random::Range(-h * 0.5f, h * 0.5f);
        at.z = c.z + Random::Range(-r * 0.5f, r * 0.5f);
    }
    SwitchOff();
    if (Data* d = Data::self; d && d->objectPool && DeadEffect) d->objectPool->SetSpawn(DeadEffect, at);
    if (DeadAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
}

void FlySkillObj::SwitchOff() {
    // A craft that goes while homing gives its target back to the others.
    if (ObjectBase* t = TrackerBiont.get()) t->BeTrackered = false;
    // Forgetting the target keeps a later SwitchOff from clearing a claim that another craft has
    // made since.
    TrackerBiont = nullptr;
    Pool::SetRecycleOrDestroy(&gameObject());
    gameObject().SetActive(false);
}
