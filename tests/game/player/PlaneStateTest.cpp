#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/Tool.h"
#include "game/level/ChapterMgr.h"
#include "tests/game/player/PlaneFixture.h"

#include <cmath>
#include <vector>

using namespace eng;

namespace {

using S = FollowC::StateEnum;

class PlaneStateTest : public PlaneFixture {};

// Entering the level: the plane waits over the tank at its height and distance while its body glides in from
// behind; then it stands, speaks the level's first line once, and the tank's own line starts play.
TEST_F(PlaneStateTest, ThePlaneGlidesInOverTheTankThenStandsAndSpeaksTheFirstLineOnce) {
    beforeLevel = [] {
        Data::SavePlayer& rec = Data::self->_saveFollowC[0];
        Data::self->curFollowCI = 0;
        rec.level = 1;
        rec.MaxHp = 300;
        rec.Hp = 0;
    };
    Enter();
    HideLevelTargets();
    FollowC* p = plane();
    ASSERT_NE(p, nullptr);
    const Vector3 t = tank()->transform().position();
    EXPECT_EQ(p->transform().position(),
              t + Vector3(0.f, static_cast<float>(p->standhighval), static_cast<float>(p->distanceWithHero)));
    EXPECT_EQ(p->curStateType, S::Move);
    EXPECT_TRUE(p->isstandby);
    EXPECT_FLOAT_EQ(p->jishenTF->localPosition().z, p->enterposZ);
    // A broken plane starts with a tenth of its durability.
    EXPECT_EQ(p->curHp, 30);
    EXPECT_EQ(p->maxHp, 300);

    const int lines = ChapterMgr::self->dialoguesShown;
    w.RunFor(0.5f);
    const float z = p->jishenTF->localPosition().z;
    EXPECT_GT(z, p->enterposZ);
    EXPECT_LT(z, 0.f);
    ASSERT_TRUE(w.RunUntil([&] { return p->isenteralready; }, 600));
    EXPECT_FLOAT_EQ(p->jishenTF->localPosition().z, 0.f);
    EXPECT_FALSE(p->isstandby);
    EXPECT_EQ(p->curStateType, S::Stand);
    EXPECT_TRUE(Bool("isstand"));
    EXPECT_FALSE(p->myAnimator->GetBool("ismoving")) << "the entry's parameter is cleared";
    EXPECT_EQ(ChapterMgr::self->dialoguesShown, lines + 1);
    StartPlay();
    EXPECT_TRUE(ChapterMgr::self->GameStart);
    w.RunFor(2.f);
    EXPECT_EQ(ChapterMgr::self->dialoguesShown, lines + 2) << "the plane's line, then the tank's; no second plane line";
}

// The guard of the state machine, case by case: the one-way states only lead to later states, the section's
// locked states are left only past the guard, and Attack is refused while hurt.
TEST_F(PlaneStateTest, TheGuardLetsOneWayStatesOnlyMoveOnAndKeepsTheLockedStates) {
    EnterWithPlane(0);
    FollowC* p = plane();
    struct Case {
        S from, to;
        bool allowed;
    };
    const Case cases[] = {
        {S::Stand, S::Move, true},
        {S::Attack, S::Stand, true},
        {S::Hurt, S::Stand, true},
        {S::SpecialStand, S::Stand, false},
        {S::SpecialStand, S::SpecialFly, true},
        {S::SpecialHurt, S::Attack, false},
        {S::SpecialFly, S::Dead, true},
        {S::Dead, S::FlyShoot_Fly, false},
        {S::FlyShoot_Ready, S::FlyShoot_Attack, false},
        {S::FlyShoot_Fly, S::FlyShoot_Idle, false},
        {S::FlyShoot_In, S::Stand, false},
        {S::FlyShoot_Idle, S::FlyShoot_Ready, true},
        {S::FlyShoot_Attack, S::FlyShoot_Hurt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from) * 100 + static_cast<int>(c.to));
        p->SetAnimParam(c.from);
        p->SetState(c.to);
        EXPECT_EQ(p->curStateType, c.allowed ? c.to : c.from);
    }
    // Past the guard the locked states are left.
    p->SetAnimParam(S::FlyShoot_Ready);
    p->SetAnimParam(S::FlyShoot_Idle);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Idle);
    EXPECT_EQ(StateCode(), 5);
    p->SetAnimParam(S::Dead);
    p->EtoSetState(S::Stand);
    EXPECT_EQ(p->curStateType, S::Dead) << "nothing but the revival leaves Dead";
}

TEST_F(PlaneStateTest, AttackIsRefusedWhileHurtAndSkillKeepsThePreviousParameter) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->SetAnimParam(S::Hurt);
    const float stand = p->laststandtime;
    p->SetAnimParam(S::Attack);
    EXPECT_EQ(p->curStateType, S::Hurt);
    EXPECT_TRUE(Bool("ishurting"));
    EXPECT_FALSE(Bool("isattacking"));
    EXPECT_EQ(p->laststandtime, stand);

    p->SetAnimParam(S::Move);
    EXPECT_NE(p->lastflytime, -1.f);
    p->SetAnimParam(S::Skill);
    EXPECT_EQ(p->curStateType, S::Skill);
    EXPECT_TRUE(Bool("ismoving")) << "Skill has no parameter of its own";
    EXPECT_EQ(p->lastflytime, -1.f);

    // The fly-shooting states share one int; leaving one clears it.
    p->SetAnimParam(S::FlyShoot_Attack);
    EXPECT_EQ(StateCode(), 4);
    p->SetAnimParam(S::Stand);
    EXPECT_EQ(StateCode(), 0);
    EXPECT_TRUE(Bool("isstand"));
}

// The idle flourishes come back to standing through the poll when their clips end.
TEST_F(PlaneStateTest, StandingLongEnoughPlaysTheIdleFlourishAndReturnsToStand) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->spestandtime = 1.f;
    p->SetAnimParam(S::Stand);
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::SpecialStand; }, 120));
    EXPECT_TRUE(Bool("isspecialstand"));
    ASSERT_TRUE(RunClip("Specialstand"));
    EXPECT_EQ(p->curStateType, S::Stand);
}

// Driving right, the plane keeps over and ahead of the tank at its height and never falls farther behind than its
// catch-up gap; driving left, it waits until the gap reaches that distance and then flies back.
TEST_F(PlaneStateTest, ThePlaneFollowsTheTankAtItsHeightAndCatchesUpWhenLeftBehind) {
    EnterWithPlane(0);
    FollowC* p = plane();
    float worst = 0.f;
    for (int i = 0; i < 240; ++i) {
        tank()->SetControlMove(true, true);
        w.Step();
        const Vector3 t = tank()->transform().position();
        const Vector3 q = p->transform().position();
        EXPECT_NEAR(q.y, t.y + static_cast<float>(p->standhighval), 1e-3f);
        // Shots at the plane aim at its body centre, which moves with it.
        EXPECT_LT(Vector3::Distance(p->GetShootTarPos(), q), 0.2f);
        worst = std::fmax(worst, std::fabs(q.z - t.z));
    }
    EXPECT_LE(worst, p->lockscenedis + 1.f);
    EXPECT_GT(tank()->transform().position().z, 10.f);

    // The tank turns back: the plane stays put at first.
    tank()->SetControlMove(true, false);
    w.Step();
    const float held = p->transform().position().z;
    w.Step(10);
    EXPECT_NEAR(p->transform().position().z, held, 0.5f);
    bool backed = false;
    for (int i = 0; i < 300 && !backed; ++i) {
        tank()->SetControlMove(true, false);
        w.Step();
        backed = p->curStateType == S::MoveBack;
    }
    ASSERT_TRUE(backed);
    EXPECT_GE(std::fabs(p->transform().position().z - tank()->transform().position().z), p->lockscenedis - 1.f);
    for (int i = 0; i < 120; ++i) {
        tank()->SetControlMove(true, false);
        w.Step();
    }
    EXPECT_LE(std::fabs(p->transform().position().z - tank()->transform().position().z), p->lockscenedis);
    tank()->SetControlMove(false, false);
}

// The target search: the nearest sky enemy first (ties to the earlier one), then the nearest ground enemy; it
// changes targets when a nearer one comes; and approaches one beyond reach.
TEST_F(PlaneStateTest, TheSearchTakesTheNearestSkyThenGroundTargetAndChangesTargets) {
    EnterWithPlane(0);
    FollowC* p = plane();
    const float pz = p->transform().position().z;
    Enemy* g = AddGround("G", pz + 6.f);
    w.Step();
    EXPECT_EQ(p->existShootBiont.get(), g);
    Enemy* a = AddSky("SkyA", pz + 9.f, 7.f);
    Enemy* b = AddSky("SkyB", pz - 9.f, 7.f);
    (void)b;
    w.Step();
    EXPECT_EQ(p->existShootBiont.get(), a) << "sky before ground; the earlier of two at the same distance";
    EXPECT_EQ(p->curStateType, S::Attack);
    Enemy* c = AddSky("SkyC", p->transform().position().z + 4.f, 7.f);
    w.Step();
    EXPECT_EQ(p->existShootBiont.get(), c);
    // Sky targets gone: back to the ground one; an invincible target is not attacked.
    data->curSkyEnemyBionts.clear();
    g->BeInvincible = true;
    p->SetAnimParam(S::Stand);
    w.Step();
    EXPECT_EQ(p->existShootBiont.get(), g);
    EXPECT_NE(p->curStateType, S::Attack);
    g->BeInvincible = false;

    // A target found but beyond attack reach is approached.
    g->transform().SetPosition(Vector3(0.f, 0.f, p->transform().position().z + p->canAattackdis + 4.f));
    p->SetAnimParam(S::Stand);
    const float before = p->transform().position().z;
    w.Step(10);
    EXPECT_GT(p->transform().position().z, before);
    EXPECT_EQ(p->curStateType, S::Move);
}

// A dead enemy still on a list is no target, however near.
TEST_F(PlaneStateTest, TheSearchSkipsDeadEntriesOfTheLists) {
    EnterWithPlane(0);
    FollowC* p = plane();
    const float pz = p->transform().position().z;
    Enemy* dead = AddSky("Dead", pz + 3.f, 7.f);
    Enemy* live = AddSky("Live", pz + 10.f, 7.f);
    dead->isDead = true;
    w.Step();
    EXPECT_EQ(p->existShootBiont.get(), live);
}

TEST_F(PlaneStateTest, AGroundTargetBehindTheMuzzleSendsThePlaneBackAndTheFarthestBehindIsTheFallback) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->distoboss = p->canAattackdis;
    const float pz = p->transform().position().z;
    Enemy* behind = AddGround("Behind", pz - 2.f);
    w.Step();
    EXPECT_EQ(p->existShootBiont.get(), behind);
    EXPECT_TRUE(p->ismoveback);
    EXPECT_NE(p->curStateType, S::Attack);
    data->curGroundEnemyBionts.clear();
    w.Step(5);

    // Only enemies beyond the search distance: the farthest of those behind is taken and approached.
    p->ismoveback = p->isneedtolockscene = false;
    const float z = p->transform().position().z;
    AddGround("FarAhead", z + p->foundmonsterdis + 5.f);
    AddGround("FarBehind", z - p->foundmonsterdis - 2.f);
    Enemy* farthest = AddGround("FarthestBehind", z - p->foundmonsterdis - 4.f);
    p->SetAnimParam(S::Stand);
    w.Step();
    EXPECT_EQ(p->existShootBiont.get(), farthest);
    EXPECT_LT(p->transform().position().z, z);
}

// Too close to a boss, the plane backs off while it attacks; an ordinary enemy at the same place is attacked from
// where the plane is.
TEST_F(PlaneStateTest, ThePlaneKeepsItsDistanceFromABoss) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->distoboss = 12.f;
    p->canAattackdis = 14.f;
    const float pz = p->transform().position().z;
    Enemy* e = AddGround("Near", pz + 3.f);
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        e->isBoss = boss;
        p->transform().SetPosition(Vector3(p->transform().position().x, p->transform().position().y, pz));
        w.Step(10);
        EXPECT_EQ(p->existShootBiont.get(), e);
        if (boss)
            EXPECT_LT(p->transform().position().z, pz - 0.5f);
        else
            EXPECT_NEAR(p->transform().position().z, pz, 1e-3f);
    }
}

// The saved durability sets the plane's HP at every set-up; a broken plane starts with a tenth of its maximum,
// truncated, and even at 0 HP is not dead until it is hit.
TEST_F(PlaneStateTest, SetUpTakesTheSavedDurabilityOrATenthOfTheMaximumWhenBroken) {
    EnterWithPlane(0);
    FollowC* p = plane();
    Data::SavePlayer& rec = data->_saveFollowC[0];
    struct Case {
        int hp, max, want;
    };
    for (const Case& c : {Case{120, 300, 120}, Case{0, 15, 1}, Case{0, 9, 0}, Case{-5, 300, 30}}) {
        SCOPED_TRACE(c.max);
        rec.Hp = c.hp;
        rec.MaxHp = c.max;
        p->doonenable();
        EXPECT_EQ(p->curHp, c.want);
        EXPECT_EQ(p->maxHp, c.max);
        EXPECT_FALSE(p->isDead);
        EXPECT_EQ(p->level, rec.level);
    }
}

// In a locked arena fight the plane turns to face a target behind it and flies at it along its own forward axis;
// outside one it always faces right.
TEST_F(PlaneStateTest, InALockedArenaFightThePlaneTurnsToATargetBehindIt) {
    EnterWithPlane(0);
    FollowC* p = plane();
    data->isAttackMode = true;
    ChapterMgr::self->CurEnemyCreatType = EnemyCreatType::Lock;
    const float pz = p->transform().position().z;
    AddSky("Behind", pz - p->canAattackdis - 4.f, 7.f);
    w.Step();
    EXPECT_TRUE(p->istoLeft);
    EXPECT_FLOAT_EQ(p->transform().localScale().x, -1.f);
    EXPECT_NEAR(p->transform().forward().z, -1.f, 1e-3f);
    const float before = p->transform().position().z;
    w.Step(10);
    EXPECT_LT(p->transform().position().z, before) << "toward the target behind";
    // The fight is over: facing right again.
    data->isAttackMode = false;
    ChapterMgr::self->CurEnemyCreatType = EnemyCreatType::Freedom;
    w.Step();
    EXPECT_FALSE(p->istoLeft);
    EXPECT_EQ(p->transform().localScale(), Vector3::one());
    EXPECT_NEAR(p->transform().forward().z, 1.f, 1e-3f);
}

// Standing at its distance while the tank drives on, the plane does its take-off flourish, at most every 2 s.
TEST_F(PlaneStateTest, TheTakeOffFlourishComesAtItsDistanceAndAtMostEveryTwoSeconds) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->speflytime = p->spestandtime = 1000.f;
    std::vector<float> flights;
    for (int i = 0; i < 60 * 8; ++i) {
        // The tank creeps on; the plane waits at its distance and stands.
        tank()->isMove = true;
        tank()->isMoveRight = true;
        p->SetAnimParam(p->curStateType == S::ToFly ? S::ToFly : S::Stand);
        Vector3 q = p->transform().position();
        q.z = tank()->transform().position().z + static_cast<float>(p->distanceWithHero);
        p->transform().SetPosition(q);
        const S before = p->curStateType;
        w.Step();
        if (before != S::ToFly && p->curStateType == S::ToFly) flights.push_back(Tool::time);
    }
    tank()->isMove = false;
    ASSERT_GE(flights.size(), 2u);
    for (size_t i = 1; i < flights.size(); ++i)
        EXPECT_GT(flights[i] - flights[i - 1], 2.f);
}

// The boss distance is kept within the attack reach when the plane is set up.
TEST_F(PlaneStateTest, TheBossDistanceIsClampedToTheAttackReachAtSetUp) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->canAattackdis = 20.f;
    for (auto [given, kept] : {std::pair{5.f, 20.f}, {30.f, 20.f}, {8.f, 20.f}, {12.f, 12.f}}) {
        p->distoboss = given;
        p->doonenable();
        EXPECT_FLOAT_EQ(p->distoboss, kept) << given;
    }
}

} // namespace
