#include "engine/animation/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowCNormalAttack.h"
#include "tests/game/player/PlaneFixture.h"

#include <cmath>

using namespace eng;

namespace {

using S = FollowC::StateEnum;

class PlaneFlyTest : public PlaneFixture {
protected:
    ~PlaneFlyTest() override { Application::SetPlatform(platform); }

    // The chapter's fly-shooting section: an area ahead of the tank and the plane's place in it.
    FlyShootModel* AddSection() {
        GameObject* go = w.Create("FlyShootModel");
        fly = go->AddComponent<FlyShootModel>();
        const float tz = tank()->transform().position().z;
        fly->cameraLimitY = 0.f;
        fly->cameraYArea = 16.f;
        fly->cameraLimitZ = tz - 8.f;
        fly->cameraZArea = 28.f;
        fly->cameraDeepth = 20.f;
        GameObject* target = w.Create("FlyTarget", &go->transform());
        target->transform().SetPosition(Vector3(0.f, 8.f, tz + 2.f));
        fly->targetPos = &target->transform();
        return fly;
    }
    // Starts the section and runs the plane through the fly-in cut and its ready clip until the player steers.
    void FlyIn() {
        fly->SetFlyModel(FlyModelState::Fly_Start);
        ASSERT_TRUE(w.RunUntil([&] { return fly->curFlyModelState == FlyModelState::Fly_Idle; }, 600));
        plane()->SetState(S::FlyShoot_Ready);
        ASSERT_TRUE(w.RunUntil([&] { return plane()->BeControlMove; }, 600));
        w.RunFor(0.6f); // the move to the plane's place ends
    }
    Vector2 ScreenOf(const Vector3& p) const {
        const Vector3 s = CameraMgr::self->thisCamera->WorldToScreenPoint(p);
        return Vector2(s.x, s.y);
    }

    FlyShootModel* fly = nullptr;
    RuntimePlatform platform = Application::platform();
};

// The section starts: the plane lifts into the sky behind a cloud cut, lands in its place, idles while the
// section tells its story, then after its ready clip the section runs and the player steers it.
TEST_F(PlaneFlyTest, ThePlaneFliesInBehindTheCloudCutAndTakesOverWhenTheSectionRuns) {
    EnterWithPlane(0);
    FollowC* p = plane();
    AddSection();
    const float y0 = p->transform().position().y;
    fly->SetFlyModel(FlyModelState::Fly_Start);
    EXPECT_TRUE(data->beFlyModel);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Fly);
    EXPECT_EQ(StateCode(), 1);
    EXPECT_NEAR(p->transform().position().y, y0 + 1000.f, 1e-2f);
    ASSERT_NE(p->flyChangeAniCloud.get(), nullptr);
    EXPECT_TRUE(p->flyChangeAniCloud->gameObject().activeSelf());
    EXPECT_TRUE(p->flyInCamera->activeSelf());
    EXPECT_FALSE(p->normalAttack->gameObject().activeSelf());
    EXPECT_FALSE(hud()->nomalPanel->activeSelf());
    // The section's state locks the plane.
    p->SetState(S::Stand);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Fly);

    ASSERT_TRUE(w.RunUntil([&] { return p->beChangeFlyAniOver; }, 600));
    EXPECT_TRUE(fly->beChangeBackGround);
    EXPECT_TRUE(p->beChangeFlyAni);
    EXPECT_FALSE(p->flyChangeAniCloud->gameObject().activeSelf());
    EXPECT_FALSE(p->flyInCamera->activeSelf());
    w.RunFor(0.6f);
    EXPECT_LT(Vector3::Distance(p->transform().position(), fly->targetPos->position()), 1e-2f);

    ASSERT_TRUE(w.RunUntil([&] { return fly->curFlyModelState == FlyModelState::Fly_Idle; }, 600));
    EXPECT_TRUE(p->BeInFlyModelAni);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Idle);
    EXPECT_EQ(StateCode(), 5);
    EXPECT_FALSE(p->BeControlMove);

    p->SetState(S::FlyShoot_Ready);
    EXPECT_EQ(StateCode(), 3);
    ASSERT_TRUE(w.RunUntil([&] { return fly->curFlyModelState == FlyModelState::Fly_Run; }, 600));
    w.Step();
    EXPECT_TRUE(p->BeControlMove);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Attack);
    EXPECT_EQ(StateCode(), 4);
    EXPECT_TRUE(p->flyShoot->activeSelf());

    // The win takes control back and puts the gun away.
    p->SetFlyControl(false);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Idle);
    EXPECT_FALSE(p->flyShoot->activeSelf());
}

// The plane retraces the finger's movement, and stays one unit inside the area.
TEST_F(PlaneFlyTest, AFingerDragSteersThePlaneInsideItsArea) {
    EnterWithPlane(0);
    AddSection();
    FlyIn();
    FollowC* p = plane();
    Application::SetPlatform(RuntimePlatform::Editor);
    const Vector3 start = p->transform().position();
    const Vector2 from = ScreenOf(start);
    const Vector2 to = ScreenOf(start + Vector3(0.f, 2.f, 4.f));
    Input::Feed().MouseDown(0, from);
    w.Step();
    for (int i = 1; i <= 20; ++i) {
        Input::Feed().MouseMove(from + (to - from) * (static_cast<float>(i) / 20.f));
        w.Step();
    }
    w.RunFor(1.f);
    const Vector3 moved = p->transform().position() - start;
    EXPECT_NEAR(moved.z, 4.f, 0.6f);
    EXPECT_NEAR(moved.y, 2.f, 0.6f);
    EXPECT_NEAR(moved.x, 0.f, 1e-3f);

    // Far past the area's right and top edges: held one unit inside.
    const Vector2 far = ScreenOf(p->transform().position() + Vector3(0.f, 40.f, 60.f));
    const Vector2 now = ScreenOf(p->transform().position());
    for (int i = 1; i <= 30; ++i) {
        Input::Feed().MouseMove(now + (far - now) * (static_cast<float>(i) / 30.f));
        w.Step();
    }
    w.RunFor(3.f);
    Input::Feed().MouseUp(0, far);
    w.Step();
    EXPECT_NEAR(p->transform().position().z, fly->cameraLimitZ + fly->cameraZArea - 1.f, 1e-3f);
    EXPECT_NEAR(p->transform().position().y, fly->cameraLimitY + fly->cameraYArea - 1.f, 1e-3f);
}

TEST_F(PlaneFlyTest, TheAreaClampsEachAxisOneUnitInside) {
    EnterWithPlane(0);
    AddSection();
    FollowC* p = plane();
    fly->cameraLimitZ = 0.f;
    fly->cameraZArea = 20.f;
    struct Case {
        Vector3 at, want;
    };
    for (const Case& c : {Case{{0, 5, 25}, {0, 5, 19}}, Case{{0, 5, -3}, {0, 5, 1}}, Case{{0, -4, 10}, {0, 1, 10}},
                          Case{{0, 30, 10}, {0, 15, 10}}, Case{{0, 7, 12}, {0, 7, 12}}}) {
        p->transform().SetPosition(c.at);
        p->AdjustPostion();
        EXPECT_EQ(p->transform().position(), c.want);
    }
}

// On the phone a finger that rests without moving counts as lifted: each movement starts its reference again,
// so two moving frames queue nothing and the third queues the first step.
TEST_F(PlaneFlyTest, OnThePhoneARestingFingerCountsAsNotTouching) {
    EnterWithPlane(0);
    AddSection();
    FlyIn();
    FollowC* p = plane();
    Application::SetPlatform(RuntimePlatform::Android);
    p->movePosList.clear();
    Vector2 at = ScreenOf(p->transform().position());
    Input::Feed().TouchDown(0, at);
    w.Step();
    auto move = [&] {
        at = at + Vector2(4.f, 0.f);
        Input::Feed().TouchMove(0, at);
        w.Step();
    };
    const Vector3 start = p->transform().position();
    for (int round = 0; round < 3; ++round) {
        move();
        move();
        EXPECT_TRUE(p->movePosList.empty()) << round;
        w.Step(); // resting
        EXPECT_FALSE(p->beTouchPoint);
    }
    EXPECT_EQ(p->transform().position(), start);
    move();
    move();
    move();
    EXPECT_TRUE(p->beTouchPoint);
    w.Step(20);
    EXPECT_GT(p->transform().position().z, start.z) << "the third moving frame queued a step";
    Input::Feed().TouchUp(0, at);
    w.Step();
}

// Steps that keep coming speed the plane up by its acceleration; an empty queue drops it back to the start speed;
// a queue whose oldest step stays tiny for half a second skips one frame and restarts the count.
TEST_F(PlaneFlyTest, TheSteeringSpeedGrowsWhileStepsKeepComingAndFallsBackWhenTheyStop) {
    EnterWithPlane(0);
    AddSection();
    FlyIn();
    FollowC* p = plane();
    Application::SetPlatform(RuntimePlatform::Editor);
    p->flyMoveSpeed = 10.f;
    p->flyMoveASpeed = 20.f;
    p->curFlyMoveSpeed = 10.f;
    p->transform().SetPosition(fly->targetPos->position() - Vector3(0.f, 0.f, 6.f));
    p->movePosList.clear();
    for (int i = 0; i < 60; ++i) {
        // Far more than can be flown: the queue never runs dry.
        if (p->movePosList.size() < 3) p->movePosList.push_back(Vector3(0.f, 0.f, 0.2f));
        w.Step();
    }
    EXPECT_NEAR(p->curFlyMoveSpeed, 30.f, 1.f);
    p->movePosList.clear();
    w.Step();
    EXPECT_FLOAT_EQ(p->curFlyMoveSpeed, 10.f);

    // A finger creeping: every frame one tiny step, flown at once.
    p->stayNoMove = 0.f;
    int skipped = 0;
    int firstSkip = -1;
    for (int i = 0; i < 45; ++i) {
        p->movePosList = {Vector3(0.f, 0.f, 0.05f)};
        const Vector3 before = p->transform().position();
        w.Step();
        if (p->transform().position() == before) {
            ++skipped;
            if (firstSkip < 0) firstSkip = i;
        }
    }
    EXPECT_EQ(skipped, 1);
    EXPECT_NEAR(firstSkip, 30, 1) << "after half a second";
}

// A revived plane re-enters from behind its place and hands over once its ready clip has played; the state of a
// dead plane is never changed by the control switch.
TEST_F(PlaneFlyTest, TheRevivedPlaneFliesBackInAndADeadPlaneKeepsItsState) {
    EnterWithPlane(0);
    AddSection();
    FlyIn();
    FollowC* p = plane();
    p->SetReceiveAttack(p->curHp + 1, Vector3::zero());
    ASSERT_EQ(p->curStateType, S::Dead);
    p->SetFlyControl(true);
    EXPECT_TRUE(p->BeControlMove);
    EXPECT_TRUE(p->flyShoot->activeSelf());
    EXPECT_EQ(p->curStateType, S::Dead);
    p->SetFlyControl(false);
    EXPECT_EQ(p->curStateType, S::Dead);

    fly->curFlyModelState = FlyModelState::Fly_Idle;
    data->_saveFollowC[0].Hp = data->_saveFollowC[0].MaxHp;
    p->relife();
    EXPECT_EQ(p->curStateType, S::FlyShoot_In);
    EXPECT_FLOAT_EQ(p->transform().position().z, fly->targetPos->position().z - 30.f);
    w.RunFor(1.f);
    EXPECT_EQ(p->curStateType, S::FlyShoot_In);
    w.RunFor(1.1f);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Ready);
    EXPECT_NEAR(p->transform().position().z, fly->targetPos->position().z, 1e-2f);
    ASSERT_TRUE(w.RunUntil([&] { return fly->curFlyModelState == FlyModelState::Fly_Run; }, 300));
    w.Step();
    EXPECT_EQ(p->curStateType, S::FlyShoot_Attack);
}

// In the section every hit flashes and plays the hurt clip unless one is playing; the hurt sound at most once a
// second.
TEST_F(PlaneFlyTest, HitsInTheSectionPlayTheHurtClipAndTheSoundAtMostOnceASecond) {
    EnterWithPlane(0);
    AddSection();
    FlyIn();
    FollowC* p = plane();
    auto heard = [] { return AudioRecorder::Get()->Count("PlaneHurt"); };
    const int before = heard();
    const int hp = p->curHp;
    const float t0 = Tool::time;
    p->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(p->curStateType, S::FlyShoot_Hurt);
    EXPECT_EQ(heard(), before + 1);
    p->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(p->curHp, hp - 10) << "a hit during the hurt clip still counts";
    ASSERT_TRUE(RunClip("FlyShoot_Hurt"));
    EXPECT_EQ(p->curStateType, S::FlyShoot_Attack);
    ASSERT_TRUE(w.RunUntil([&] { return Tool::time - t0 >= 0.5f; }, 60));
    p->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(p->curStateType, S::FlyShoot_Hurt);
    EXPECT_EQ(heard(), before + 1) << "within a second of the first";
    ASSERT_TRUE(w.RunUntil([&] { return Tool::time - t0 >= 1.2f; }, 120));
    p->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(heard(), before + 2);
}

// A trial plane made during the section starts ready, is not handed the run by its clip, and gets control after
// a second.
TEST_F(PlaneFlyTest, ATrialPlaneInTheSectionGetsControlAfterASecondWithoutTellingTheSection) {
    EnterWithPlane(0);
    AddSection();
    FlyIn();
    fly->curFlyModelState = FlyModelState::Fly_Idle;
    data->_saveFollowC[2].level = 1;
    data->creatnewplane(2);
    w.Step();
    FollowC* p = plane();
    ASSERT_TRUE(p->istryfly);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Ready);
    w.RunFor(0.9f);
    EXPECT_FALSE(p->BeControlMove);
    w.RunFor(0.2f);
    EXPECT_TRUE(p->BeControlMove);
    EXPECT_EQ(p->curStateType, S::FlyShoot_Attack);
    EXPECT_EQ(fly->curFlyModelState, FlyModelState::Fly_Idle) << "the trial plane's clip hands nothing over";
}

// The fly skill spawns its craft at its points of the area and keeps the plane invincible until they track.
TEST_F(PlaneFlyTest, TheFlySkillSpawnsItsCraftInTheAreaAndTheirTrackingEndsTheInvincibility) {
    EnterWithPlane(0);
    AddSection();
    FlyIn();
    FollowC* p = plane();
    p->SetFlySkill();
    EXPECT_TRUE(p->BeInvincible);
    const int hp = p->curHp;
    p->SetReceiveAttack(10, Vector3::zero());
    EXPECT_EQ(p->curHp, hp);
    EXPECT_EQ(ActiveCopies("Bullets/PlaneFlySkillObj"), 3);
    w.RunFor(1.1f);
    EXPECT_TRUE(p->BeInvincible) << "the first craft tracks 1.2 s after it came";
    w.RunFor(0.2f);
    EXPECT_FALSE(p->BeInvincible);
    w.RunFor(5.f);
    EXPECT_EQ(ActiveCopies("Bullets/PlaneFlySkillObj"), 0) << "the craft end themselves";
}

// The fly layout hides the ground controls; the tip still finds the ready fly skill and points at it.
TEST_F(PlaneFlyTest, TheSkillTipPointsAtTheReadyFlySkillInTheFlyLayout) {
    EnterWithPlane(1);
    AddSection();
    // A section without a boss starts shooting once its story has been told.
    fly->beShootWithoutBoss = true;
    fly->SetFlyModel(FlyModelState::Fly_Start);
    GamePanel* h = hud();
    ASSERT_TRUE(w.RunUntil([&] { return h->flyShootPanel->activeInHierarchy(); }, 900));
    ASSERT_FALSE(h->nomalPanel->activeInHierarchy());
    Transform& btn = h->playerSkillBtn[2]->transform();
    ASSERT_TRUE(btn.gameObject().activeInHierarchy());
    ASSERT_TRUE(w.RunUntil([&] { return h->skillTipAni->gameObject().activeInHierarchy(); }, 30));
    EXPECT_EQ(h->tipSkillIndex, 2);
    w.Step();
    EXPECT_NEAR(h->skillTipAni->position().x, btn.position().x, 1e-3f);
    EXPECT_NEAR(h->skillTipAni->position().y, btn.position().y, 1e-3f);
}

} // namespace
