#include "engine/animation/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/AttackObjectLife.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/WeatherMgr.h"
#include "game/player/FollowC.h"
#include "tests/game/enemies/BossFixture.h"
#include "tests/support/PanelEventRecorder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

bool Live(const Ref<Transform>& t) {
    return t && t->gameObject().activeSelf();
}

int LitSigns(const Boss0_1& b, int entry) {
    int n = 0;
    for (const Ref<Transform>& s : b.BossLoopAttack[static_cast<size_t>(entry)].LightSign)
        n += Live(s) ? 1 : 0;
    return n;
}

bool OnGroundList(const Biont* b) {
    const auto& l = Data::self->curGroundEnemyBionts;
    return std::any_of(l.begin(), l.end(), [b](const Ref<Biont>& r) { return r.get() == b; });
}

} // namespace

class BossRobotTest : public BossFixture {
protected:
    // The robot tank placed by a room, its show played, every attack object switching itself off after a short
    // time, and the tank standing it all.
    Boss0_1* ReadyRobot(bool singleShots) {
        Boss0_1* robot = SpawnRobot();
        if (!robot) return nullptr;
        tank()->maxHp = tank()->curHp = 1000000;
        if (singleShots) {
            for (auto& e : robot->BossLoopAttack) {
                e.attackNumAndTm = {false, 1, 0.f, 0.f};
                e.attackTypeIntervalTm = 0.4f;
            }
            GameObject& first = robot->BossAttackTFs[0]->gameObject();
            if (!first.GetComponent<AttackObjectLife>()) first.AddComponent<AttackObjectLife>()->lifeTime = 0.3f;
        }
        robot->LoopAttackIntervalTm = 0.6f;
        EXPECT_TRUE(RunUntilHittable(robot));
        return robot;
    }

    // The attack indices fired over `seconds`, and how often the logger cheered as each started.
    std::vector<int> Fired(Boss0_1* robot, float seconds, std::vector<int>* cheers = nullptr,
                           const std::function<void(int)>& onFire = nullptr) {
        std::vector<int> out;
        auto prev = robot->curStateEnum;
        float happyT = 10.f;
        for (int f = 0; f < static_cast<int>(seconds * 60.f); ++f) {
            w.Step();
            if (robot->curStateEnum == Boss0_1::StateEnum::Attack && prev != Boss0_1::StateEnum::Attack) {
                out.push_back(robot->curAttackI);
                if (onFire) onFire(robot->curAttackI);
            }
            prev = robot->curStateEnum;
            const AnimatorStateInfo v = robot->VostrelAnimator->GetCurrentAnimatorStateInfo(0);
            if (cheers && v.IsName("Happy") && v.normalizedTime < happyT)
                cheers->push_back(out.empty() ? -1 : out.back());
            happyT = v.IsName("Happy") ? v.normalizedTime : 10.f;
        }
        return out;
    }
};

// Placed by a room, the robot tank plays its show under its own camera framing, not hittable and with the action
// held, and does not count itself; the show's end gives the action back and shuts the camera around it.
TEST_F(BossRobotTest, TheShowHoldsTheActionAndItsEndOpensTheFight) {
    Boss0_1* robot = SpawnRobot();
    ASSERT_NE(robot, nullptr);
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f) << "only the placer's count";
    EXPECT_TRUE(OnGroundList(robot));
    EXPECT_FLOAT_EQ(robot->myTFWidth, 7.f);
    EXPECT_EQ(robot->curStateEnum, Boss0_1::StateEnum::ShowRobot);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_TRUE(FollowC::self->isstandby);
    EXPECT_TRUE(gauge()->gameObject().activeSelf());
    EXPECT_EQ(gauge()->maxHp, robot->CurChapterBossHpOfOne);
    EXPECT_GT(robot->CurChapterBossHpOfOne, 0);
    EXPECT_FLOAT_EQ(CameraMgr::self->savedeepth, robot->CameraSetDeepth);
    const int full = robot->curHp;
    w.RunFor(1.f);
    Hit(robot, 100);
    EXPECT_EQ(robot->curHp, full);
    EXPECT_EQ(LitSigns(*robot, 0), 0) << "no warning before the fight";

    const int ready = AudioRecorder::Get()->Count("B_Robot_Ready");
    ASSERT_TRUE(RunUntilHittable(robot));
    EXPECT_EQ(robot->curStateEnum, Boss0_1::StateEnum::Idle);
    EXPECT_EQ(VostrelState(robot->VostrelAnimator), "Start");
    EXPECT_EQ(AudioRecorder::Get()->Count("B_Robot_Ready"), ready + 1);
    EXPECT_FALSE(tank()->IsDisControl);
    EXPECT_FALSE(data->beBtnDisable);
    EXPECT_FALSE(FollowC::self->isstandby);
    EXPECT_NEAR(CameraMgr::self->CurDoorEPos.z, robot->transform().position().z + 10.f, 0.01f);
    Hit(robot, 100);
    EXPECT_EQ(robot->curHp, full - 100);
}

namespace {

struct CycleCase {
    const char* name;
    bool deadFromStart, diesBeforeAttack1;
    std::vector<int> order;
    // The attack that had just fired at each cheer of the logger.
    std::vector<int> cheersAfter;
};

} // namespace

class BossRobotCycleTest : public BossRobotTest, public testing::WithParamInterface<CycleCase> {};

// The order of the attacks with the companion plane alive, dead from the start, or dying while the boss waits for
// attack 1: a dead plane turns attacks 0 and 1 into 2 and 3 from the next choice on (never the attack already
// chosen), and the logger cheers at each return to the start of the cycle.
TEST_P(BossRobotCycleTest, TheCycleSkipsToTheHeavyAttacksOnceThePlaneIsDead) {
    const CycleCase& c = GetParam();
    Boss0_1* robot = ReadyRobot(true);
    ASSERT_NE(robot, nullptr);
    FollowC* plane = FollowC::self;
    ASSERT_NE(plane, nullptr);
    plane->isDead = c.deadFromStart;
    std::vector<int> cheers;
    auto onFire = [&](int i) {
        if (c.diesBeforeAttack1 && i == 0) plane->isDead = true;
    };
    std::vector<int> fired = Fired(robot, 40.f, &cheers, onFire);
    ASSERT_GE(fired.size(), c.order.size());
    fired.resize(c.order.size());
    EXPECT_EQ(fired, c.order);
    ASSERT_GE(cheers.size(), c.cheersAfter.size());
    cheers.resize(c.cheersAfter.size());
    EXPECT_EQ(cheers, c.cheersAfter);
}

INSTANTIATE_TEST_SUITE_P(PlaneStates, BossRobotCycleTest,
                         testing::Values(CycleCase{"Alive", false, false, {0, 1, 2, 3, 0, 1, 2, 3}, {3, 3}},
                                         CycleCase{"DeadFromTheStart", true, false, {0, 3, 2, 3, 2, 3}, {3, 3, 3}},
                                         CycleCase{"DiesBeforeAttack1", false, true, {0, 1, 2, 3, 2, 3}, {1, 3, 3}}),
                         [](const testing::TestParamInfo<CycleCase>& i) { return std::string(i.param.name); });

// While the boss waits for an attack its warning signs are lit, each sign of the big missile with its warning
// sound; the signs go out as the attack fires, and the big missile leaves the body while attack 3 flies.
TEST_F(BossRobotTest, WarningSignsLightDuringEachWaitAndTheBigMissileLeavesTheBody) {
    Boss0_1* robot = ReadyRobot(true);
    ASSERT_NE(robot, nullptr);
    for (auto& e : robot->BossLoopAttack)
        e.attackTypeIntervalTm = 1.f;
    const int tips = AudioRecorder::Get()->Count("B_BigDaoDan_Tip");
    bool bigGoneIn3 = true, bigShownElse = true, signsOffWhileAttacking = true;
    std::vector<int> litDuringWait(4, 0);
    bool attacking = false;
    for (int f = 0; f < 60 * 8; ++f) {
        w.Step();
        const int mode = robot->curAttackMode;
        const bool wasAttacking = attacking;
        attacking = robot->curStateEnum == Boss0_1::StateEnum::Attack;
        if (attacking) {
            // The scheduler puts the signs out in the frame after the one that fired.
            if (wasAttacking)
                for (int i = 0; i < 4; ++i)
                    signsOffWhileAttacking = signsOffWhileAttacking && LitSigns(*robot, i) == 0;
            if (robot->curAttackI == 3) bigGoneIn3 = bigGoneIn3 && !Live(robot->BigDaoDanTF);
        } else {
            litDuringWait[static_cast<size_t>(mode)] =
                std::max(litDuringWait[static_cast<size_t>(mode)], LitSigns(*robot, mode));
            bigShownElse = bigShownElse && Live(robot->BigDaoDanTF);
        }
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(litDuringWait[static_cast<size_t>(i)],
                  static_cast<int>(robot->BossLoopAttack[static_cast<size_t>(i)].LightSign.size()))
            << "entry " << i;
    EXPECT_TRUE(signsOffWhileAttacking);
    EXPECT_TRUE(bigGoneIn3);
    EXPECT_TRUE(bigShownElse);
    const int bigSigns = static_cast<int>(robot->BossLoopAttack[3].LightSign.size());
    EXPECT_EQ(AudioRecorder::Get()->Count("B_BigDaoDan_Tip") - tips, bigSigns) << "one warning per sign, one wait";
}

// A lasting entry keeps its object live for its time and switches it off itself; a single shot whose object never
// switches itself off holds the boss in that attack.
TEST_F(BossRobotTest, ALastingAttackEndsOnItsClockAndAStuckShotHoldsTheBoss) {
    Boss0_1* robot = ReadyRobot(false);
    ASSERT_NE(robot, nullptr);
    ASSERT_TRUE(robot->BossLoopAttack[0].attackNumAndTm.isContinueAttack);
    const float lasting = robot->BossLoopAttack[0].attackNumAndTm.attackContinueTm;
    ASSERT_TRUE(w.RunUntil([&] { return Live(robot->BossAttackTFs[0]); }, 600));
    const float on = Time::time();
    ASSERT_TRUE(w.RunUntil([&] { return !Live(robot->BossAttackTFs[0]); }, 600));
    EXPECT_NEAR(Time::time() - on, lasting, 0.06f);
    EXPECT_EQ(robot->curStateEnum, Boss0_1::StateEnum::Idle);

    // Attack 1's object loses its clock: nothing ends that attack.
    robot->BossAttackTFs[1]->GetComponent<AttackObjectLife>()->lifeTime = 1000.f;
    ASSERT_TRUE(w.RunUntil([&] { return Live(robot->BossAttackTFs[1]); }, 600));
    w.RunFor(5.f);
    EXPECT_EQ(robot->curStateEnum, Boss0_1::StateEnum::Attack);
    EXPECT_EQ(robot->curAttackI, 1);
}

// Its health spent, the robot waits a second while the logger rages (hits ignored, the cycle still running), then
// dies: attacks off, a line of the logger's defeat, the weather put back, the death effects with the body gone at
// the last one, and the fight ends for every enemy and for the room.
TEST_F(BossRobotTest, TheDelayedDeathEndsTheFightForEveryone) {
    Boss0_1* robot = ReadyRobot(false);
    ASSERT_NE(robot, nullptr);
    LandEnemy* other = SpawnLand(5.f);
    SkyEnemy* flyer = SpawnSky(8.f);
    ASSERT_TRUE(other && flyer);
    ASSERT_TRUE(w.RunUntil([&] { return Live(robot->BossAttackTFs[0]); }, 600));
    WeatherMgr* weather = WeatherMgr::self;
    ASSERT_NE(weather, nullptr);
    weather->isFog = weather->isSky = true;
    const int defeated = data->endLessAttackEnemy;
    const int lines = AudioRecorder::Get()->Count("B_Vostrel_Fail0") + AudioRecorder::Get()->Count("B_Vostrel_Fail1");

    Hit(robot, robot->curHp + 10);
    EXPECT_EQ(VostrelState(robot->VostrelAnimator), "Angry");
    EXPECT_FALSE(robot->isDead);
    const int spent = robot->curHp;
    w.RunFor(0.5f);
    Hit(robot, 50);
    EXPECT_EQ(robot->curHp, spent) << "hits after the health ran out are ignored";
    EXPECT_FALSE(robot->isDead);
    w.RunFor(0.52f);
    ASSERT_TRUE(robot->isDead) << "dead one second after the last hit";
    for (const Ref<Transform>& a : robot->BossAttackTFs)
        EXPECT_FALSE(Live(a));
    EXPECT_EQ(AudioRecorder::Get()->Count("B_Vostrel_Fail0") + AudioRecorder::Get()->Count("B_Vostrel_Fail1"),
              lines + 1);
    EXPECT_FALSE(weather->isFog) << "the fog goes back";
    EXPECT_FALSE(weather->isSky) << "the sky goes back";
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f) << "the count holds through the death effects";

    float chain = 0.f;
    for (const auto& d : robot->_Dead)
        chain += d.EffectCD;
    const float lastWait = robot->_Dead.back().EffectCD;
    w.RunFor(chain - lastWait + 0.05f);
    EXPECT_FALSE(Live(robot->MyBodyTF)) << "the body goes with the last effect";
    EXPECT_TRUE(robot->gameObject().activeSelf());
    w.RunFor(lastWait);
    EXPECT_FALSE(robot->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);
    EXPECT_FALSE(OnGroundList(robot));
    EXPECT_TRUE(other->isDead);
    EXPECT_TRUE(flyer->isDead);
    EXPECT_EQ(data->endLessAttackEnemy, defeated + 1 + 2) << "the boss and the two enemies it took along";
}

// In the first chapter the robot offers its own role for trial once its health falls to three quarters (unless
// the player drives it already) and teaches the tank skill at a fifth; each at most once per showing, and nowhere
// else.
TEST_F(BossRobotTest, TheFirstChapterOffersTheRobotRoleAndTeachesTheSkillOnce) {
    struct Case {
        const char* name;
        int chapter, role;
        float fraction; // of the full health, after one hit
        bool offer, teach;
    };
    const Case cases[] = {
        {"three quarters", 0, 0, 0.7f, true, false},
        {"both at once", 0, 0, 0.15f, true, true},
        {"driving the robot already", 0, 4, 0.15f, false, true},
        {"above both", 0, 0, 0.8f, false, false},
        {"another chapter", 1, 0, 0.15f, false, false},
    };
    Boss0_1* robot = SpawnRobot();
    ASSERT_NE(robot, nullptr);
    tank()->maxHp = tank()->curHp = 1000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->selectChapterI = c.chapter;
        data->curPlayerI = c.role;
        TeachMgr::saveTeachItemTimes.assign(17, 0);
        // The trial tutorial already seen: the offer itself shows.
        TeachMgr::setTeachTimes(TeachEnum::Teach_TryRole1, TeachMgr::kFinished);
        robot->gameObject().SetActive(false);
        robot->gameObject().SetActive(true);
        ASSERT_TRUE(RunUntilHittable(robot));
        PanelEventRecorder panels;
        const auto offers = [&] { return panels.Count("panel-show", PanelTryUseRole::panelName); };
        const int full = robot->BossFullHp();
        Hit(robot, full - static_cast<int>(c.fraction * static_cast<float>(full)));
        w.Step();
        ASSERT_EQ(offers(), c.offer ? 1 : 0);
        if (c.offer) {
            const PanelTryUseRole* o = PanelTryUseRole::self;
            EXPECT_EQ(o->roleType, RoleType::T_Tank);
            EXPECT_EQ(o->roleI, 4);
            EXPECT_FALSE(o->buyRole);
            // Declined, so an offer made again would show again.
            PanelTryUseRole::self->BtnBack();
        }
        EXPECT_EQ(PanelTeach::self->teachEnum == TeachEnum::Teach_Tank1_Skill, c.teach);
        if (c.teach) {
            EXPECT_EQ(PanelTeach::self->teachBtn.get(), &hud()->playerSkillBtn[0]->transform());
        }
        // Down to a twentieth: what was not opened yet opens, nothing opens twice in one showing.
        PanelTeach::self->SetEndTeach(TeachEnum::Teach_Tank1_Skill);
        TeachMgr::saveTeachItemTimes.assign(17, 0);
        TeachMgr::setTeachTimes(TeachEnum::Teach_TryRole1, TeachMgr::kFinished);
        Hit(robot, robot->curHp - full / 20);
        w.Step();
        EXPECT_EQ(offers(), c.chapter == 0 && c.role != 4 ? 1 : 0);
        EXPECT_EQ(PanelTeach::self->teachEnum == TeachEnum::Teach_Tank1_Skill, c.chapter == 0 && !c.teach);
        PanelTeach::self->SetEndTeach(TeachEnum::Teach_Tank1_Skill);
        // The offer holds the game while it shows; the player declines it before the next case.
        if (PanelTryUseRole::bePanelActive()) PanelTryUseRole::self->BtnBack();
    }
}

// Cut down while it waits, the robot puts its lit signs out at once; cut down while its big missile flies, it
// does not come back without it: a pooled copy shown again is whole, at full health and in its show again.
TEST_F(BossRobotTest, APooledRobotKilledMidCycleComesBackWhole) {
    for (const bool duringMissile : {false, true}) {
        SCOPED_TRACE(duringMissile ? "killed as the big missile flies" : "killed while signs are lit");
        data->curAttackBossNum = 0.f;
        Boss0_1* robot = ReadyRobot(true);
        ASSERT_NE(robot, nullptr);
        FollowC::self->isDead = true; // straight on to the heavy attacks
        ASSERT_TRUE(w.RunUntil(
            [&] { return robot->curStateEnum == Boss0_1::StateEnum::Attack && robot->curAttackI == 3; }, 60 * 20));
        w.Step();
        ASSERT_FALSE(Live(robot->BigDaoDanTF));
        int lit = -1;
        if (!duringMissile) {
            // A wait that outlasts the delayed death.
            for (auto& e : robot->BossLoopAttack)
                e.attackTypeIntervalTm = 5.f;
            robot->LoopAttackIntervalTm = 5.f;
            ASSERT_TRUE(w.RunUntil([&] { return LitSigns(*robot, robot->curAttackMode) > 0; }, 60 * 5));
            robot->attackIntervalTm = 5.f;
            lit = robot->curAttackMode;
        }
        Hit(robot, robot->curHp);
        w.RunFor(1.05f);
        ASSERT_TRUE(robot->isDead);
        if (lit >= 0) {
            EXPECT_EQ(LitSigns(*robot, lit), 0) << "signs go out with the attacks";
        }
        ASSERT_TRUE(w.RunUntil([&] { return !robot->gameObject().activeSelf(); }, 60 * 5));
        FollowC::self->isDead = false;

        data->curAttackBossNum = 0.f;
        Boss0_1* again = SpawnRobot();
        ASSERT_EQ(again, robot) << "the pool hands the same copy out again";
        EXPECT_FALSE(again->isDead);
        EXPECT_EQ(again->curHp, again->BossFullHp());
        EXPECT_TRUE(Live(again->MyBodyTF));
        EXPECT_TRUE(Live(again->BigDaoDanTF));
        EXPECT_EQ(again->curStateEnum, Boss0_1::StateEnum::ShowRobot);
        EXPECT_FALSE(again->isCanBeAttack);
        ASSERT_TRUE(RunUntilHittable(again));
        EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);
        again->gameObject().SetActive(false);
    }
}
