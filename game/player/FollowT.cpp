/*
 * Drives a companion tank that keeps near the hero, attacks ground enemies and uses a skill once
 * its angryvalue is full. Update is the hub: it chooses between FollowHero and SearchEnemy, spends
 * the angryvalue, sets the tank on the ground and ends with CheckAnimation, which turns clip
 * progress into shots and state changes. State changes end in SetAnimParam, which keeps the
 * Animator's bools and curStateType in step, and SetState before it refuses them after death.
 * DoSkillNow and OnSkillShellEnded share isskillalready to hold back a new launch while the last
 * one lives.
 */
#include "game/player/FollowT.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/FollowTSkill.h"
#include "game/player/FollowTSkillBullet.h"
#include "game/player/Player.h"
#include "game/ui/BiontHp.h"

#include <cmath>

using namespace eng;

// Set in Awake and cleared in OnDestroy or at the end of the death clip, so readers have to test
// it for null.
FollowT* FollowT::self = nullptr;

namespace {

// Maps each state to its Animator bool. The strings have to match the controller's parameters, and
// the last return covers a value outside the enum.
const char* BoolOf(FollowT::StateEnum s) {
    switch (s) {
    case FollowT::StateEnum::Stand:
        return "isstand";
    case FollowT::StateEnum::Move:
        return "ismoving";
    case FollowT::StateEnum::Dead:
        return "isdead";
    case FollowT::StateEnum::Attack:
        return "isattacking";
    case FollowT::StateEnum::Hurt:
        return "ishurting";
    case FollowT::StateEnum::Skill:
        return "isskill";
    }
    return "isstand";
}

// normalizedTime counts in clip lengths, so 1 means played through once. The name is tested too,
// because the Animator can still report the previous clip just after a state change.
bool Done(const AnimatorStateInfo& info, const char* clip) {
    return info.IsName(clip) && info.normalizedTime >= 1.f;
}

void StopParticles(GameObject* go) {
    if (!go) return;
    if (ParticleSystem* ps = go->GetComponent<ParticleSystem>()) ps->Stop(true);
}

void PlayParticles(GameObject* go) {
    if (!go) return;
    if (ParticleSystem* ps = go->GetComponent<ParticleSystem>()) ps->Play(true);
}

} // namespace

void FollowT::Awake() {
    self = this;
    myTF = &transform();
    angryadd = 10;
    thisRigidbody = GetComponent<Rigidbody>();
    myAnimator = GetComponentInChildren<Animator>(true);
    thisCapsuleCollider = GetComponent<CapsuleCollider>();
    myCapsuleCollider = thisCapsuleCollider;
    // The original center is kept because fixcapsulecollider moves it and backcapsulecollider
    // needs it to undo that.
    if (CapsuleCollider* c = thisCapsuleCollider.get()) capsulecollidercenter = c->center;
}

void FollowT::OnEnable() {
    curHp = maxHp;
    StopParticles(TankDeadBom.get());
    // The Attack state changes the Animator's speed, and SetAnimParam uses this saved value to put
    // it back.
    if (Animator* a = myAnimator.get()) anispeed = a->speed;
    // A first estimate that leaves out rotation and scale; Update replaces it through
    // TransformPoint.
    bodyCenterV3 = transform().position() + capsulecollidercenter;
    Data* d = Data::self;
    CommonObj* common = CommonObj::self;
    // Only the health bar is set up below, so the tank still works when its pool or prefab is
    // absent.
    if (!d || !d->uiPool || !common || !common->BiontHpObj) return;
    GameObject* bar = d->uiPool->SetSpawn(common->BiontHpObj, bodyCenterV3);
    MyHPTF = bar;
    if (!bar) return;
    if (BiontHp* hp = bar->GetComponent<BiontHp>()) {
        hp->setFatherTF(this, bloodbarheigh, maxHp, HpWarningNum);
        if (Image* img = hp->HpIma.get(); img && hp->HpSprite.size() > 2) img->sprite = hp->HpSprite[2];
    }
}

// Each enabling spawns a new bar, so the old one has to go back here or bars would pile up.
void FollowT::OnDisable() {
    if (GameObject* bar = MyHPTF.get()) Pool::SetRecycleOrDestroy(bar);
    MyHPTF = nullptr;
}

void FollowT::OnDestroy() {
    // Only the current holder clears the pointer, so a newer tank that took it over in its own
    // Awake keeps it.
    if (self == this) self = nullptr;
}

void FollowT::Start() {
    curStateType = StateEnum::Stand;
    tankTpye = tankTypeEnum::hejindantou;
    // Placed with the level, the tank may start before the hero is made: it takes its place once he is there.
    if (Player::self) PlaceBesideHero();
}

// The caller must have tested Player::self, which is used here unchecked. Setting started_ keeps
// Update from placing the tank again.
void FollowT::PlaceBesideHero() {
    Player* hero = Player::self;
    started_ = true;
    const Vector3 h = hero->transform().position();
    Tool::SetPositionZ(&transform(), h.z + distanceWithHero);
    iscanshoot = true;
    isskillalready = true;
    skillattackspeed = attackspeed;
    Vector3 p = transform().position();
    transform().SetPosition(Vector3(h.x, h.y, p.z));
    const float goal = h.z + distanceWithHero;
    if (std::fabs(p.z - goal) > 0.1f) {
        const float dir = goal > p.z ? 1.f : -1.f;
        transform().Translate(Vector3::forward() * (dir * MoveSpeed * Tool::deltaTime), Space::Self);
    }
}

void FollowT::Update() {
    if (CapsuleCollider* c = thisCapsuleCollider.get()) bodyCenterV3 = transform().TransformPoint(c->center);
    if (!started_ && Player::self) PlaceBesideHero();
    // Standby stops searching, moving, skills, grounding and animation checks, while the body
    // center and the first placement are still handled above.
    if (isstandby) return;
    Player* hero = Player::self;
    if (hero) {
        const float z = transform().position().z;
        const float hz = hero->transform().position().z;
        // Two separate limits keep the tank from flipping between retreat and attack at one
        // border. With a lockscenedis of 12 and a distanceWithHero of 2, it turns back 12 units
        // ahead of the hero and looks for enemies again only at 2.2 or less.
        if (z >= hz + lockscenedis) isneedtolockscene = true;
        if (z <= hz + distanceWithHero + 0.2f) isneedtolockscene = false;
    }
    if (isneedtolockscene) {
        FollowHero();
    } else if (!SearchEnemy()) {
        // SearchEnemy has already moved the tank or started an attack when it returns true, so the
        // hero is followed only when it found nobody.
        FollowHero();
    }
    if (angryvalue >= angryvaluefull) {
        // A full value is held at the limit until there is a target, so the skill is not spent on
        // empty ground.
        angryvalue = angryvaluefull;
        if (existShootBiont) {
            angryvalue = 0;
            if (tankTpye == tankTypeEnum::hejindantou) DoSkillNow();
        }
    }
    // Grounding comes after the movement above, so the height fits the z just reached.
    KeepOnGround();
    CheckAnimation();
}

void FollowT::KeepOnGround() {
    // The tank passes through the hero and its allies, so it does not rest on the ground by its body: it is put
    // on the scenery below it instead.
    Data* d = Data::self;
    if (!d || isDead) return;
    const Vector3 p = transform().position();
    RaycastHit hit;
    // The ray starts 2 units up, so it also finds ground that has risen above the tank's origin.
    // At y 1 it runs from 3 down to -3; if it meets nothing, the height stays as it is.
    if (Physics::Raycast(p + Vector3(0.f, 2.f, 0.f), Vector3::down(), hit, 6.f, d->sceneLayerMask))
        transform().SetPosition(Vector3(p.x, hit.point.y, p.z));
}

// Treats both capsules as circles in the y-z plane and finds the z gap at which they would touch.
// Radii adding up to 5 and a height gap of 3 give the square root of 25 - 9, which is 4.
bool FollowT::InReach(const Vector3& c1, float r1, const Vector3& p1, const Vector3& c2, float r2, const Vector3& p2,
                      float canAattackdis) {
    const double g = (static_cast<double>(c1.y) + p1.y) - (static_cast<double>(c2.y) + p2.y);
    const double sum = static_cast<double>(r1) + r2;
    // The test that follows is written as a negation so that it turns away NaN as well as negative
    // values.
    const double under = sum * sum - g * g;
    // No square root of a negative number: the enemy stands too far above or below to be reached.
    if (!(under >= 0.0)) return false;
    const double h = std::sqrt(under);
    const double gapZ = std::fabs((static_cast<double>(p1.z) + c1.z) - (static_cast<double>(p2.z) + c2.z));
    const double reach = h + canAattackdis + 1.0;
    if (!std::isfinite(reach) || !std::isfinite(gapZ)) return false;
    // Both sides lose their fraction, which widens the reach a little: with h at 4 and
    // canAattackdis at 2 the reach is 7, and a gap of 7.9 still counts.
    return std::trunc(reach) >= std::trunc(gapZ);
}

// Takes the nearest ground enemy along z, then drives toward it or attacks. It returns true even
// while the enemy is out of reach, so that Update does not pull the tank back to the hero in the
// same frame.
bool FollowT::SearchEnemy() {
    existShootBiont = nullptr;
    Data* d = Data::self;
    if (!d) return false;
    const float ownZ = transform().position().z;
    float best = foundmonsterdis;
    Biont* found = nullptr;
    for (const Ref<Biont>& e : d->curGroundEnemyBionts) {
        Biont* b = e.get();
        if (!b) continue;
        const float dz = std::fabs(b->transform().position().z - ownZ);
        // best starts at foundmonsterdis, so an enemy exactly that far away is ignored, and of two
        // equally near ones the first in the list wins.
        if (dz < best) {
            found = b;
            best = dz;
        }
    }
    if (!found) return false;
    existShootBiont = found;
    bool reach = false;
    CapsuleCollider* own = thisCapsuleCollider.get();
    CapsuleCollider* other = found->GetCapsuleCollider();
    if (own && other) {
        reach = InReach(own->center, own->radius, transform().position(), other->center, other->radius,
                        found->transform().position(), canAattackdis);
    } else if (own) {
        // An enemy without a capsule is measured from its position with no radius of its own.
        reach = InReach(own->center, own->radius, transform().position(), own->center, 0.f,
                        found->transform().position(), canAattackdis);
    }
    if (!reach) {
        SetState(StateEnum::Move);
        if (Animator* a = myAnimator.get()) a->SetFloat("Forward", 0.f);
        const float dir = found->transform().position().z - ownZ >= 0.f ? 1.f : -1.f;
        transform().Translate(Vector3::forward() * (dir * ToAttackSpeed * Tool::deltaTime), Space::Self);
    } else if (curStateType == StateEnum::Stand || curStateType == StateEnum::Move ||
               curStateType == StateEnum::Attack) {
        // Shoot damages enemytar, not existShootBiont, so it is set before the Attack state can
        // lead to a shot. A tank in Hurt or Skill is left alone here.
        enemytar = found;
        SetState(StateEnum::Attack);
    }
    return true;
}

void FollowT::FollowHero() {
    // Hurt, Skill and Dead are not broken off just to follow the hero.
    if (curStateType != StateEnum::Stand && curStateType != StateEnum::Move && curStateType != StateEnum::Attack)
        return;
    Player* hero = Player::self;
    if (!hero) return;
    const float goal = hero->transform().position().z + distanceWithHero;
    const float z = transform().position().z;
    // Within 0.2 units of the goal the tank stays put, which avoids jitter. Stand comes only on a
    // later frame with the very same z, so the frame of arrival merely records lastposz.
    if (std::fabs(z - goal) <= 0.2f) {
        if (z == lastposz && (curStateType == StateEnum::Move || curStateType == StateEnum::Attack))
            SetState(StateEnum::Stand);
        lastposz = z;
        return;
    }
    if (curStateType == StateEnum::Stand || curStateType == StateEnum::Attack) SetState(StateEnum::Move);
    float speed = hero->isRun ? hero->RunSpeed : MoveSpeed;
    Animator* a = myAnimator.get();
    if (z > goal) {
        // The parameter is 1 for driving back and 0 for driving ahead, as in SearchEnemy.
        if (a) a->SetFloat("Forward", 1.f);
        // While locked, the return uses backmoveSpeed even if the hero is running.
        if (isneedtolockscene) speed = backmoveSpeed;
        transform().Translate(Vector3::back() * (speed * Tool::deltaTime), Space::Self);
    } else {
        if (a) a->SetFloat("Forward", 0.f);
        transform().Translate(Vector3::forward() * (speed * Tool::deltaTime), Space::Self);
    }
}

// The unnamed arguments have no effect on the tank. Every hit it takes while alive also adds to
// angryvalue.
void FollowT::SetReceiveAttack(int attack, Vector3, bool, HurtType hurtType, float, HurtEffectType) {
    if (isDead) return;
    if (hurtType == HurtType::HardHurt) {
        SetState(StateEnum::Hurt);
    } else if (hurtType == HurtType::Red) {
        for (const Ref<GameObject>& o : followbody)
            if (GameObject* go = o.get())
                if (Renderer* r = go->GetComponent<Renderer>())
                    r->material().SetColor("_TintColor", Color(1, 0, 0, 0.25f));
        // The tint is temporary: resetbodycol puts oldcol back 0.3 seconds later.
        Invoke("resetbodycol", 0.3f);
    }
    angryvalue += angryadd;
    const long long hp = static_cast<long long>(curHp) - attack;
    // The subtraction is done in a wider type and has a floor, so an enormous attack cannot wrap
    // round to positive health.
    curHp = static_cast<int>(std::max<long long>(hp, -1000000000LL));
    if (curHp <= 0) {
        // Further hits are refused from here on, so the sound and the explosion play once.
        isDead = true;
        if (SoundEffectMgr* s = SoundEffectMgr::self; s && AttackAudioClip) s->SetPlayEffectAC(AttackAudioClip);
        PlayParticles(TankDeadBom.get());
        // Dead is set directly: every other change is refused once dead.
        SetAnimParam(StateEnum::Dead);
    }
}

void FollowT::resetbodycol() {
    for (const Ref<GameObject>& o : followbody)
        if (GameObject* go = o.get())
            if (Renderer* r = go->GetComponent<Renderer>()) r->material().SetColor("_TintColor", oldcol);
}

void FollowT::ToAttack(Biont* tar) {
    if (curStateType != StateEnum::Stand && curStateType != StateEnum::Move && curStateType != StateEnum::Attack)
        return;
    enemytar = tar;
    SetState(StateEnum::Attack);
}

// Skips the state test of ToAttack and leaves enemytar as it was. Dead and Hurt still refuse the
// change further down.
void FollowT::SetControlAttack() {
    SetState(StateEnum::Attack);
}

void FollowT::SetState(StateEnum state) {
    if (curStateType == StateEnum::Dead) return;
    SetAnimParam(state);
}

void FollowT::DoSkill() {
    if (tankTpye == tankTypeEnum::hejindantou) DoSkillNow();
}

// Enters the Skill state first, so the clip can play even when the launch is held back because the
// last one is still active.
void FollowT::DoSkillNow() {
    SetState(StateEnum::Skill);
    FollowTSkill* skill = followTskill.get();
    if (!skill) return;
    // Whatever the skill object launched (a shell, or a spawner of shells) has ended: the skill is armed again.
    if (!isskillalready) {
        GameObject* launched = skill->bulletobj.get();
        if (!launched || !launched->activeInHierarchy()) isskillalready = true;
    }
    if (!isskillalready) return;
    // Cleared before the launch, so that a shell reporting its end during it is not overwritten.
    isskillalready = false;
    // The object launches when it is enabled, so it is switched off first in case it is still on
    // from the last time.
    skill->gameObject().SetActive(false);
    skill->gameObject().SetActive(true);
    // A skill object that launched nothing leaves nothing to wait for.
    if (!skill->bulletobj) isskillalready = true;
}

void FollowT::OnSkillShellEnded(const FollowTSkillBullet* shell) {
    FollowTSkill* skill = followTskill.get();
    if (!shell || !skill) return;
    // Only the recorded object arms the skill again. A shell from an earlier launch, or one made
    // by a recorded spawner, changes nothing; the spawner's end is noticed in DoSkillNow.
    if (skill->bulletobj.get() == &shell->gameObject()) {
        skill->bulletobj = nullptr;
        isskillalready = true;
    }
}

void FollowT::fixcapsulecollider() {
    CapsuleCollider* c = thisCapsuleCollider.get();
    Biont* tar = enemytar.get();
    if (!c || !tar) return;
    CapsuleCollider* tc = tar->GetCapsuleCollider();
    if (!tc) return;
    // Brings the capsule to the height of the target's. The center is local, so the height
    // difference is taken off: a target center of 1 at y 3 and a tank at y 0 give 1 - (0 - 3) = 4,
    // and both then sit at height 4.
    const float y = tc->center.y - (transform().position().y - tar->transform().position().y);
    c->center = Vector3(capsulecollidercenter.x, y, capsulecollidercenter.z);
}

void FollowT::backcapsulecollider() {
    if (CapsuleCollider* c = thisCapsuleCollider.get()) c->center = capsulecollidercenter;
}

void FollowT::CheckAnimation() {
    Animator* a = myAnimator.get();
    if (a) curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
    const AnimatorStateInfo& info = curAnimatorStateInfo;
    switch (curStateType) {
    case StateEnum::Dead:
        if (Done(info, "Dead")) {
            // The pointer is cleared before hiding, so code reached from OnDisable no longer finds
            // this tank. OnDisable then gives back the health bar.
            if (self == this) self = nullptr;
            gameObject().SetActive(false);
        }
        break;
    case StateEnum::Attack:
        // curStateType changes at once but the Animator needs a transition, so no shot is fired
        // until the clip is really playing.
        if (!info.IsName("Attack")) break;
        // A pershoottime of 0.5 plays the clip at speed 2, so a clip of one second fits one shot.
        // Zero is left out because it would divide by zero.
        if (a && pershoottime > 0.f) a->speed = 1.f / pershoottime;
        if (iscanshoot) {
            // The flag drops before the shot, and resetiscanshoot is due pershoottime later, which
            // sets the firing rate whatever the frame rate.
            iscanshoot = false;
            Invoke("resetiscanshoot", pershoottime);
            Shoot();
        }
        break;
    case StateEnum::Hurt:
        if (Done(info, "Hurt")) {
            if (a) a->SetBool("ishurting", false);
            SetState(StateEnum::Stand);
        }
        break;
    case StateEnum::Skill:
        if (Done(info, "Skill")) SetState(StateEnum::Stand);
        break;
    default:
        break;
    }
}

void FollowT::SetAnimParam(StateEnum state) {
    // An attack cannot cut a hurt clip short; curStateType stays Hurt until CheckAnimation sees
    // the clip end.
    if (state == StateEnum::Attack && curStateType == StateEnum::Hurt) return;
    if (Animator* a = myAnimator.get()) {
        // The old bool is cleared before the new one is set. When a state is entered again both
        // are the same bool, and the reverse order would leave it false.
        a->SetBool(BoolOf(curStateType), false);
        a->speed = anispeed;
        a->SetBool(BoolOf(state), true);
    }
    curStateType = state;
}

// Damage lands at once, without a projectile; switching the qianghua objects off and on restarts
// them for each shot.
void FollowT::Shoot() {
    for (const Ref<Transform>& q : qianghua) {
        if (Transform* t = q.get()) {
            t->gameObject().SetActive(false);
            t->gameObject().SetActive(true);
        }
    }
    if (Biont* tar = enemytar.get())
        tar->SetReceiveAttack(hurtval, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
}

void FollowT::Register(TypeBuilder<FollowT>& t) {
    using F = FollowT;
    // Invoke is given resetbodycol and resetiscanshoot as text, so renaming either method means
    // changing the string there and here together.
    t.base<Biont>()
        .field("hurtval", &F::hurtval)
        .field("pershoottime", &F::pershoottime)
        .field("attackspeed", &F::attackspeed)
        .field("angryvaluefull", &F::angryvaluefull)
        .field("shootpoint", &F::shootpoint)
        .field("distanceWithHero", &F::distanceWithHero)
        .field("lockscenedis", &F::lockscenedis)
        .field("MoveSpeed", &F::MoveSpeed)
        .field("backmoveSpeed", &F::backmoveSpeed)
        .field("ToAttackSpeed", &F::ToAttackSpeed)
        .field("foundmonsterdis", &F::foundmonsterdis)
        .field("canAattackdis", &F::canAattackdis)
        .field("followbody", &F::followbody)
        .field("oldcol", &F::oldcol)
        .field("qianghua", &F::qianghua)
        .field("followTskill", &F::followTskill)
        .field("TankDeadBom", &F::TankDeadBom)
        .field("AttackAudioClip", &F::AttackAudioClip)
        .field("bloodbarheigh", &F::bloodbarheigh)
        .field("HpWarningNum", &F::HpWarningNum)
        .method("SetControlAttack", &F::SetControlAttack)
        .method("DoSkill", &F::DoSkill)
        .method("resetSkillSpeed", &F::resetSkillSpeed)
        .method("addAngryValue", &F::addAngryValue)
        .method("fixcapsulecollider", &F::fixcapsulecollider)
        .method("backcapsulecollider", &F::backcapsulecollider)
        .method("resetbodycol", &F::resetbodycol)
        .method("resetiscanshoot", &F::resetiscanshoot);
}
