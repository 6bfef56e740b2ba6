/*
 * Moves the tank and places enemies around it in a running level, then checks its motion, its
 * choice of targets and the aim of its turret. SetUp starts play without targets, so a test sees
 * only the enemies it adds itself. Movement is read straight after SetControlMove, but target
 * picks need attack mode on and a w.Step() before they can be read. The tank reads flags and door
 * positions from the shared data, CameraMgr and ChapterMgr objects, so these are set before the
 * call they affect.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "game/core/Tool.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Monster3.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "tests/game/player/LevelFixture.h"

#include <cmath>

using namespace eng;

using S = Player::StateEnum;

class PlayerControlTest : public LevelFixture {
protected:
    void SetUp() override { StartPlayWithoutTargets(); }
    // The tank's z after one frame of the given stick input, from z.
    float MoveOnce(bool right, float fromZ) {
        Vector3 p = tank()->transform().position();
        p.z = fromZ;
        tank()->transform().SetPosition(p);
        // No frame is stepped here: the call itself shifts the tank, by its speed times one
        // deltaTime.
        tank()->SetControlMove(true, right);
        return tank()->transform().position().z;
    }
};

TEST_F(PlayerControlTest, TheStickRunsOrWalksAndTurnsTheTankOnlyInALockedArena) {
    Player* p = tank();
    const float dt = Tool::deltaTime;
    struct Case {
        const char* what;
        bool lock, attack, right;
        float speed;
        bool facesRight;
    };
    // The order matters for facing: the fourth case turns the tank left, so the fifth can show it
    // turning back.
    const Case cases[] = {
        {"right, running", false, false, true, p->RunSpeed, true},
        {"left backs up facing right", false, false, false, -p->RunSpeed, true},
        {"left while attacking walks", false, true, false, -p->WalkSpeed, true},
        {"locked arena turns left", true, false, false, -p->RunSpeed, false},
        {"locked arena turns back", true, true, true, p->WalkSpeed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->isAttackMode = c.lock;
        ChapterMgr::self->CurEnemyCreatType = c.lock ? EnemyCreatType::Lock : EnemyCreatType::Freedom;
        // Written directly rather than through SetState, so neither the state guard nor an earlier
        // case can get in the way.
        p->curStateType = c.attack ? S::Attack : S::Move;
        const float z = MoveOnce(c.right, 20.f);
        EXPECT_NEAR(z - 20.f, c.speed * dt, 1e-4f);
        EXPECT_EQ(p->isLookRight, c.facesRight);
        EXPECT_EQ(p->isRun, !c.attack);
        // The size is 2 for running and 1 for walking. The sign is negative only when backing up
        // outside a locked arena: left while attacking gives -1, while running left in the arena
        // gives +2 because the tank has turned.
        EXPECT_FLOAT_EQ(p->myAnimator->GetFloat("Forward"),
                        (c.lock ? 1.f : (c.right ? 1.f : -1.f)) * (c.attack ? 1.f : 2.f));
    }
    // Only Move and Attack take the stick.
    data->isAttackMode = false;
    p->curStateType = S::Stun;
    // Cleared by hand, because the cases above went through the same call and may have left it
    // set.
    p->isMove = false;
    p->SetControlMove(true, true);
    EXPECT_FALSE(p->isMove);
}

TEST_F(PlayerControlTest, AnEnemyAheadAndTheDoorsStopTheTank) {
    Player* p = tank();
    const float dt = Tool::deltaTime;
    CameraMgr::self->CurDoorEPos.z = 100.f;
    ASSERT_FLOAT_EQ(p->myTFWidth, 1.6f);
    // 100 is not greater than 98.4 + 1.6: no move; a little further back it moves.
    EXPECT_FLOAT_EQ(MoveOnce(true, 98.4f), 98.4f);
    EXPECT_GT(MoveOnce(true, 98.3f), 98.3f);
    CameraMgr::self->CurDoorSPos.z = 0.f;
    // The other door works the same way: 1.6 - 1.6 = 0 just reaches it, and touching already
    // counts as blocked.
    EXPECT_FLOAT_EQ(MoveOnce(false, 1.6f), 1.6f);

    // An enemy whose body touches the tank's blocks the way right, not the way back.
    Enemy* e = AddTarget("block", 32.f, 100);
    // One frame in attack mode lets the tank pick the enemy; the mode then goes off so the moves
    // below follow the unlocked rules.
    data->isAttackMode = true;
    p->transform().SetPosition(Vector3(0.f, p->transform().position().y, 30.f));
    w.Step();
    data->isAttackMode = false;
    ASSERT_EQ(p->autoAttackBiont.get(), e);
    // Kept in step by hand with the z passed to MoveOnce, since no frame runs in between.
    p->bodyCenterV3.z = 30.f;
    EXPECT_FLOAT_EQ(MoveOnce(true, 30.f), 30.f);
    EXPECT_NEAR(MoveOnce(false, 30.f), 30.f - p->RunSpeed * dt, 1e-4f);
}

TEST_F(PlayerControlTest, TheTankPicksTheNearestEnemyAheadAndAttacksOnlyOneItMayHurt) {
    Player* p = tank();
    p->transform().SetPosition(Vector3(0.f, p->transform().position().y, 10.f));
    Enemy* shielded = AddTarget("shielded", 14.f, 100);
    shielded->BeInvincible = true;
    Enemy* open = AddTarget("open", 18.f, 100);
    AddTarget("behind", 5.f, 100);
    data->isAttackMode = true;
    w.Step();
    // The shielded enemy is 4 away and the open one 8, so the two picks differ. The one behind is
    // only 5 away and would beat the open one if direction were ignored.
    EXPECT_EQ(p->autoAttackBiont.get(), shielded);
    EXPECT_EQ(p->AutoAttackEnemy.get(), open);
    // A dashing Monster3 is a target even while invincible.
    GameObject* m3 = w.Create("m3");
    m3->SetLayer(LayerMask::NameToLayer("Enemy"));
    m3->transform().SetPosition(Vector3(0.f, 0.f, 12.f));
    auto* dash = m3->AddComponent<Monster3>();
    dash->curHp = 100;
    dash->BeInvincible = true;
    ListOnce(dash);
    w.Step();
    EXPECT_EQ(p->AutoAttackEnemy.get(), dash);

    // Sky pick: the nearer of two sky enemies ahead, whatever their order in the list.
    Enemy* far = AddTarget("skyFar", 20.f, 100);
    Enemy* near = AddTarget("skyNear", 15.f, 100);
    // The farther one comes first, so taking the first entry ahead instead of comparing distances
    // would fail.
    data->curSkyEnemyBionts = {Ref<Biont>(far), Ref<Biont>(near)};
    w.Step();
    EXPECT_EQ(p->minDistanceSkyBiont.get(), near);
}

TEST_F(PlayerControlTest, TheTurretAimsAtATargetAheadAndEasesBackFromOneBehind) {
    Player* p = tank();
    p->transform().SetPosition(Vector3(0.f, p->transform().position().y, 10.f));
    Enemy* high = AddTarget("high", 16.f, 100000);
    GameObject* aim = w.Create("aim", &high->transform());
    aim->transform().SetLocalPosition(Vector3(0.f, 6.f, 0.f));
    // The aim point sits 6 above the enemy's origin and 6 ahead of the tank, so the barrel has to
    // pitch clearly upwards.
    high->shoottarpos = &aim->transform();
    data->isAttackMode = true;
    Input::Feed().TouchDown(1, HudPoint("NomalPanel/AttackBtn"));
    w.RunFor(1.f);
    ASSERT_EQ(p->curStateType, S::Attack);
    const Vector3 fwd = p->GunTF->forward();
    EXPECT_GT(fwd.y, 0.3f);
    EXPECT_GT(fwd.z, 0.f);
    // Behind the turret: the tank faces right and the target stands at a smaller z.
    high->transform().SetPosition(Vector3(0.f, 0.f, 11.f));
    p->transform().SetPosition(Vector3(0.f, p->transform().position().y, 14.f));
    // Assigned by hand, because the tank's own search picks only enemies ahead.
    p->AutoAttackEnemy = high;
    data->isAttackMode = false;
    w.RunFor(1.f);
    // The local rotation leaves out the tank's own heading. A z above 0.999 means the gun is
    // within about 2.6 degrees of its rest direction.
    EXPECT_GT((p->GunTF->localRotation() * Vector3::forward()).z, 0.999f);
}
