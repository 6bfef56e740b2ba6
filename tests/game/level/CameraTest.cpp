/*
 * Checks the level camera's view geometry, follow, door bounds, scripted moves, shakes and plane
 * mode against numbers worked out by hand. Most tests use a small rig built in code: a target is
 * placed, the world is stepped, and the camera's position and published motion are compared.
 * Raising the damping speed makes the follow land on its goal in one step, which keeps the
 * expected positions exact. The last tests repeat the main points with the shipped rig and the
 * real tank.
 */
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/core/Data.h"
#include "game/core/GameMode.h"
#include "game/core/ToolUpdate.h"
#include "game/level/CameraMgr.h"
#include "game/level/CameraShake.h"
#include "game/player/FollowC.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace eng;

namespace {

// The lens of the code-built rig, in degrees and as width over height; the expected view sizes are
// derived from these two values.
constexpr float kFov = 40.f;
constexpr float kAspect = 16.f / 9.f;

// Half height and half width of the view at distance d.
float HalfH(float d) {
    // Takes half the angle in radians. At distance 20 this is tan(20 degrees) * 20, about 7.28.
    return std::tan(kFov * 0.5f * 0.017453292f) * d;
}
// At distance 20 the half width is about 12.94, the number behind the door cases below.
float HalfW(float d) {
    return HalfH(d) * kAspect;
}

} // namespace

// A level camera built in code: looking across the level towards -x, offsets 20 deep, 3 up and 4 ahead, doors
// at -50 and 150, and a bare target to follow.
class CameraTest : public ::testing::Test {
protected:
    // Everything the camera refers to is created and linked before the one step at the end, so its
    // first frame already sees the whole rig.
    void SetUp() override {
        w.Create("Tool")->AddComponent<ToolUpdate>();
        rig = w.Create("Main Camera");
        rig->SetTag("MainCamera");
        // The turn makes x the depth axis and z the axis along the level, with the smaller z on
        // the left of the view.
        rig->transform().SetRotation(Quaternion::Euler(Vector3(0.f, -90.f, 0.f)));
        auto* lens = rig->AddComponent<Camera>();
        lens->fieldOfView = kFov;
        lens->SetAspect(kAspect);
        cam = rig->AddComponent<CameraMgr>();
        cam->Orideepth = 20.f;
        cam->Oriheigh = 3.f;
        cam->Oriwide = 4.f;
        for (const char* n : {"ShakeScreenCamera", "ShakeScreenCamera2", "ShakeScreenCamera3", "SkillCamera"}) {
            GameObject* child = w.Create(n, &rig->transform());
            // Only the three shake objects get a shake component, each lasting 0.3 seconds. All
            // four children start switched off.
            if (std::string(n) != "SkillCamera") child->AddComponent<CameraShake>()->shakeTime = 0.3f;
            child->SetActive(false);
        }
        cam->ShakeScreenCamera = rig->transform().Find("ShakeScreenCamera");
        cam->ShakeScreenCamera2 = rig->transform().Find("ShakeScreenCamera2");
        cam->ShakeScreenCamera3 = rig->transform().Find("ShakeScreenCamera3");
        cam->SkillCamera = rig->transform().Find("SkillCamera");
        GameObject* s = w.Create("DoorS");
        s->transform().SetPosition(Vector3(0.f, 0.f, -50.f));
        GameObject* e = w.Create("DoorE");
        e->transform().SetPosition(Vector3(0.f, 0.f, 150.f));
        cam->doorS = &s->transform();
        cam->doorE = &e->transform();
        target = &w.Create("Target")->transform();
        w.Step();
    }

    Vector3 CamPos() const { return rig->transform().position(); }
    void PlaceTarget(float z) { target->SetPosition(Vector3(0.f, 0.f, z)); }
    // Snaps to the target at z on the first follow step.
    void Acquire(float z) {
        // The target is in place before it is handed over, so the snap ends at its z plus 4: a
        // target at 10 puts the camera at 14.
        PlaceTarget(z);
        cam->SetFollowTarget(target);
        w.Step();
    }

    TestWorld w;
    // These pointers refer to objects owned by the world and do not keep them alive.
    GameObject* rig = nullptr;
    CameraMgr* cam = nullptr;
    Transform* target = nullptr;
};

TEST_F(CameraTest, CornersSpansAndTheLeftBottomComeFromTheLensAndTheDepth) {
    Acquire(10.f);
    const Vector3 p = CamPos();
    EXPECT_NEAR(p.x, 20.f, 1e-4f);
    EXPECT_NEAR(p.y, 3.f, 1e-4f);
    EXPECT_NEAR(p.z, 14.f, 1e-4f);
    EXPECT_NEAR(cam->TheCameraZArea, 2.f * HalfW(20.f), 1e-3f);
    EXPECT_NEAR(cam->TheCameraYArea, 2.f * HalfH(20.f), 1e-3f);
    // The corners follow the distance passed in and not the saved depth, so distances nearer and
    // farther than 20 are tried.
    for (float d : {5.f, 20.f, 37.5f}) {
        SCOPED_TRACE(d);
        const auto c = cam->GetCorners(d);
        const float h = HalfH(d), wd = HalfW(d);
        // The order is top left, top right, bottom left, bottom right, all on the plane d in front
        // of the camera; other tests index the corners by it.
        const Vector3 want[4] = {{p.x - d, p.y + h, p.z - wd},
                                 {p.x - d, p.y + h, p.z + wd},
                                 {p.x - d, p.y - h, p.z - wd},
                                 {p.x - d, p.y - h, p.z + wd}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c[i].x, want[i].x, 1e-3f) << i;
            EXPECT_NEAR(c[i].y, want[i].y, 1e-3f) << i;
            EXPECT_NEAR(c[i].z, want[i].z, 1e-3f) << i;
        }
        // Each call also refreshes the stored left bottom, with the height first and the z second.
        EXPECT_FLOAT_EQ(cam->AreaLeftPos[0], c[2].y);
        EXPECT_FLOAT_EQ(cam->AreaLeftPos[1], c[0].z);
    }
}

TEST_F(CameraTest, TheViewTestsTakeOnlyTheirOwnAxis) {
    Acquire(0.f);
    const auto c = cam->getCornersPos();
    // Corners 0 and 1 give the left and right edges along z, and corners 0 and 2 the top and
    // bottom.
    const float L = c[0].z, R = c[1].z, B = c[2].y, T = c[0].y, midY = (B + T) * 0.5f, midZ = (L + R) * 0.5f;
    struct Case {
        const char* what;
        Vector3 pos;
        bool inView, inView2;
    };
    // The first test looks at z alone, with 5 to spare on either side; the second looks at y
    // alone, with no margin. The edges themselves count as inside, and most rows are outside for
    // just one of the two.
    const std::vector<Case> cases = {
        {"left edge less 5", {0.f, midY, L - 5.f}, true, true},
        {"just past left edge less 5", {0.f, midY, L - 5.01f}, false, true},
        {"right edge plus 5", {0.f, midY, R + 5.f}, true, true},
        {"just past right edge plus 5", {0.f, midY, R + 5.01f}, false, true},
        {"far above, in the span", {0.f, T + 100.f, midZ}, true, false},
        {"bottom edge", {0.f, B, L - 50.f}, false, true},
        {"just below", {0.f, B - 0.01f, midZ}, true, false},
        {"top edge", {0.f, T, midZ}, true, true},
        {"just above", {0.f, T + 0.01f, midZ}, true, false},
        {"depth is ignored", {500.f, midY, midZ}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(cam->IsInCameraView(k.pos), k.inView);
        EXPECT_EQ(cam->IsInCameraView2(k.pos), k.inView2);
    }
    // The band test measures from the camera with the arc tangent of the half angle.
    const float band = 20.f * std::atan(kFov * 0.5f * 0.017453292f);
    const float z = CamPos().z;
    for (auto [dz, in] : std::vector<std::pair<float, bool>>{
             {band + 2.f, true}, {band + 2.01f, false}, {-band - 2.f, true}, {-band - 2.01f, false}}) {
        PlaceTarget(z + dz);
        // Despite its name the method returns true while the target is within the band. The band
        // is 20 * atan(0.349), about 6.72, so with the margin of 2 the answer changes at about
        // 8.72 on either side of the camera.
        EXPECT_EQ(cam->CheckIsOutOfCamera(target, 2.f), in) << dz;
    }
}

TEST_F(CameraTest, TheFollowSnapsToItsFirstTargetThenDampsAndPublishesItsMotion) {
    Acquire(0.f);
    EXPECT_TRUE(cam->isFindTarget);
    PlaceTarget(6.f);
    const float before = CamPos().z;
    // The camera stands at 4 and its goal is 6 + 4 = 10; one step covers the share k of the gap,
    // where k is the damping speed times the step time.
    w.Step();
    const float after = CamPos().z;
    const float k = cam->cameraDampSpeed * w.step();
    EXPECT_NEAR(after, before + (10.f - before) * k, 1e-4f);
    w.Step();
    // The motion of a frame is published at the start of the next, before that frame's own follow.
    EXPECT_NEAR(cam->curMoveV3.z, after - before, 1e-4f);
    EXPECT_NEAR(cam->curMoveV3.x, 0.f, 1e-5f);

    // A factor above 1 (a long frame, or fast damping) lands on the goal.
    cam->cameraDampSpeed = 600.f;
    PlaceTarget(30.f);
    w.Step();
    // The goal is 30 + 4 = 34, and the camera must stop there without overshooting.
    EXPECT_NEAR(CamPos().z, 34.f, 1e-4f);
    cam->SetPlayerPos(target);
    EXPECT_NEAR(target->position().z, 30.f, 1e-4f);

    // A destroyed target is not looked for again; the next one handed over is followed.
    Object::Destroy(&target->gameObject());
    w.Step(3);
    EXPECT_NEAR(CamPos().z, 34.f, 1e-4f);
    GameObject* next = w.Create("Next");
    next->transform().SetPosition(Vector3(0.f, 0.f, 50.f));
    cam->SetFollowTarget(&next->transform());
    w.Step();
    EXPECT_NEAR(CamPos().z, 54.f, 1e-4f);
}

// Each step of a path places the target and lets the camera settle for two frames; the camera snaps each frame.
TEST_F(CameraTest, DoorsHoldTheViewWhileTheTargetIsOnTheirSideOfItsFollowPlace) {
    struct Case {
        const char* what;
        float s, e;
        std::vector<float> path;
        bool locked;
        float camZ;
    };
    // The half view is 12.94. With the start door at 0 and the target at 8, the camera stands at
    // 12 and its left edge at -0.94, past the door. It is not held yet, as the target is exactly
    // at its follow place, 12 - 4 = 8. Moving to 2 locks it at 12, and moving to 11, beyond 8,
    // frees it to go to 15.
    const std::vector<Case> cases = {
        {"start door holds", 0.f, 100.f, {30.f, 10.f, 8.f, 2.f}, true, 12.f},
        {"start door lets go once the target is past its place", 0.f, 100.f, {30.f, 10.f, 8.f, 2.f, 11.f}, false, 15.f},
        {"on the start door's z nothing changes", 0.f, 100.f, {30.f, 10.f, 8.f, 2.f, 0.f}, true, 12.f},
        {"on the start door's z an unlocked view stays unlocked", 0.f, 100.f, {30.f, 10.f, 8.f, 0.f}, false, 4.f},
        {"on the end door's z an unlocked view stays unlocked", -100.f, 50.f, {20.f, 40.f, 50.f}, false, 54.f},
        {"end door holds", -100.f, 50.f, {20.f, 40.f, 45.f}, true, 44.f},
        {"end door holds with the right edge within 1 short of it", -100.f, 50.f, {20.f, 32.5f, 34.f}, true, 36.5f},
        {"end door lets go once the target is back", -100.f, 50.f, {20.f, 40.f, 45.f, 39.f}, false, 43.f},
        {"span narrower than the view: the end door decides, left", 10.f, 20.f, {15.f, 14.f}, false, 18.f},
        {"span narrower than the view: the end door decides, right", 10.f, 20.f, {15.f, 14.f, 17.f}, true, 18.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgetting the found target makes the next acquire snap again, so no case starts from
        // the place where the last one ended.
        cam->isFindTarget = false;
        cam->cameraDampSpeed = 600.f;
        cam->SetDoor(false, Vector3(0.f, 0.f, c.s), Vector3(0.f, 0.f, c.e));
        Acquire(c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i) {
            PlaceTarget(c.path[i]);
            // Two steps, as the lock is decided from where the camera stood: it must first arrive,
            // then be tested against the doors.
            w.Step(2);
        }
        EXPECT_EQ(cam->isLockScene, c.locked);
        EXPECT_NEAR(CamPos().z, c.camZ, 1e-3f);
        // Motion is published one frame late, so one more step is needed before a held camera
        // reads zero.
        w.Step();
        if (c.locked) {
            EXPECT_EQ(cam->curMoveV3, Vector3::zero());
        }
    }
}

TEST_F(CameraTest, DefaultDoorsAreTheMarkersWithTheEndOpenInTheEndlessMode) {
    // Other bounds, a lock and an odd width are set first, so that the default call visibly
    // replaces all of them.
    cam->SetDoor(false, Vector3(0.f, 0.f, 1.f), Vector3(0.f, 0.f, 2.f));
    cam->isLockScene = true;
    cam->tempWide = -3.f;
    cam->SetDoor(true, Vector3::zero(), Vector3::zero());
    EXPECT_FLOAT_EQ(cam->CurDoorSPos.z, -50.f);
    EXPECT_FLOAT_EQ(cam->CurDoorEPos.z, 150.f);
    EXPECT_FALSE(cam->isLockScene);
    EXPECT_FLOAT_EQ(cam->tempWide, cam->savewide);

    Data* data = w.Create("Data")->AddComponent<Data>();
    data->curGameMode = GameMode::无尽模式;
    cam->SetDoor(true, Vector3::zero(), Vector3::zero());
    EXPECT_FLOAT_EQ(cam->CurDoorSPos.z, -50.f);
    // The end is exactly the largest float, so no position the target reaches can come up against
    // it.
    EXPECT_EQ(cam->CurDoorEPos.z, std::numeric_limits<float>::max());

    // Missing markers are named and leave the bounds as they were.
    cam->doorE = nullptr;
    cam->SetDoor(true, Vector3::zero(), Vector3::zero());
    EXPECT_EQ(cam->CurDoorEPos.z, std::numeric_limits<float>::max());
    EXPECT_TRUE(w.log().Contains("doorE")) << w.log().Dump();
}

TEST_F(CameraTest, AScriptedMoveGoesToOffsetsFixedAtItsStartAndTheFollowCatchesUpAfter) {
    cam->cameraDampSpeed = 600.f;
    Acquire(0.f);
    cam->SetCameraMove(false, 10.f, 2.f, 0.f, 0.5f);
    EXPECT_FALSE(cam->isCanMove);
    // The saved offsets change at once, while the camera itself takes the half second to get
    // there.
    EXPECT_FLOAT_EQ(cam->savedeepth, 10.f);
    EXPECT_FLOAT_EQ(cam->savewide, 0.f);
    // The target moves during the scripted move. The camera takes no notice until the move ends,
    // and then follows to 5 + 0 = 5.
    PlaceTarget(5.f);
    w.RunFor(0.25f);
    EXPECT_FALSE(cam->isCanMove);
    EXPECT_GT(CamPos().x, 10.f);
    w.RunFor(0.27f);
    EXPECT_TRUE(cam->isCanMove);
    // The spans are worked out again for the new depth of 10, half the earlier distance.
    EXPECT_NEAR(cam->TheCameraZArea, 2.f * HalfW(10.f), 1e-3f);
    EXPECT_NEAR(cam->TheCameraYArea, 2.f * HalfH(10.f), 1e-3f);
    w.Step(2);
    EXPECT_NEAR(CamPos().x, 10.f, 1e-3f);
    EXPECT_NEAR(CamPos().y, 2.f, 1e-3f);
    EXPECT_NEAR(CamPos().z, 5.f, 1e-3f);

    // The default move ignores its offsets.
    cam->SetCameraMove(true, 99.f, 99.f, 99.f, 0.1f);
    EXPECT_FLOAT_EQ(cam->savedeepth, 20.f);
    EXPECT_FLOAT_EQ(cam->saveHeigh, 3.f);
    EXPECT_FLOAT_EQ(cam->savewide, 4.f);
    w.RunFor(0.15f);
    EXPECT_NEAR(CamPos().x, 20.f, 1e-3f);
    EXPECT_NEAR(CamPos().z, 9.f, 1e-3f);

    // While held at a door the published motion is zero, even while a scripted move carries the camera.
    cam->isLockScene = true;
    cam->SetCameraMove(false, 30.f, 3.f, 4.f, 0.5f);
    w.RunFor(0.2f);
    EXPECT_EQ(cam->curMoveV3, Vector3::zero());
}

TEST_F(CameraTest, AShakeSwitchesItsObjectOnWithoutRestartingItAndTheObjectHidesItself) {
    const std::vector<std::pair<ShakeType, std::string>> kinds = {{ShakeType::shakeType1, "ShakeScreenCamera"},
                                                                  {ShakeType::shakeType2, "ShakeScreenCamera2"},
                                                                  {ShakeType::shakeType3, "ShakeScreenCamera3"}};
    for (const auto& [kind, name] : kinds) {
        SCOPED_TRACE(name);
        GameObject& shake = rig->transform().Find(name)->gameObject();
        cam->shakeScreen(kind);
        EXPECT_TRUE(shake.activeSelf());
        for (const auto& [other, otherName] : kinds)
            if (other != kind) {
                EXPECT_FALSE(rig->transform().Find(otherName)->gameObject().activeSelf());
            }
        // The second request comes 0.2 seconds into a shake of 0.3. A restart would keep the
        // object on until 0.5, but it is already off at 0.35, and its offset is back to zero.
        w.RunFor(0.2f);
        cam->shakeScreen(kind);
        w.RunFor(0.15f);
        EXPECT_FALSE(shake.activeSelf());
        EXPECT_EQ(shake.transform().localPosition(), Vector3::zero());
    }
    const int asked = cam->shakeCount;
    // A kind outside the three is ignored: it is not counted and switches nothing on.
    cam->shakeScreen(static_cast<ShakeType>(7));
    EXPECT_EQ(cam->shakeCount, asked);
    for (const auto& [kind, name] : kinds)
        EXPECT_FALSE(rig->transform().Find(name)->gameObject().activeSelf());

    cam->SetSkillCamera(true);
    EXPECT_TRUE(cam->SkillCamera->gameObject().activeSelf());
    cam->SetSkillCamera(false);
    EXPECT_FALSE(cam->SkillCamera->gameObject().activeSelf());
}

TEST_F(CameraTest, TheFlyShootModeStopsBothStepsAndComesBackWhereItLeft) {
    Acquire(0.f);
    PlaceTarget(3.f);
    w.Step(2);
    const Vector3 motion = cam->curMoveV3;
    // The motion has to be above zero here, or the later check that it stays frozen would prove
    // nothing.
    ASSERT_GT(motion.z, 0.f);
    GameObject* plane = w.Create("Plane");
    plane->transform().SetPosition(Vector3(0.f, 8.f, 40.f));
    plane->AddComponent<FollowC>();
    const Vector3 left = CamPos();
    cam->SetFlyShootModelCamera(Vector3::zero(), true);
    // The camera jumps at once to the object carrying FollowC, with the usual offsets: z 40 + 4 =
    // 44 and y 8 + 3 = 11.
    EXPECT_NEAR(CamPos().z, 44.f, 1e-3f);
    EXPECT_NEAR(CamPos().y, 11.f, 1e-3f);
    const Vector3 atPlane = CamPos();
    // The plane flies on to 60, but the camera stays where it was put, and the published motion
    // keeps its old value instead of dropping to zero.
    plane->transform().SetPosition(Vector3(0.f, 8.f, 60.f));
    w.Step(5);
    EXPECT_EQ(CamPos(), atPlane);
    EXPECT_EQ(cam->curMoveV3, motion);
    // Leaving the mode restores the exact position the camera had on entering it, with no step in
    // between.
    cam->SetFlyShootModelCamera(Vector3::zero(), false);
    EXPECT_EQ(CamPos(), left);
    EXPECT_FALSE(cam->beFlyModelCamera);
}

// The rig the levels place, in the shipped test level with the real tank.
class CameraLevelTest : public LevelFixture {};

TEST_F(CameraLevelTest, TheShippedRigKeepsTheSceneDoorsAndFollowsTheTank) {
    Enter();
    StartPlay();
    CameraMgr* cam = CameraMgr::self;
    ASSERT_NE(cam, nullptr);
    // The bounds come from the shipped scene's own door markers; the tank is then placed at 30,
    // well between them.
    EXPECT_FLOAT_EQ(cam->CurDoorSPos.z, -8.f);
    EXPECT_FLOAT_EQ(cam->CurDoorEPos.z, 70.f);
    EXPECT_GT(cam->TheCameraZArea, cam->TheCameraYArea);
    EXPECT_EQ(cam->lookTarget.get(), &tank()->transform());
    tank()->transform().SetPosition(Vector3(0.f, 0.f, 30.f));
    // The shipped damping is left alone, so the follow gets 1.5 seconds and a small tolerance. The
    // goal is read afterwards, from where the tank is by then.
    w.RunFor(1.5f);
    const Vector3 goal = tank()->transform().position() + Vector3(cam->savedeepth, cam->saveHeigh, cam->savewide);
    EXPECT_NEAR(cam->myTF->position().z, goal.z, 0.05f);
    EXPECT_NEAR(cam->myTF->position().y, goal.y, 0.05f);
    cam->shakeScreen(ShakeType::shakeType2);
    EXPECT_TRUE(cam->ShakeScreenCamera2->gameObject().activeSelf());
    w.RunFor(1.f);
    EXPECT_FALSE(cam->ShakeScreenCamera2->gameObject().activeSelf());
}

TEST_F(CameraLevelTest, ScriptedMovesTakeTheTankControlButNotDuringItsEntryShow) {
    Enter();
    // A single step leaves the tank in its entry show, the state this first half needs.
    w.Step();
    Player* p = tank();
    CameraMgr* cam = CameraMgr::self;
    ASSERT_EQ(p->curStateType, Player::StateEnum::ShowTankCome);
    // The move ends after 0.1 seconds while the show still runs. It must neither hand the control
    // back early nor change the tank's state.
    cam->SetCameraMove(true, 0.f, 0.f, 0.f, 0.1f);
    w.RunFor(0.2f);
    EXPECT_TRUE(p->IsDisControl);
    EXPECT_EQ(p->curStateType, Player::StateEnum::ShowTankCome);

    StartPlay();
    ASSERT_FALSE(p->IsDisControl);
    // In normal play the move takes the control in the same call. It is still held at 0.3 seconds
    // and returned by 0.6, after the move's half second.
    cam->SetCameraMove(false, cam->Orideepth, cam->Oriheigh, 0.f, 0.5f);
    EXPECT_TRUE(p->IsDisControl);
    w.RunFor(0.3f);
    EXPECT_TRUE(p->IsDisControl);
    w.RunFor(0.3f);
    EXPECT_FALSE(p->IsDisControl);
    EXPECT_TRUE(cam->isCanMove);
}
