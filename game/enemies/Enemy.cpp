/*
 * Runs an enemy's animator-backed states, its intake of damage and debuffs, and its way out of
 * play. A caller's frame step polls through SetCheckAnimState, which caches the layer-0 state that
 * IsClipDone tests before a one-shot state is left. State requests pass the guards in SetState and
 * are applied by SetAnimParam. Hits enter at SetReceiveAttack, which plays the reaction in
 * bodyhurtshow, subtracts HP and, at zero or below, calls gotodead and through it setDead. The
 * flag isstandby ties these together: a timed debuff sets it, the poll and SetState respect it,
 * and FinishBuff clears it.
 */
#include "game/enemies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Waits.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/EnemyAttack.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/Coin.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/UINumber.h"
#include "game/ui/BiontHp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

using namespace eng;

namespace {

const char* kTint = "_TintColor";

// The bool parameter that marks a state in the animator; null for the states without one.
const char* BoolOf(Enemy::StateEnum s) {
    switch (s) {
    case Enemy::StateEnum::Stand:
        return "isstand";
    case Enemy::StateEnum::Move:
        return "ismove";
    case Enemy::StateEnum::Attack:
        return "isattack";
    case Enemy::StateEnum::Skill:
        return "isskill";
    case Enemy::StateEnum::Down:
        return "isdown";
    case Enemy::StateEnum::Up:
        return "iscanup";
    case Enemy::StateEnum::Dizzy:
        return "isdizzy";
    case Enemy::StateEnum::FlyAway:
        return "isflyaway";
    case Enemy::StateEnum::Hurt:
        return "ishurt";
    case Enemy::StateEnum::Dead:
        return "isdead";
    default:
        return nullptr;
    }
}

// The component carries a behaviour registered under one of these type names.
bool Carries(const Component& c, std::initializer_list<const char*> names) {
    // Type names are compared exactly, so a type derived from a listed one matches only if its own
    // name is listed too.
    for (const Behaviour* b : c.GetComponents<Behaviour>())
        for (const char* n : names)
            if (b->type().name == n) return true;
    return false;
}

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

} // namespace

void Enemy::Awake() {
    myTF = &transform();
    myAnimator = gameObject().GetComponentInChildren<Animator>(true);
    // Only the x scale is used, so the scaled radius and centre fit a uniformly scaled body:
    // radius 0.5 at scale 2 is stored as 1.
    const float scale = transform().localScale().x;
    if (CapsuleCollider* c = GetComponent<CapsuleCollider>()) {
        thisCapsuleCollider = c;
        myCapsuleCollider = c;
        bodyRadius = c->radius * scale;
        capsuleColliderCenterV3 = c->center * scale;
    }
    myRigidbody = GetComponent<Rigidbody>();
    selfRotation = transform().localRotation();
    // The first body's tint is the one resting colour that resetbodycol later writes to all the
    // bodies, so they are expected to share it.
    if (!monsterbody.empty())
        if (GameObject* body = monsterbody[0].get())
            if (Renderer* r = body->GetComponent<Renderer>(); r && r->materials.size() > 1)
                oldcol = r->materials[1].GetColor(kTint);
    curhurttype = HurtType::NON;
}

// A standing target: joins its live list (without counting) and keeps the HP it was given.
void Enemy::OnEnable() {
    bodyCenterV3 = transform().position() + Vector3(0.f, MyTFHeigh * 0.5f, 0.f);
    Data* d = Data::self;
    if (!d || isDead) return;
    auto& list = isSkyEnemy ? d->curSkyEnemyBionts : d->curGroundEnemyBionts;
    // OnEnable can run many times in one life; the search keeps the enemy from being listed twice.
    if (std::none_of(list.begin(), list.end(), [this](const Ref<Biont>& b) { return b.get() == this; }))
        list.emplace_back(this);
}

void Enemy::Update() {
    bodyCenterV3 = transform().position() + Vector3(0.f, MyTFHeigh * 0.5f, 0.f);
    updateBloodBar();
}

void Enemy::OnCollisionEnter(Collision& collision) {
    if (!collision.gameObject) return;
    const std::string& n = collision.gameObject->name();
    if (n == "Player" || n == "FollowT") Log::Debug(n);
}

// ---- state machine ----

void Enemy::SetState(StateEnum state) {
    // Dead is final: no request leaves it, not even another Dead.
    if (curStateType == StateEnum::Dead) return;
    if (curStateType == StateEnum::Dizzy && state != StateEnum::Stand && state != StateEnum::Dizzy &&
        state != StateEnum::Dead)
        return;
    // A standby enemy accepts nothing but Dead. Code that starts a stun must therefore enter Dizzy
    // before it raises isstandby, and code that ends one must lower isstandby before it asks for
    // Stand.
    if (isstandby && state != StateEnum::Dead) return;
    SetAnimParam(state);
}

void Enemy::SetAnimParam(StateEnum state) {
    const std::string clip = getcuraniname(state);
    if (Animator* a = myAnimator.get(); a && clip != "Non" && !a->GetCurrentAnimatorStateInfo(0).IsName(clip))
        a->speed = anispeed;
    switch (state) {
    case StateEnum::Non:
        stopcurAni();
        curStateType = state;
        break;
    case StateEnum::Attack:
        // Returns before stopcurAni, so a refused attack leaves the current state and its animator
        // bool as they were.
        if (curStateType == StateEnum::Attack || !iscanshoot) return;
        [[fallthrough]];
    case StateEnum::Stand:
    case StateEnum::Move:
    case StateEnum::Down:
    case StateEnum::Up:
    case StateEnum::Dizzy:
    case StateEnum::FlyAway:
    case StateEnum::Hurt:
    case StateEnum::Dead:
        // Has to come before curStateType is assigned, because stopcurAni finds the bool to clear
        // from the state being left.
        stopcurAni();
        if (Animator* a = myAnimator.get()) a->SetBool(BoolOf(state), true);
        curStateType = state;
        break;
    // Only the recorded state changes here; no animator bool is set or cleared.
    case StateEnum::Skill:
    case StateEnum::Special:
        curStateType = state;
        break;
    }
}

void Enemy::stopcurAni() {
    Animator* a = myAnimator.get();
    if (!a) return;
    if (const char* b = BoolOf(curStateType)) a->SetBool(b, false);
    a->speed = anispeed;
}

std::string Enemy::getcuraniname(StateEnum state) {
    switch (state) {
    case StateEnum::Stand:
        return "Idle";
    case StateEnum::Move:
        return "Walk";
    case StateEnum::Attack:
        return "Attack";
    case StateEnum::Skill:
        return "Skill";
    case StateEnum::Down:
        return "Down";
    case StateEnum::Dizzy:
        return "Dizzy";
    case StateEnum::FlyAway:
        return "FlyAway";
    case StateEnum::Hurt:
        return "Hurt";
    case StateEnum::Dead:
        return "Dead";
    // Up lands here along with Non and Special, so the clip test in SetAnimParam skips it; its
    // animator speed is restored by stopcurAni instead.
    default:
        return "Non";
    }
}

bool Enemy::IsClipDone(const char* clip) const {
    const Animator* a = myAnimator.get();
    // Without a playing controller no clip could ever end; take every one as played through.
    if (!a || !a->runtimeAnimatorController()) return true;
    // The snapshot dates from the last poll. Checking the name as well as the time keeps a state
    // entered since then from ending at once because the previous clip had finished; a
    // normalizedTime of 1 is one full play.
    return curAnimatorStateInfo.IsName(clip) && curAnimatorStateInfo.normalizedTime >= 1.f;
}

void Enemy::SetCheckAnimState() {
    // Placed ahead of the standby exit so that it keeps running while a debuff holds the enemy.
    SetBeInCamera();
    if (isstandby) return;
    if (Animator* a = myAnimator.get()) curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
    curStateName = curAnimatorStateInfo.name;
    // Heavy monsters get straight back on their feet, with a short pause before the next attack.
    const bool heavy = Carries(*this, {"Monster3", "Monster4", "Monster6"});
    auto standAndPause = [this] {
        SetState(StateEnum::Stand);
        iscanshoot = false;
        if (CanSchedule())
            Tool::SetCoroutine(
                this, [this] { resetiscanshoot(); }, 0.8f, false);
    };
    switch (curStateType) {
    case StateEnum::Attack:
        // doselfattack may call an overridden doAttack that changes the state, so the state is
        // tested again before Stand is requested.
        doselfattack();
        if (curStateType == StateEnum::Attack && IsClipDone("Attack")) SetState(StateEnum::Stand);
        break;
    case StateEnum::Down:
        if (!IsClipDone("Down")) break;
        if (heavy)
            standAndPause();
        else
            SetState(StateEnum::Up);
        break;
    case StateEnum::Up:
        if (IsClipDone("Up")) standAndPause();
        break;
    case StateEnum::FlyAway:
        if (IsClipDone("FlyAway")) SetState(heavy ? StateEnum::Stand : StateEnum::Up);
        break;
    case StateEnum::Hurt:
        if (IsClipDone("Hurt")) SetState(StateEnum::Stand);
        break;
    case StateEnum::Dead:
        // The finished Dead clip is seen again on later polls; isalreadydead lets the death
        // routine start only once.
        if (IsClipDone("Dead") && !isalreadydead) {
            SetAnimatorSpeed(anispeed);
            isalreadydead = true;
            if (CanSchedule()) StartRoutine(StartDead());
        }
        break;
    default:
        break;
    }
}

// ---- attacks ----

void Enemy::doselfattack() {
    const std::string& clip = curAnimatorStateInfo.name;
    // An enemy without an animator counts as being in a suitable clip, so only the cooldown limits
    // it.
    const bool playing = !myAnimator || clip == "Idle" || clip == "Walk" || clip == "Attack";
    if (!playing || !iscanshoot) return;
    // This flag is the cooldown. Cleared here and raised again by the delayed call, it makes polls
    // within pershoottime do nothing: at 1 s, a shot at time 5 blocks further ones until about
    // time 6.
    iscanshoot = false;
    if (CanSchedule()) Invoke("resetiscanshoot", pershoottime);
    doAttack();
}

void Enemy::resetiscanshoot() {
    iscanshoot = true;
}

void Enemy::ToAttack() {
    // Attacks start only from rest or walking, so reactions and debuffs are not interrupted.
    // During the cooldown the request turns into Stand.
    if (curStateType != StateEnum::Non && curStateType != StateEnum::Stand && curStateType != StateEnum::Move) return;
    SetState(iscanshoot ? StateEnum::Attack : StateEnum::Stand);
}

void Enemy::doAttack() {}

void Enemy::setTarBlood(Biont* obj) {
    if (!obj) return;
    // Widened to 64 bits so that the subtraction cannot overflow before the clamp. The HP is
    // written directly, so this method itself triggers no damage number, reaction or death.
    const long long hp = static_cast<long long>(obj->curHp) - attackblood;
    obj->curHp = static_cast<int>(std::clamp<long long>(hp, INT_MIN, INT_MAX));
}

// ---- damage ----

bool Enemy::iscanReceiveAttack(int, Vector3, bool, HurtType, float, HurtEffectType) {
    return true;
}

void Enemy::SetReceiveAttack(int attack, Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                             HurtEffectType) {
    // The hook sees the real damage, force and crit flag, but a fixed Red type with no debuff
    // time, so an override cannot decide by the kind of hit.
    if (!iscanReceiveAttack(attack, force, isCrit, HurtType::Red, 0.f, HurtEffectType::Normal)) return;
    if (isDead) return;
    // 9999 itself already counts as a kill order. Such a hit skips the BeInCamera test and the
    // number, but not the checks for isDead and BeInvincible.
    const bool killOrder = attack >= KillOrderMin;
    if (!killOrder && BeInCamera) return;
    if (BeInvincible) return;
    if (MyHPTF) {
        // Each accepted hit restarts the time after which updateBloodBar hides the bar again.
        bloodbartime = Tool::time;
        if (BiontHp* bar = bh.get())
            if (Transform* hp = bar->Hp.get()) hp->gameObject().SetActive(true);
    }
    if (!killOrder) {
        const Vector3 at = getbodyCenterV3() + Vector3(0.f, Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f));
        UINumber::ShowDamage(isCrit, at, attack);
    }
    // The reaction comes before the HP change, so a killing hit also plays its flash or debuff.
    bodyhurtshow(hurtType, force, debuffTm);
    // Negative HP means the hit has no further effect; HP of exactly 0 still goes on to the death
    // check below.
    if (curHp < 0) return;
    curHp = static_cast<int>(std::clamp<long long>(static_cast<long long>(curHp) - attack, INT_MIN, INT_MAX));
    PlayerCombinationMgr* gauge = PlayerCombinationMgr::Instance();
    // The listed bosses charge the gauge on each hit that gets this far; the kill amount below is
    // added on top for the last one.
    if (gauge && Carries(*this, {"Boss0", "Boss0_1", "Boss1"})) gauge->AddCombinationCollect(gauge->killBossCollectN);
    if (curHp <= 0) {
        if (gauge) gauge->AddCombinationCollect(gauge->killEnemyCollectN);
        gotodead();
    }
}

void Enemy::bodyhurtshow(HurtType hurtType, Vector3, float debuffTm) {
    if (curStateType == StateEnum::Up) return;
    // Relies on the numeric order of StateEnum: everything above Skill (4), from Special (5) to
    // Dead (11), counts as busy. A new state's value therefore decides whether these reactions can
    // interrupt it.
    const bool busy = curStateType > StateEnum::Skill;
    // Another kind of debuff holds the enemy.
    auto otherDebuff = [this](HurtType t) { return isstandby && curhurttype != t; };
    // Starting the same debuff again restarts its clock and does not add the times: a 2 s freeze
    // at time 10, renewed for 2 s at time 11, ends at 13 and not 14.
    auto startDebuff = [this, debuffTm](HurtType t) {
        bufftime = debuffTm;
        buffstartTime = Tool::time;
        isBuffing = true;
        isstandby = true;
        curhurttype = t;
    };
    switch (hurtType) {
    case HurtType::Red:
        turnRed();
        break;
    case HurtType::Stun:
        if (busy || otherDebuff(HurtType::Stun)) break;
        // Dizzy is entered first, since startDebuff raises isstandby and SetState would then
        // refuse it. A further stun finds the enemy busy and does not lengthen the first.
        SetState(StateEnum::Dizzy);
        startDebuff(HurtType::Stun);
        Show(DizzyEffect, true);
        break;
    case HurtType::Forzen:
    case HurtType::Immobilize:
        if (busy || otherDebuff(hurtType) || !iscanbuff()) break;
        startDebuff(hurtType);
        // Speed 0 holds the current pose while curStateType stays unchanged, so the enemy resumes
        // the same state once FinishBuff restores the speed.
        SetAnimatorSpeed(0.f);
        break;
    case HurtType::Fly:
        if (busy || curStateType == StateEnum::FlyAway || isstandby) break;
        SetState(StateEnum::FlyAway);
        // The push goes against the facing: an enemy turned to +z is thrown towards -z. With
        // addforce 1 the impulse is 10.
        if (Rigidbody* rb = myRigidbody.get())
            rb->AddForce(Vector3(0.f, 0.f, isfaceRight ? -addforce * 10.f : addforce * 10.f), ForceMode::Impulse);
        break;
    case HurtType::HardHurt:
        // No busy test here, so a hard hit can cut into Down or FlyAway; the guards in SetState
        // still hold back a dizzy or standby enemy.
        SetState(StateEnum::Hurt);
        break;
    case HurtType::Down:
        if (busy || curStateType == StateEnum::Down || isstandby) break;
        SetState(StateEnum::Down);
        break;
    default:
        break;
    }
}

bool Enemy::iscanbuff() {
    // Reads the animator directly, because a hit can arrive between polls when the cached info is
    // out of date. The cache serves only when there is no animator.
    const AnimatorStateInfo info = myAnimator ? myAnimator->GetCurrentAnimatorStateInfo(0) : curAnimatorStateInfo;
    for (const std::string& s : statename)
        if (info.IsName(s)) return true;
    Log::Debug(info.fullPath, "++++++++++iscan");
    Log::Debug(static_cast<int>(curStateType), "++++++++++iscan");
    return false;
}

void Enemy::updateBuff() {
    if (isBuffing && Tool::time - buffstartTime >= bufftime) FinishBuff();
}

void Enemy::FinishBuff() {
    // Must be lowered before the Stand request below, which SetState would otherwise reject.
    isstandby = false;
    isBuffing = false;
    buffstartTime = 0.f;
    // Only a stun changed the state, so only a stun has to leave it; a freeze or immobilise just
    // needs its speed back.
    if (!isDead && curStateType == StateEnum::Dizzy) {
        SetState(StateEnum::Stand);
        Show(DizzyEffect, false);
    }
    SetAnimatorSpeed(anispeed);
}

void Enemy::turnRed() {
    for (const Ref<GameObject>& body : monsterbody)
        if (GameObject* go = body.get())
            if (Renderer* r = go->GetComponent<Renderer>(); r && r->materials.size() > 1)
                r->materials.back().SetColor(kTint, Color(1.f, 0.f, 0.f, 0.25f));
    if (CanSchedule()) Invoke("resetbodycol", 0.3f);
}

void Enemy::resetbodycol() {
    for (const Ref<GameObject>& body : monsterbody)
        if (GameObject* go = body.get())
            if (Renderer* r = go->GetComponent<Renderer>(); r && r->materials.size() > 1)
                r->materials.back().SetColor(kTint, oldcol);
}

// ---- HP bar ----

void Enemy::SetHpBar() {
    Data* d = Data::self;
    CommonObj* common = CommonObj::self;
    // A bar left from a life that ended without its accounting (a level win) goes back first.
    if (GameObject* old = MyHPTF.get()) Pool::SetRecycleOrDestroy(old);
    MyHPTF = nullptr;
    bh = nullptr;
    // Without a pool or template the enemy lives on with no bar; both references are already null,
    // and the methods that use them check for that.
    if (!d || !d->uiPool || !common || !common->BiontHpObj) return;
    GameObject* bar = d->uiPool->SetSpawn(common->BiontHpObj, bodyCenterV3);
    if (!bar) return;
    MyHPTF = bar;
    BiontHp* hp = bar->GetComponent<BiontHp>();
    bh = hp;
    if (!hp) return;
    hp->setFatherTF(this, bloodbarheigh, maxHp, HpWarningNum);
    if (Image* ima = hp->HpIma.get(); ima && hp->HpSprite.size() > 1) ima->sprite = hp->HpSprite[1];
    if (Image* m = hp->HpMutipleIma.get()) m->gameObject().SetActive(false);
    if (Image* f = hp->FlashIma.get()) f->gameObject().SetActive(false);
    // The bar starts hidden and first shows when SetReceiveAttack accepts a hit.
    if (Transform* t = hp->Hp.get()) t->gameObject().SetActive(false);
}

void Enemy::updateBloodBar() {
    // With bloodbarshowtime 2, a hit at time 10 hides the bar from time 12, and another hit at 11
    // moves that to 13.
    if (bloodbartime == 0.f || Tool::time - bloodbartime < bloodbarshowtime || !MyHPTF) return;
    if (BiontHp* bar = bh.get())
        if (Transform* hp = bar->Hp.get()) hp->gameObject().SetActive(false);
}

// ---- death ----

void Enemy::gotodead() {
    if (BiontHp* bar = bh.get())
        if (Transform* hp = bar->Hp.get()) hp->gameObject().SetActive(false);
    Show(MyHPTF, false);
    Show(DizzyEffect, false);
    // setDead is virtual, so a subclass's own kill accounting runs at this point, after the bar
    // and the dizzy effect have been hidden.
    setDead();
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
}

void Enemy::setDead() {
    // Keeps the combo count and the list removal to once per death. The flag also stops OnEnable
    // from listing the enemy again if the object is reactivated while still dead.
    if (isDead) return;
    isDead = true;
    LeaveLiveLists();
    if (ChapterMgr::self) ChapterMgr::self->SetEnemyComboNum();
    gameObject().SetActive(false);
}

Routine Enemy::StartDead() {
    for (size_t i = 0; i < _Dead.size(); ++i) {
        // Copied, because the routine suspends at the wait below and a reference into _Dead would
        // dangle if the list were changed meanwhile.
        const DeadClass step = _Dead[i];
        const Transform* at = step.effectPointTF.get();
        const Vector3 pos = at ? at->position() : getbodyCenterV3();
        if (Data* d = Data::self; d && d->objectPool && step.EffectObj)
            d->objectPool->SetSpawn(step.EffectObj, pos, Quaternion::identity(), nullptr, true);
        if (step.effectAC && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(step.effectAC);
        if (step.isShakeCamera && CameraMgr::self) CameraMgr::self->shakeScreen(ShakeType::shakeType1);
        if (step.EffectCD > 0.f) co_await WaitSeconds{step.EffectCD};
    }
    // Reached at once when _Dead is empty, and otherwise after the last step's wait, so a long
    // final EffectCD keeps the body visible for that time.
    gameObject().SetActive(false);
}

void Enemy::SetSpawnCoin() {
    Data* d = Data::self;
    if (!d || !d->objectPool) return;
    // An equal or reversed range gives exactly MinDropGold: 3 and 0 drop three coins.
    const int count = MaxDropGold <= MinDropGold ? MinDropGold : Random::Range(MinDropGold, MaxDropGold);
    const Vector3 at = transform().position() + Vector3(0.f, 1.f, 0.f);
    for (int i = 0; i < count; ++i) {
        // Drawn anew for each coin, so one drop can mix both kinds; 8 or more picks gold. An unset
        // template skips that coin without drawing a replacement.
        const PrefabRef& tpl = Random::Range(0, 10) >= 8 ? goldCoinObj : silverCoinObj;
        if (!tpl) continue;
        GameObject* coin = d->objectPool->SetSpawn(tpl, at, transform().rotation(), nullptr, true);
        if (!coin) continue;
        if (Coin* c = coin->GetComponent<Coin>()) c->CoinExplode();
    }
}

// ---- helpers ----

bool Enemy::LeaveWhenPassedOrWon(const Biont* passer) {
    // Being passed means a smaller z than the passer: an enemy at z 10 leaves once the passer is
    // at 11. In a locked fight it stays, since the player may move to either side of it.
    if (!isDead && passer && !IsLockFight() && transform().position().z < passer->transform().position().z) {
        stopcurAni();
        gameObject().SetActive(false);
        // Goes the normal death route, so the enemy leaves its live list and counts as a kill.
        gotodead();
        return true;
    }
    const Data* d = Data::self;
    // A win only hides the enemy and its bar. gotodead is not called, so isDead stays unset and no
    // kill is counted; SetHpBar returns the leftover bar to the pool later.
    if (d && d->isGameWin) {
        gameObject().SetActive(false);
        if (GameObject* bar = MyHPTF.get()) bar->SetActive(false);
        return true;
    }
    return false;
}

bool Enemy::isoutofview(Biont* obj) {
    return obj && Biont::IsInCameraView(obj->transform().position());
}

void Enemy::setcurstate() {
    BeInvincible = false;
    SetState(StateEnum::Stand);
}

int Enemy::LevelValue(int base, int add) {
    const long long lv = Data::self ? Data::self->GetChapterLv() : 0;
    // The level is held in 64 bits, so the product is too. Base 100 with add 20 at level 3 gives
    // 160; with no Data the level is 0 and the base is returned.
    return static_cast<int>(std::clamp<long long>(base + add * lv, INT_MIN, INT_MAX));
}

bool Enemy::IsLockFight() {
    return Data::self && Data::self->isAttackMode && ChapterMgr::self &&
           ChapterMgr::self->CurEnemyCreatType == EnemyCreatType::Lock;
}

void Enemy::SetAnimatorSpeed(float speed) {
    if (Animator* a = myAnimator.get()) a->speed = speed;
}

float Enemy::AnimatorSpeed() const {
    const Animator* a = myAnimator.get();
    return a ? a->speed : 1.f;
}

bool Enemy::CanSchedule() const {
    return gameObject().activeInHierarchy() && enabled();
}

void Enemy::LeaveLiveLists() {
    Data* d = Data::self;
    if (!d) return;
    // Clearing both lists spares the caller from knowing which one holds the enemy; if it is in
    // neither, nothing happens.
    for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
        list->erase(std::remove_if(list->begin(), list->end(), [this](const Ref<Biont>& b) { return b.get() == this; }),
                    list->end());
}

bool Enemy::IsAlive(const Biont* b) {
    return b && !b->isDead && b->gameObject().activeInHierarchy();
}

bool Enemy::InReach(Biont* target) {
    if (!target) return false;
    CapsuleCollider* mine = GetCapsuleCollider();
    CapsuleCollider* theirs = target->GetCapsuleCollider();
    const Vector3 me = transform().position();
    const Vector3 it = target->transform().position();
    const Vector3 mc = mine ? mine->center : Vector3::zero();
    const Vector3 tc = theirs ? theirs->center : Vector3::zero();
    // Treats the bodies as circles in the y-z plane. With radii adding up to r and centres dy
    // apart in height, they touch at a z distance of sqrt(r * r - dy * dy): radii of 0.5 each and
    // dy 0.6 give 0.8. The fabs keeps the root real when the height gap exceeds r.
    const float dy = (mc.y - tc.y) + (me.y - it.y);
    const float r = (mine ? mine->radius : 0.f) + (theirs ? theirs->radius : 0.f);
    const float reach = std::sqrt(std::fabs(r * r - dy * dy));
    // The colliders' z offsets are mirrored for both bodies by this enemy's facing, not by each
    // one's own.
    const float fe = isfaceRight ? me.z - mc.z : me.z + mc.z;
    const float ft = isfaceRight ? it.z - tc.z : it.z + tc.z;
    // Whole units on both sides, as the game's balance was tuned with.
    return static_cast<long long>(std::fabs(fe - ft)) <= static_cast<long long>(std::fabs(reach + canAttackDis));
}

void Enemy::TurnTowards(const Biont* target) {
    if (!IsLockFight() || !target) return;
    Transform& tf = transform();
    if (target->transform().position().z - tf.position().z <= 0.f) {
        // Comparing with the starting rotation shows whether the enemy is already turned. Without
        // that test the 180 degree turn below would be repeated on each call and flip the enemy
        // back and forth.
        if (tf.localRotation().y != selfRotation.y) {
            tf.SetLocalRotation(selfRotation);
            isfaceRight = false;
        }
    } else if (tf.localRotation().y == selfRotation.y) {
        tf.Rotate(Vector3::up(), 180.f, Space::World);
        isfaceRight = true;
    }
}

void Enemy::WalkTowards(Biont* target) {
    if (curStateType != StateEnum::Move) SetState(StateEnum::Move);
    // Moves in the enemy's own space, so the turn made by TurnTowards decides the world direction.
    // MoveSpeed 2 over a 0.02 s frame gives a step of 0.04.
    transform().Translate(Vector3(0.f, 0.f, -MoveSpeed * Tool::deltaTime), Space::Self);
    // The x position is taken over at once instead of approached, so target must not be null here.
    Tool::SetPositionX(&transform(), target->transform().position().x);
}
