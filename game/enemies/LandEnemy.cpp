/*
 * Runs a ground enemy's life around the player's tank. OnEnable resets the state and, if selfinit
 * agrees, enters the enemy in the shared list and count. Update then tries autoattack and falls
 * back to autoMove when that returns false. setDead takes the enemy out of the list and count
 * again, so the two stay paired.
 */
#include "game/enemies/LandEnemy.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/ChapterMgr.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

namespace {

Player* LivingTank() {
    Player* p = Player::self;
    return Enemy::IsAlive(p) ? p : nullptr;
}

} // namespace

void LandEnemy::OnEnable() {
    if (GameObject* w = waveEffect.get()) w->SetActive(false);
    doEnterShow = false;
    bornpoint = transform().position();
    isfaceRight = false;
    bodyCenterV3 = bornpoint + Vector3(0.f, bodyRadius, 0.f);
    curStateType = StateEnum::Stand;
    iscanshoot = true;
    isDead = false;
    isalreadydead = false;
    turnbody();
    // selfinit comes after the resets because an override may set doEnterShow, which would
    // otherwise be cleared again.
    if (!selfinit()) return;
    EnemyType = enemyType::LandEnemy;
    if (Data* d = Data::self) {
        auto& list = d->curGroundEnemyBionts;
        if (std::none_of(list.begin(), list.end(), [this](const Ref<Biont>& b) { return b.get() == this; })) {
            list.emplace_back(this);
            // The count rises only together with a new list entry, so enabling an enemy that is
            // still listed doesn't count it twice.
            d->curAttakEnemyNum += 1.f;
        }
    }
    maxHp = curHp = LevelValue(baseblood, bloodadd);
    anispeed = AnimatorSpeed();
    SetHpBar();
}

void LandEnemy::Update() {
    Player* tank = Player::self;
    // The tank drove past outside a locked fight: the enemy is gone, and counts as defeated there.
    if (LeaveWhenPassedOrWon(tank)) return;
    if (Transform* aim = shoottarpos.get())
        bodyCenterV3 = aim->position() + capsuleColliderCenterV3;
    else
        bodyCenterV3 = transform().position() + Vector3(0.f, bodyRadius, 0.f);
    updateBloodBar();
    if (doEnterShow) {
        entershowupdate();
        return;
    }
    SetCheckAnimState();
    updateBuff();
    if (isDead || curStateType == StateEnum::Dizzy) return;
    if (!autoattack()) autoMove();
}

bool LandEnemy::selfinit() {
    return true;
}

bool LandEnemy::autoattack() {
    Player* tank = LivingTank();
    if (!tank) return false;
    // Outside a locked fight a tank level with or beyond the enemy ends the step: true here also
    // keeps Update from calling autoMove.
    if (!IsLockFight() && tank->transform().position().z >= transform().position().z) return true;
    turnbody();
    if (!InReach(tank) || BeInCamera) return false;
    attackobj = tank;
    ToAttack();
    return true;
}

Player* LandEnemy::TankToMoveTo() {
    if (curStateType != StateEnum::Stand && curStateType != StateEnum::Move && curStateType != StateEnum::Attack)
        return nullptr;
    Player* tank = LivingTank();
    // The Attack state is let through above so that an enemy whose tank dies during an attack
    // returns to Stand here.
    if (!tank && curStateType != StateEnum::Stand) SetState(StateEnum::Stand);
    return tank;
}

void LandEnemy::autoMove() {
    Player* tank = TankToMoveTo();
    if (!tank) return;
    const CapsuleCollider* mine = GetCapsuleCollider();
    const CapsuleCollider* theirs = tank->GetCapsuleCollider();
    const float radii = (mine ? mine->radius : 0.f) + (theirs ? theirs->radius : 0.f);
    // With canAttackDis 10 and radii of 1 and 2, walking starts once the tank is more than 13
    // units away along Z.
    const bool far = transform().position().z > tank->transform().position().z + canAttackDis + radii;
    if ((far || isoutofview(tank)) && curStateType != StateEnum::Attack) {
        turnbody();
        WalkTowards(tank);
    }
}

// An override must clear doEnterShow when its show is over, since Update goes no further than this
// call while the flag is set.
void LandEnemy::entershowupdate() {}

void LandEnemy::setDead() {
    if (isDead) return;
    // Set first, so a repeated call can't lower the enemy count or pay coins a second time.
    isDead = true;
    if (GameObject* bar = MyHPTF.get()) Pool::SetRecycleOrDestroy(bar);
    // The bar has gone back to the pool or been destroyed, so both references to it are dropped.
    MyHPTF = nullptr;
    bh = nullptr;
    if (Transform* sh = shadowTF.get()) sh->gameObject().SetActive(false);
    Data* d = Data::self;
    if (d) d->curAttakEnemyNum -= 1.f;
    LeaveLiveLists();
    SetState(StateEnum::Dead);
    SetSpawnCoin();
    if (ChapterMgr::self) ChapterMgr::self->SetEnemyComboNum();
    if (d) d->endLessAttackEnemy += 1;
}

void LandEnemy::doAttack() {}

void LandEnemy::turnbody() {
    Player* tank = Player::self;
    if (!IsLockFight() || !tank) return;
    TurnTowards(tank);
    if (tank->transform().position().z - transform().position().z <= 0.f) isfaceRight = false;
}
