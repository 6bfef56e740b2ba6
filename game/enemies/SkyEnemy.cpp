/*
 * Runs a flying enemy from the moment it is enabled until its death. OnEnable lifts it, resets its
 * state and enters it in the shared enemy count and sky list of Data. Each Update refreshes the
 * aim point, buffs and health bar, then tries autoattack and falls back to autoMove only when that
 * returns false. setDead undoes the count and hands out the coins and combo credit.
 */
#include "game/enemies/SkyEnemy.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/EnemyAttack.h"
#include "game/level/ChapterMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

namespace {

// Switching off first makes the activation a real change even if the object is still on from the
// last shot.
void Restart(GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

} // namespace

// While bePlayerCombination is set the plane is passed over even if alive, so with a dead tank the
// result is null.
Biont* SkyEnemy::GetTarget() {
    FollowC* plane = FollowC::self;
    Player* tank = Player::self;
    if (IsAlive(plane) && !(tank && tank->bePlayerCombination)) return plane;
    if (IsAlive(tank)) return tank;
    return nullptr;
}

// Unlike GetTarget, this ignores bePlayerCombination, so a merged plane is still the one to face.
Biont* SkyEnemy::GetTurnTarget() {
    if (IsAlive(FollowC::self)) return FollowC::self;
    if (IsAlive(Player::self)) return Player::self;
    return nullptr;
}

void SkyEnemy::OnEnable() {
    if (GameObject* w = waveEffect.get()) w->SetActive(false);
    doEnterShow = false;
    // Read before the lift, so bornpoint keeps the ground position: a spawn height of 1 with
    // flyheigh 4 puts the enemy at 5.
    bornpoint = transform().position();
    Tool::SetPositionY(&transform(), bornpoint.y + flyheigh);
    bodyCenterV3 = transform().position() + Vector3(0.f, bodyRadius, 0.f);
    isDead = false;
    curStateType = StateEnum::Stand;
    iscanshoot = true;
    isalreadydead = false;
    anispeed = AnimatorSpeed();
    turnbody();
    // A subclass that returns false from selfinit skips everything below: type, count, list entry
    // and health.
    if (!selfinit()) return;
    EnemyType = enemyType::SkyEnemy;
    if (Data* d = Data::self) {
        auto& list = d->curSkyEnemyBionts;
        // Count and list entry go together, so an enemy enabled again while still listed is not
        // counted twice.
        if (std::none_of(list.begin(), list.end(), [this](const Ref<Biont>& b) { return b.get() == this; })) {
            d->curAttakEnemyNum += 1.f;
            list.emplace_back(this);
        }
    }
    maxHp = curHp = LevelValue(baseblood, bloodadd);
    SetHpBar();
}

void SkyEnemy::Update() {
    // Passed by the plane outside a locked fight (alive or not, the plane's place is what counts).
    if (LeaveWhenPassedOrWon(FollowC::self)) return;
    if (Transform* aim = shoottarpos.get())
        bodyCenterV3 = aim->position() + capsuleColliderCenterV3;
    else
        bodyCenterV3 = transform().position() + Vector3(0.f, bodyRadius, 0.f);
    // Placed after the aim point update, so bodyCenterV3 keeps following the enemy during its
    // entrance.
    if (doEnterShow) return;
    updateBuff();
    updateBloodBar();
    SetCheckAnimState();
    // Buffs and the health bar have already been stepped, so they go on while the enemy is dizzy.
    if (isDead || curStateType == StateEnum::Dizzy) return;
    if (!autoattack()) autoMove();
}

bool SkyEnemy::selfinit() {
    return true;
}

bool SkyEnemy::doselfdead() {
    return false;
}

// True means the frame is used up and autoMove is skipped; false lets the enemy move.
bool SkyEnemy::autoattack() {
    Biont* target = GetTarget();
    if (!target) return false;
    // Outside a locked fight, a target level with the enemy or past it in z is neither shot at nor
    // followed: at z 10, a target at z 12 ends the step here.
    if (!IsLockFight() && target->transform().position().z >= transform().position().z) return true;
    turnbody();
    if (!InReach(target) || BeInCamera) return false;
    attackobj = target;
    ToAttack();
    return true;
}

void SkyEnemy::autoMove() {
    if (curStateType != StateEnum::Non && curStateType != StateEnum::Stand && curStateType != StateEnum::Move &&
        curStateType != StateEnum::Attack)
        return;
    Biont* target = GetTarget();
    if (!target) {
        if (curStateType != StateEnum::Stand) SetState(StateEnum::Stand);
        return;
    }
    const CapsuleCollider* theirs = target->GetCapsuleCollider();
    if (!theirs) return;
    const CapsuleCollider* mine = GetCapsuleCollider();
    const float radii = (mine ? mine->radius : 0.f) + theirs->radius;
    // With canAttackDis 8, radii adding up to 1 and the target at z 10, the enemy counts as far
    // only beyond z 19.
    const bool far = transform().position().z > target->transform().position().z + canAttackDis + radii;
    if ((far || isoutofview(target)) && curStateType != StateEnum::Attack) {
        turnbody();
        WalkTowards(target);
    }
}

void SkyEnemy::setDead() {
    // doselfdead runs before the isDead test, so an override is asked again on every repeated
    // call.
    if (doselfdead() || isDead) return;
    isDead = true;
    // The bar goes back to the pool before the references to it are dropped.
    if (GameObject* bar = MyHPTF.get()) Pool::SetRecycleOrDestroy(bar);
    MyHPTF = nullptr;
    bh = nullptr;
    Data* d = Data::self;
    if (d) d->curAttakEnemyNum -= 1.f;
    LeaveLiveLists();
    SetState(StateEnum::Dead);
    SetSpawnCoin();
    if (ChapterMgr::self) ChapterMgr::self->SetEnemyComboNum();
    if (d) d->endLessAttackEnemy += 1;
}

void SkyEnemy::doAttack() {
    if (EnemyAttack* a = enemyattack.get()) Restart(&a->gameObject());
    Restart(qiangkoufire.get());
}

void SkyEnemy::turnbody() {
    TurnTowards(GetTurnTarget());
}
