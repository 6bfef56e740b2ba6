#include "engine/animation/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/Boss0_0Attack.h"
#include "game/player/FollowC.h"
#include "tests/game/enemies/BossFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

bool Live(const Ref<Transform>& t) {
    return t && t->gameObject().activeSelf();
}

// What the logger's fight did, frame by frame: when each attack state began, when each attack object came on and
// went off, and when the logger character began to cheer.
struct Timeline {
    struct Mark {
        std::string what;
        float at;
    };
    std::vector<Mark> marks;

    std::vector<float> Of(const std::string& what) const {
        std::vector<float> out;
        for (const Mark& m : marks)
            if (m.what == what) out.push_back(m.at);
        return out;
    }
};

} // namespace

class BossLoggerTest : public BossFixture {
protected:
    // The logger walked in and ready to fight, with the cycle given.
    Boss0_0* ReadyLogger(std::vector<Boss0_0::attackType> cycle, float loopPause) {
        Boss0_0* boss = SpawnLogger(24.f);
        if (!boss) return nullptr;
        // The tank stands in reach all along; it must outlast the watch.
        tank()->maxHp = tank()->curHp = 1000000;
        boss->BossLoopAttack = std::move(cycle);
        boss->LoopAttackIntervalTm = loopPause;
        boss->attackIntervalTm = loopPause;
        EXPECT_TRUE(RunUntilHittable(boss));
        return boss;
    }

    // Runs `seconds`, noting the changes.
    Timeline Watch(Boss0_0* boss, float seconds) {
        Timeline tl;
        auto prevState = boss->curStateEnum;
        bool left = Live(boss->Attacks[0]), right = Live(boss->Attacks[1]);
        float happyT = 10.f;
        const int frames = static_cast<int>(seconds * 60.f);
        for (int f = 0; f < frames; ++f) {
            w.Step();
            const float now = Time::time();
            if (boss->curStateEnum != prevState) {
                if (boss->curStateEnum == Boss0_0::StateEnum::LeftAttack) tl.marks.push_back({"left", now});
                if (boss->curStateEnum == Boss0_0::StateEnum::RightAttack) tl.marks.push_back({"right", now});
                prevState = boss->curStateEnum;
            }
            if (Live(boss->Attacks[0]) != left) tl.marks.push_back({(left = !left) ? "left on" : "left off", now});
            if (Live(boss->Attacks[1]) != right) tl.marks.push_back({(right = !right) ? "right on" : "right off", now});
            const AnimatorStateInfo v = boss->VostrelAnimator->GetCurrentAnimatorStateInfo(0);
            if (v.IsName("Happy") && v.normalizedTime < happyT) tl.marks.push_back({"happy", now});
            happyT = v.IsName("Happy") ? v.normalizedTime : 10.f;
        }
        return tl;
    }
};

// A lasting left attack, then two right strikes a second apart, then the pause of the cycle: each pause counts
// from the end of the attack before it, the strike comes out at its moment of the animation, and the logger cheers
// at the left attack and as the cycle's last strike starts.
TEST_F(BossLoggerTest, TheAttackCycleKeepsItsPausesFromTheEndOfEachAttack) {
    Boss0_0::attackType leftEntry{{true, 1, 3.f, 0.f}, 0.f};
    Boss0_0::attackType rightEntry{{false, 2, 0.f, 1.f}, 1.5f};
    Boss0_0* boss = ReadyLogger({leftEntry, rightEntry}, 2.f);
    ASSERT_NE(boss, nullptr);
    const float armed = Time::time();
    const float strike = boss->RightAttackAnima * 1.4f; // the RightAttack clip lasts 1.4 s
    const Timeline tl = Watch(boss, 22.f);

    const auto lefts = tl.Of("left"), leftOn = tl.Of("left on"), leftOff = tl.Of("left off");
    const auto rights = tl.Of("right"), rightOn = tl.Of("right on"), rightOff = tl.Of("right off");
    const auto happy = tl.Of("happy");
    std::string dump;
    for (const auto& m : tl.marks)
        dump += m.what + "@" + std::to_string(m.at - armed) + " ";
    SCOPED_TRACE(dump);
    ASSERT_GE(lefts.size(), 2u);
    ASSERT_GE(rights.size(), 2u);
    ASSERT_GE(leftOff.size(), 1u);
    ASSERT_GE(rightOff.size(), 2u);
    const float tol = 0.06f;
    EXPECT_NEAR(lefts[0] - armed, 2.f, tol) << "the pause before the first attack";
    EXPECT_NEAR(leftOn[0], lefts[0], tol);
    EXPECT_NEAR(leftOff[0] - leftOn[0], 3.f, tol) << "the left attack stays live its time";
    EXPECT_NEAR(rights[0] - leftOff[0], 1.5f, tol) << "the right entry's pause counts from the left attack's end";
    EXPECT_NEAR(rightOn[0] - rights[0], strike, tol) << "the strike comes out at its moment";
    EXPECT_NEAR(rights[1] - rightOff[0], 1.f, tol) << "repetitions are a second apart, end to start";
    EXPECT_NEAR(lefts[1] - rightOff[1], 2.f, tol) << "the cycle pause counts from the last strike's end";
    EXPECT_FALSE(Live(boss->RightAttackLight)) << "the warning light goes with the strike";
    ASSERT_GE(happy.size(), 3u);
    EXPECT_NEAR(happy[0], lefts[0], tol);
    EXPECT_NEAR(happy[1], rights[1], tol) << "the cycle's last strike";
    EXPECT_NEAR(happy[2], lefts[1], tol);
}

// The zone of an attack object hits every player-side actor in its reach once per showing, at its damage for the
// chapter level, and leaves the ones outside alone.
TEST_F(BossLoggerTest, AnAttackZoneHitsWhatIsInReachOncePerShowing) {
    GameObject* go = w.Create("Zone");
    go->SetActive(false);
    auto* zone = go->AddComponent<Boss0_0Attack>();
    zone->AttackDistance = 2.f;
    zone->Damage = 30;
    zone->DamageAddWithLevel = 5;
    go->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 1.f, 0.f));
    FollowC* plane = FollowC::self;
    ASSERT_NE(plane, nullptr);
    const int planeHp = plane->curHp;
    const int hp = tank()->curHp;
    go->SetActive(true);
    const int damage = 30 + 5 * data->GetChapterLv();
    EXPECT_EQ(zone->CurDamage, damage);
    EXPECT_EQ(zone->lastHits, 1) << "the plane flies out of reach";
    w.Step();
    EXPECT_EQ(tank()->curHp, hp - damage);
    EXPECT_EQ(plane->curHp, planeHp);
    w.Step(5);
    EXPECT_EQ(tank()->curHp, hp - damage) << "one hit per showing";
    go->SetActive(false);
    go->SetActive(true);
    w.Step();
    EXPECT_EQ(tank()->curHp, hp - 2 * damage);
}

// Without a robot tank to call the logger simply leaves the fight: its count goes back, its attacks go off at
// once, and after the death effects the body and the object go; the other enemies are left to the room.
TEST_F(BossLoggerTest, WithoutItsRobotTheLoggerLeavesAndLeavesTheOthersAlive) {
    Boss0_0* boss = ReadyLogger({{{true, 1, 5.f, 0.f}, 0.f}}, 0.1f);
    ASSERT_NE(boss, nullptr);
    boss->IsHaveBigBoss = false;
    ASSERT_TRUE(w.RunUntil([&] { return Live(boss->Attacks[0]); }, 120));
    LandEnemy* other = SpawnLand(6.f);
    ASSERT_NE(other, nullptr);
    const int defeated = data->endLessAttackEnemy;
    Hit(boss, boss->curHp);
    EXPECT_TRUE(boss->isDead);
    EXPECT_FALSE(Live(boss->Attacks[0])) << "a live attack goes off at once";
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);
    EXPECT_EQ(data->endLessAttackEnemy, defeated + 1);
    EXPECT_TRUE(boss->gameObject().activeSelf()) << "the death effects play first";
    w.RunFor(2.f);
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_FALSE(Live(boss->BodyTF[0]));
    EXPECT_FALSE(other->isDead) << "the room decides what else ends";
    EXPECT_FALSE(gauge()->gameObject().activeSelf());
}

// With its robot tank the logger keeps the live-boss count through its death, gets angry, and the robot tank comes
// to its spot a set time after the angry animation; the robot's own death ends the fight.
TEST_F(BossLoggerTest, TheFallenLoggerCallsItsRobotTankWhichEndsTheFight) {
    Boss0_0* boss = ReadyLogger({{{true, 1, 1.f, 0.f}, 0.f}}, 0.5f);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->IsHaveBigBoss);
    const Vector3 spot = boss->transform().position();
    LandEnemy* other = SpawnLand(5.f);
    Hit(boss, boss->curHp + 50);
    float lowest = data->curAttackBossNum;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            lowest = std::min(lowest, data->curAttackBossNum);
            return boss->curStateEnum == Boss0_0::StateEnum::ShowRobotPre;
        },
        300));
    EXPECT_EQ(VostrelState(boss->VostrelAnimator), "Angry");
    EXPECT_TRUE(tank()->IsDisControl);
    Hit(boss, 10);
    EXPECT_LE(boss->curHp, 0) << "spent: no more hits count";
    const float angryAt = Time::time();
    ASSERT_TRUE(w.RunUntil([&] { return boss->bigBossObj.get() != nullptr; }, 400));
    EXPECT_NEAR(Time::time() - angryAt, 2.f + boss->showBigBossTm, 0.1f) << "the angry clip, then the wait";
    EXPECT_FALSE(boss->gameObject().activeSelf());
    Boss0_1* robot = boss->bigBossObj->GetComponent<Boss0_1>();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(boss->bigBossObj->name().rfind("BigBoss", 0), 0u) << boss->bigBossObj->name();
    EXPECT_NEAR((robot->transform().position() - spot).magnitude(), 0.f, 0.01f);
    EXPECT_GE(lowest, 1.f) << "the room never saw the fight over between the two";
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);

    ASSERT_TRUE(RunUntilHittable(robot));
    Hit(robot, robot->curHp);
    w.RunFor(4.f);
    EXPECT_FALSE(robot->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isDead) << "the robot's fall kills every enemy left";
}

// A logger told to call a robot tank it cannot make must not hold the room and the controls for ever.
TEST_F(BossLoggerTest, ALoggerWhoseRobotCannotComeGivesTheRoomAndControlsBack) {
    Boss0_0* boss = ReadyLogger({{{true, 1, 1.f, 0.f}, 0.f}}, 0.5f);
    ASSERT_NE(boss, nullptr);
    boss->BigBoss = PrefabRef();
    Hit(boss, boss->curHp);
    ASSERT_TRUE(w.RunUntil([&] { return !boss->gameObject().activeSelf(); }, 600));
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);
    EXPECT_FALSE(tank()->IsDisControl);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "the robot tank cannot be created"), 1) << w.log().Dump();
}

// The walk's footstep event reaches the boss through the forwarder beside its animator.
TEST_F(BossLoggerTest, FootstepsOfTheWalkAreHeard) {
    Boss0_0* boss = SpawnLogger(40.f);
    ASSERT_NE(boss, nullptr);
    const int heard = AudioRecorder::Get()->Count("B_Logger_Walk");
    ASSERT_TRUE(w.RunUntil([&] { return boss->curStateEnum == Boss0_0::StateEnum::Move; }, 300));
    w.RunFor(1.f);
    EXPECT_GE(AudioRecorder::Get()->Count("B_Logger_Walk") - heard, 2);
}

// Cut down during a right strike, the logger takes its warning light with it, and a pooled copy comes back whole.
TEST_F(BossLoggerTest, APooledLoggerKilledMidStrikeComesBackWhole) {
    Boss0_0* boss = ReadyLogger({{{false, 1, 0.f, 0.f}, 0.f}, {{false, 1, 0.f, 0.f}, 0.2f}}, 0.2f);
    ASSERT_NE(boss, nullptr);
    boss->IsHaveBigBoss = false;
    ASSERT_TRUE(w.RunUntil([&] { return boss->curStateEnum == Boss0_0::StateEnum::RightAttack; }, 60 * 10));
    w.Step();
    ASSERT_TRUE(Live(boss->RightAttackLight));
    Hit(boss, boss->curHp);
    EXPECT_FALSE(Live(boss->RightAttackLight));
    EXPECT_FALSE(Live(boss->Attacks[1]));
    ASSERT_TRUE(w.RunUntil([&] { return !boss->gameObject().activeSelf(); }, 60 * 5));
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);

    Boss0_0* again = SpawnLogger(24.f);
    ASSERT_EQ(again, boss);
    EXPECT_FALSE(again->isDead);
    EXPECT_EQ(again->curHp, again->BossFullHp());
    for (const Ref<Transform>& t : again->BodyTF)
        EXPECT_TRUE(Live(t));
    EXPECT_EQ(again->curStateEnum, Boss0_0::StateEnum::ShowStart);
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);
    EXPECT_TRUE(RunUntilHittable(again));
}

// Taken out of play in the middle of an attack (a room recycling it, a level ending), the boss leaves no attack
// object behind.
TEST_F(BossLoggerTest, ADeactivatedBossLeavesNoAttackObjectLive) {
    Boss0_0* boss = ReadyLogger({{{true, 1, 5.f, 0.f}, 0.f}}, 0.2f);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return Live(boss->Attacks[0]); }, 120));
    boss->gameObject().SetActive(false);
    EXPECT_FALSE(Live(boss->Attacks[0]));

    Boss0_1* robot = SpawnRobot();
    ASSERT_NE(robot, nullptr);
    ASSERT_TRUE(RunUntilHittable(robot));
    ASSERT_TRUE(w.RunUntil([&] { return Live(robot->BossAttackTFs[0]); }, 600));
    robot->gameObject().SetActive(false);
    for (const Ref<Transform>& a : robot->BossAttackTFs)
        EXPECT_FALSE(Live(a));
}
