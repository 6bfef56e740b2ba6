/*
 * Runs the flying boss's throws, a missile, a volley and a sky-or-ground choice frame by frame and
 * checks what each one spawns, when and where. What was spawned is read back from the world pool
 * as active copies of a named template, so the cases compare counts before and after. The throw
 * cases share one boss already in its fight: they fill the steps of the hand or back sequence,
 * start it with T_Attack1 or T_Attack2, and take the return to T_SkyMove as its end. The missile
 * and the volley are built inactive, given their fields and then activated, which starts them.
 */
#include "engine/animation/Animator.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/enemies/BossDaoDanFly.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/BossFly_AttackControl.h"
#include "game/enemies/BossFly_AttackThrow.h"
#include "game/enemies/BossGroundAttack.h"
#include "game/enemies/BossSetSkyOrGroundAttack.h"
#include "game/enemies/MovePathControl.h"
#include "game/enemies/PathController.h"
#include "game/enemies/SpecialEnemy.h"
#include "game/level/CameraMgr.h"
#include "game/player/FollowC.h"
#include "tests/game/enemies/BossFlyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Active copies of a template in the world pool (the children of the template's container), with where they
// stand.
std::vector<GameObject*> Copies(const std::string& name) {
    std::vector<GameObject*> out;
    GameObject* pool = GameObject::Find("ObjectPool");
    // Before a pool exists nothing can have been spawned, so the answer is an empty list and
    // callers can take its size without a check.
    if (!pool) return out;
    for (Transform* container : pool->transform().children()) {
        if (container->gameObject().name() != name) continue;
        for (Transform* c : container->children())
            if (c->gameObject().activeSelf()) out.push_back(&c->gameObject());
    }
    return out;
}

// One throw entry: the special enemy with a single path. The wait in next runs after this enemy is
// let go and holds back the one that follows, so entries of 0.3, 0.3 and 0 throw at t, t + 0.3 and
// t + 0.6.
ThrowEnemy Thrown(float next, const std::string& path = "FlyPath_Dive") {
    ThrowEnemy e;
    e.nomalEnemy = PrefabRef("Enemys/Special/SpecialEnemy");
    e.ThrowNextTime = next;
    AddMovePath p;
    p.movePath = PrefabRef("Paths/" + path);
    e.addMovePaths = {p};
    return e;
}

// The sky copy in its fight, its throw sequences replaced by the case's steps; attacks are started by hand.
class BossAttackThrows : public BossFlyFixture {
protected:
    void SetUp() override {
        BossFlyFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before the boss is used.
        ASSERT_FALSE(HasFatalFailure());
        boss = SkyInFight();
        ASSERT_NE(boss, nullptr) << w.log().Dump();
        // Its own path would start attacks of its own.
        boss->movePathControl->SetPathEnd();
        // Slot 0 is the sequence T_Attack1 plays and slot 1 the one T_Attack2 plays. Both are
        // plain pointers into the boss's control, valid while the boss lives.
        hand = boss->AttackControl->attackThrows[0].get();
        back = boss->AttackControl->attackThrows[1].get();
    }
    // The frames (from now) in which special enemies were thrown, and how many in each.
    std::vector<std::pair<int, int>> ThrowFrames(const std::function<bool()>& until, float seconds) {
        // Watches the number of active special enemies and notes each rise as a pair of frame and
        // amount: three let go together give one pair with 3, three spaced ones give three pairs
        // with 1. The count comes before the until check, so a throw in the very last frame is
        // still noted.
        std::vector<std::pair<int, int>> frames;
        size_t last = Copies("SpecialEnemy").size();
        int frame = 0;
        RunUntil(
            [&] {
                ++frame;
                const size_t now = Copies("SpecialEnemy").size();
                if (now > last) frames.emplace_back(frame, static_cast<int>(now - last));
                // The baseline also follows the count down, so an enemy going back to the pool
                // doesn't hide a later throw.
                last = now;
                return until();
            },
            seconds);
        return frames;
    }
    bool Flying() const { return boss->curEnemyState == BossFlyState::T_SkyMove; }

    BossFly* boss = nullptr;
    BossFly_AttackThrow* hand = nullptr;
    BossFly_AttackThrow* back = nullptr;
};

TEST_F(BossAttackThrows, AHandThrowLetsAllTheStepsEnemiesGoInOneFrameAtTheirOwnHeights) {
    AttackThrow step;
    step.throwState = ThrowState::ThrowLeft;
    step.ThrowAniTimes = 0.5f;
    // Without paths they stay where they were let go.
    ThrowEnemy still = Thrown(0.f);
    still.addMovePaths.clear();
    step.ThrowEnemys = {still, still, still};
    hand->ThrowCons = {step};
    // The range reaches to both sides of the hand: with the hand at height 5 the enemies may
    // appear anywhere from 3 to 7.
    hand->CreateEnemyYRange = 2.f;
    // The special enemies already out are remembered by pointer, so that only the newly thrown
    // ones are measured below.
    std::vector<GameObject*> old = Copies("SpecialEnemy");
    const size_t before = old.size();
    boss->SetAnimaParam(BossFlyState::T_Attack1);
    EXPECT_EQ(boss->myAnimator->GetCurrentAnimatorStateInfo(0).name, "Attack1Start");
    const auto frames = ThrowFrames([&] { return Flying(); }, 5.f);
    // A single entry means a single frame; enemies let go one after the other would give several.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].second, 3);
    // Thrown from the left hand at the boss's depth, at three heights within the range.
    const std::vector<GameObject*> now = Copies("SpecialEnemy");
    ASSERT_EQ(now.size(), before + 3);
    const Vector3 hold = hand->throwLeft->position();
    std::vector<float> heights;
    for (GameObject* go : now) {
        if (std::find(old.begin(), old.end(), go) != old.end()) continue;
        const SpecialEnemy* e = go->GetComponent<SpecialEnemy>();
        // The throw places the enemy's collider centre, not its origin, at the chosen point, so
        // the centre offset is added back before comparing.
        const Vector3 c = go->transform().position() + e->capsuleColliderCenterV3;
        EXPECT_NEAR(c.x, boss->transform().position().x, 1e-3f);
        EXPECT_NEAR(c.z, hold.z, 1e-3f);
        EXPECT_LE(std::abs(c.y - hold.y), 2.f + 1e-3f);
        heights.push_back(c.y);
    }
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_TRUE(heights[0] != heights[1] && heights[1] != heights[2] && heights[0] != heights[2]);
    EXPECT_TRUE(Flying()) << "a hand throw goes straight back to flying";
    EXPECT_FALSE(boss->AttackControl->gameObject().activeSelf());
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

TEST_F(BossAttackThrows, ABackThrowSpacesItsEnemiesAndEndsInTheFrameOfTheLast) {
    AttackThrow step;
    step.throwState = ThrowState::ThrowBack;
    step.ThrowEnemys = {Thrown(0.3f), Thrown(0.3f), Thrown(0.f)};
    // The idle step behind the throws makes the end of the first step visible: curThrowState turns
    // to ThrowIdle in the frame the sequence moves on.
    AttackThrow idle;
    idle.throwState = ThrowState::ThrowIdle;
    idle.loopTimes = 1;
    back->ThrowCons = {step, idle};
    // A wait left over in throwDelayTime would hold back the first throw, so it starts from zero.
    back->throwDelayTime = 0.f;
    boss->SetAnimaParam(BossFlyState::T_Attack2);
    // Checked before a frame has run: entering the attack state doesn't show the back animation
    // yet, it shows while the sequence is in ThrowBack.
    EXPECT_TRUE(boss->AttackBackThrowAni->activeSelf() == false);
    int idleFrame = -1, frame = 0;
    std::vector<std::pair<int, int>> frames;
    size_t last = Copies("SpecialEnemy").size();
    RunUntil(
        [&] {
            // The throws are counted here and not through ThrowFrames because idleFrame has to
            // come from the same frame counter to be compared with them.
            ++frame;
            const size_t now = Copies("SpecialEnemy").size();
            if (now > last) frames.emplace_back(frame, static_cast<int>(now - last));
            last = now;
            // Only the first idle frame is kept; the test for a negative value stops later frames
            // from overwriting it.
            if (idleFrame < 0 && back->curThrowState == ThrowState::ThrowIdle) idleFrame = frame;
            if (back->curThrowState == ThrowState::ThrowBack) {
                EXPECT_TRUE(boss->AttackBackThrowAni->activeSelf());
            }
            return Flying();
        },
        8.f);
    ASSERT_EQ(frames.size(), 3u);
    for (const auto& f : frames)
        EXPECT_EQ(f.second, 1);
    // The wait in whole frames: at a step of 1/60 s, 0.3 s would be 18 frames. One frame either
    // way is allowed for where the timer runs out.
    const int gap = static_cast<int>(std::lround(0.3f / w.step()));
    EXPECT_NEAR(frames[1].first - frames[0].first, gap, 1);
    EXPECT_NEAR(frames[2].first - frames[1].first, gap, 1);
    EXPECT_EQ(idleFrame, frames[2].first) << "the step ends in the frame of its last throw";
    w.Step();
    EXPECT_EQ(boss->myAnimator->GetCurrentAnimatorStateInfo(0).name, "SkyMove");
    EXPECT_GE(Played("E_BossFly_Gas"), 1) << "the back opens with the gas sound";
}

TEST_F(BossAttackThrows, AWaitLeftFromTheLastBackThrowDelaysTheFirstThrowOfTheNext) {
    AttackThrow step;
    step.throwState = ThrowState::ThrowBack;
    // The step ends with its only throw, so the 1.5 s after it are not waited out and stay behind
    // in throwDelayTime.
    step.ThrowEnemys = {Thrown(1.5f)};
    back->ThrowCons = {step};
    back->throwDelayTime = 0.f;
    boss->SetAnimaParam(BossFlyState::T_Attack2);
    ASSERT_TRUE(RunUntil([&] { return Flying(); }, 5.f));
    const float left = back->throwDelayTime;
    // The rest has to be clearly longer than the 0.05 s tolerance used at the end, or the delay
    // could not be told from none.
    ASSERT_GT(left, 0.3f);
    boss->SetAnimaParam(BossFlyState::T_Attack2);
    const auto frames = ThrowFrames([&] { return Flying(); }, 6.f);
    ASSERT_EQ(frames.size(), 1u);
    // The start animation plays first, and the wait only runs during the steps.
    const float startLen = 0.7f;
    // With 1.5 s left, for example, the first throw may come no earlier than 0.7 + 1.5 - 0.05 =
    // 2.15 s after the attack starts.
    EXPECT_GE(frames[0].first * w.step(), startLen + left - 0.05f);
}

TEST_F(BossAttackThrows, LeavingTheAttackStatesCutsTheSequenceOff) {
    AttackThrow step;
    step.throwState = ThrowState::ThrowBack;
    step.ThrowEnemys = {Thrown(0.5f), Thrown(0.5f), Thrown(0.5f), Thrown(0.5f)};
    back->ThrowCons = {step};
    back->throwDelayTime = 0.f;
    boss->SetAnimaParam(BossFlyState::T_Attack2);
    // Index 1 means the first enemy is out and the second is waiting, so the cut falls in the
    // middle of the step.
    ASSERT_TRUE(RunUntil([&] { return back->curThrowEnemyI == 1; }, 3.f));
    boss->SetAnimaParam(BossFlyState::T_SkyMove);
    EXPECT_FALSE(boss->AttackControl->gameObject().activeSelf());
    const size_t n = Copies("SpecialEnemy").size();
    // The three remaining throws would need about 1.5 s, so 2 s is long enough for them to show if
    // the sequence were still running.
    w.RunFor(2.f);
    EXPECT_EQ(Copies("SpecialEnemy").size(), n);
    EXPECT_EQ(back->curThrowEnemyI, 1);
}

TEST_F(BossAttackThrows, AnAttackIndexWithoutASequenceDoesNothing) {
    BossFly_AttackControl* control = boss->AttackControl.get();
    const size_t n = Copies("SpecialEnemy").size();
    for (int bad : {2, 7}) {
        // The control object itself still turns on for such an index, but neither sequence does,
        // and the update called by hand then has nothing to run.
        control->SetAttackControl(bad);
        EXPECT_TRUE(control->gameObject().activeSelf());
        EXPECT_FALSE(hand->gameObject().activeSelf());
        EXPECT_FALSE(back->gameObject().activeSelf());
        control->UpdateControl(*boss->myAnimator, boss->myAnimator->GetCurrentAnimatorStateInfo(0));
        w.Step(5);
    }
    // The other way to have no sequence: the index is in range but its slot is empty, and this
    // time the attack is started through the boss's state.
    control->attackThrows[1] = nullptr;
    boss->SetAnimaParam(BossFlyState::T_Attack2);
    w.RunFor(1.f);
    EXPECT_EQ(Copies("SpecialEnemy").size(), n);
}

TEST_F(BossAttackThrows, ThrownEnemiesFlyThePathsTheirEntryGives) {
    AttackThrow step;
    step.throwState = ThrowState::ThrowRight;
    step.ThrowAniTimes = 0.2f;
    step.ThrowEnemys = {Thrown(0.f, "FlyPath_Wave")};
    hand->ThrowCons = {step};
    // With no range the enemy appears exactly at the hand's height.
    hand->CreateEnemyYRange = 0.f;
    const size_t before = Copies("SpecialEnemy").size();
    boss->SetAnimaParam(BossFlyState::T_Attack1);
    ASSERT_TRUE(RunUntil([&] { return Copies("SpecialEnemy").size() > before; }, 3.f));
    SpecialEnemy* e = nullptr;
    // Enemies without a path control or a current path object are passed over, which leaves the
    // one that was given a path.
    for (GameObject* go : Copies("SpecialEnemy"))
        if (SpecialEnemy* s = go->GetComponent<SpecialEnemy>();
            s && s->movePathControl && s->movePathControl->curPathObj)
            e = s;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->movePathControl->movePath.size(), 1u);
    EXPECT_EQ(e->movePathControl->movePath[0].movePath.path(), "Paths/FlyPath_Wave");
    // Spawned at the boss's depth and the right hand's height (its collider centre there).
    const Vector3 centre = e->transform().position() + e->capsuleColliderCenterV3;
    // The tolerance is wider than in the hand throw case because this enemy is already on its path
    // when it is measured.
    EXPECT_NEAR(centre.x, boss->transform().position().x, 0.5f);
}

// ---- the missile ----

class BossAttackParts : public BossFlyFixture {
protected:
    // The object stays inactive while its fields are filled in; the caller starts the flight by
    // activating it. It stands 3 above and 10 ahead of the tank.
    GameObject* Missile(float deviation, float speed, float delay) {
        GameObject* go = w.Create("Missile");
        go->SetActive(false);
        go->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 3.f, 10.f));
        auto* m = go->AddComponent<BossDaoDanFly>();
        m->DeviationNum = deviation;
        m->rotateTm = 0.2f;
        m->moveSpeed = speed;
        m->acceleration = 20.f;
        m->DelayCreatBoom = delay;
        m->hongYangPing = PrefabRef("Enemys/Bosses/Effects/BossFlyDeadBoom");
        m->hongYangSign = PrefabRef("Enemys/Bosses/Attacks/BossMissileSign");
        return go;
    }
};

TEST_F(BossAttackParts, AMissileTurnsFliesOutOfTheViewMarksTheTankAndDropsItsBombThere) {
    GameObject* go = Missile(-80.f, 10.f, 2.f);
    BossDaoDanFly* m = go->GetComponent<BossDaoDanFly>();
    const Vector3 start = go->transform().position();
    go->SetActive(true);
    // These frames fall inside the 0.2 s turn, during which the missile must not move from its
    // place.
    w.Step(3);
    EXPECT_FALSE(m->isCanFly) << "turns first";
    EXPECT_NEAR((go->transform().position() - start).magnitude(), 0.f, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return m->isCanFly; }, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return m->isCreatSign; }, 1.8f)) << "leaves the view upwards";
    EXPECT_GT(go->transform().position().y, start.y);
    EXPECT_FALSE(CameraMgr::self->IsInCameraView2(go->transform().position()));
    // Read in the frame the sign appears, since that is when the missile takes the tank's position
    // as its drop point.
    const Vector3 tankAt = tank()->transform().position();
    EXPECT_EQ(m->dropPos, tankAt);
    const auto signs = Copies("BossMissileSign");
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs[0]->transform().position(), tankAt);
    // The tank moves on; the bomb still falls where it stood.
    tank()->transform().SetPosition(tankAt + Vector3(0.f, 0.f, 5.f));
    // The missile switches itself off when it drops the bomb, so its going inactive marks that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 2.f));
    const auto bombs = Copies("BossFlyDeadBoom");
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0]->transform().position(), tankAt + Vector3(0.f, 100.f, 0.f));
    EXPECT_EQ(Copies("BossMissileSign").size(), 1u) << "one sign per flight";
    EXPECT_EQ(go->transform().localEulerAngles(), Vector3::zero());
    EXPECT_EQ(go->transform().position(), start) << "back in its place for the next flight";
}

TEST_F(BossAttackParts, AMissileThatNeverLeavesTheViewDropsAtTheLastDropPoint) {
    GameObject* go = Missile(0.f, 0.f, 0.5f);
    BossDaoDanFly* m = go->GetComponent<BossDaoDanFly>();
    // The helper sets an acceleration of 20, which would carry even a missile of speed 0 out of
    // the view, so it is cleared too.
    m->acceleration = 0.f;
    go->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 1.f));
    // Without leaving the view no sign is made and dropPos is not updated; the delay alone ends
    // the flight, and the bomb starts 100 above whatever dropPos holds.
    const auto bombs = Copies("BossFlyDeadBoom");
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0]->transform().position(), Vector3(0.f, 100.f, 0.f)) << "the zero point the first time";
    EXPECT_TRUE(Copies("BossMissileSign").empty());
    m->dropPos = Vector3(1.f, 2.f, 3.f);
    go->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 1.f));
    EXPECT_EQ(Copies("BossFlyDeadBoom").size(), 2u);
    // The first bomb is still out, so the second is looked for by its position, 2 + 100 = 102
    // high, and not by its place in the list.
    bool found = false;
    for (GameObject* b : Copies("BossFlyDeadBoom"))
        found = found || b->transform().position() == Vector3(1.f, 102.f, 3.f);
    EXPECT_TRUE(found);
}

// ---- the volley ----

TEST_F(BossAttackParts, AVolleyFiresOneShotPerAreaInOrderEachWithinItsAngles) {
    GameObject* go = w.Create("Volley");
    go->SetActive(false);
    go->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 1.f, 12.f));
    GameObject* point = w.Create("AttackPoint", &go->transform());
    point->transform().SetLocalEulerAngles(Vector3(0.f, 180.f, 0.f));
    auto* v = go->AddComponent<BossGroundAttack>();
    v->AttackPoint = &point->transform();
    // The wait before the first shot; each area's own time then runs before the shot that follows
    // it.
    v->AttackPreTm = 0.5f;
    struct Area {
        float lo, hi, next;
    };
    // The shots are due at 0.5, 0.5 + 0.2 = 0.7 and 0.7 + 0.4 = 1.1 s. The last area has equal
    // limits and so allows exactly 30.
    const std::vector<Area> areas{{-10.f, -5.f, 0.2f}, {5.f, 15.f, 0.4f}, {30.f, 30.f, 0.f}};
    for (const Area& a : areas) {
        BossGroundAttack::AttackArea x;
        x.BulletObj = PrefabRef("Enemys/Bosses/Attacks/BossMissileSign");
        x.minAttackAngle = a.lo;
        x.maxAttackAngle = a.hi;
        x.nextAttackTm = a.next;
        v->GroundAttacks.push_back(x);
    }
    go->SetActive(true);
    std::vector<int> shotFrames;
    std::vector<float> angles;
    int frame = 0;
    size_t last = 0;
    RunUntil(
        [&] {
            ++frame;
            const auto shots = Copies("BossMissileSign");
            if (shots.size() > last) {
                shotFrames.push_back(frame);
                // creatAngle holds the angle of the latest shot, so it is read in the frame that
                // shot appears.
                angles.push_back(v->creatAngle.x);
                for (size_t i = last; i < shots.size(); ++i)
                    EXPECT_EQ(shots[i]->transform().position(), point->transform().position());
            }
            last = shots.size();
            // Never ending early lets the run go on to 1.5 s, past the last shot, so a fourth one
            // would be noticed.
            return false;
        },
        1.5f);
    ASSERT_EQ(shotFrames.size(), areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_GE(angles[i], areas[i].lo) << i;
        EXPECT_LE(angles[i], areas[i].hi) << i;
    }
    // Each wait ends in the frame it runs out; the shot comes in the next.
    const float step = w.step();
    EXPECT_NEAR(shotFrames[0] * step, 0.5f, 3 * step);
    EXPECT_NEAR((shotFrames[1] - shotFrames[0]) * step, 0.2f, 3 * step);
    EXPECT_NEAR((shotFrames[2] - shotFrames[1]) * step, 0.4f, 3 * step);
    // The index stops one past the last area, which is how the finished volley stands until it is
    // shown again.
    EXPECT_EQ(v->curAttackI, 3);
    // Shown again, it starts over.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(v->curAttackI, 0);
    EXPECT_FLOAT_EQ(v->attackInterValTm, 0.5f);
}

// ---- the sky-or-ground choice ----

TEST_F(BossAttackParts, TheChoicePicksTheSkyAttackWhileThePlaneLivesAndTheGroundAttackOtherwise) {
    GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Bosses/Attacks/BossSetSkyOrGroundAttack"),
                                                tank()->transform().position() + Vector3(0.f, 0.f, 12.f),
                                                Quaternion::identity(), nullptr, false);
    ASSERT_NE(go, nullptr) << w.log().Dump();
    auto* c = go->GetComponent<BossSetSkyOrGroundAttack>();
    // Entry 0 is the attack for the sky and entry 1 the one for the ground; just one of them is
    // shown at a time.
    ASSERT_EQ(c->SkyOrGroundAttack.size(), 2u);
    GameObject& sky = c->SkyOrGroundAttack[0]->gameObject();
    GameObject& ground = c->SkyOrGroundAttack[1]->gameObject();
    struct Case {
        const char* plane;
        bool skyShown;
    };
    // The order matters, as the cases change the same plane one after the other: the missing case
    // takes it away for good and has to come last.
    for (const Case& k : {Case{"alive", true}, Case{"dead", false}, Case{"missing", false}}) {
        if (std::string(k.plane) == "dead") FollowC::self->isDead = true;
        if (std::string(k.plane) == "missing") {
            // The mark from the dead case is cleared first, so that only the plane's absence can
            // decide this case.
            FollowC::self->isDead = false;
            RemoveLevelPlane();
        }
        // The choice is made anew at each activation, and hiding the object hides both attacks, so
        // no case inherits what the one before it showed.
        go->SetActive(true);
        EXPECT_EQ(sky.activeSelf(), k.skyShown) << k.plane;
        EXPECT_EQ(ground.activeSelf(), !k.skyShown) << k.plane;
        go->SetActive(false);
        EXPECT_FALSE(sky.activeSelf()) << k.plane;
        EXPECT_FALSE(ground.activeSelf()) << k.plane;
    }
}

} // namespace
