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
