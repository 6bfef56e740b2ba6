/*
 * Checks the garage by running the booted game for measured stretches of time and comparing the
 * camera, the carports and the models with what their settings predict. Each carport test boots
 * the game itself, and the yaw checks go through Turned so that passing 0 degrees does not spoil a
 * difference. The swipe tests need no boot: they feed a pointer position, step the world so that
 * the input is taken in, and then call the drag handlers by hand.
 */
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/garage/SlideEventTrigger.h"
#include "game/level/UICamera.h"
#include "tests/game/garage/CarportFixture.h"

#include <cmath>
#include <vector>

using namespace eng;

namespace {

// b − a in degrees, folded into (−180, 180].
float Turned(float a, float b) {
    // fmod keeps the sign of its first argument, so 540 is added to keep it positive for two
    // angles within 0 to 360. From 350 to 10 this gives -340 + 540 = 200, and taking off 180
    // leaves a turn of 20.
    float d = std::fmod(b - a + 540.f, 360.f) - 180.f;
    // An exact half turn leaves the fold as -180 and is lifted to 180: from 0 to 180, fmod(720,
    // 360) is 0, so d is -180.
    return d <= -180.f ? d + 360.f : d;
}

bool Active(const GameObject* go) {
    return go && go->activeSelf();
}

// The indices come out in ascending order, so comparing with a vector of one index proves both
// that this slot shows and that the others are hidden.
std::vector<int> ShownSlots(const CarportRoles* c) {
    std::vector<int> shown;
    for (size_t i = 0; i < c->uiRoles.size(); ++i)
        if (c->uiRoles[i] && c->uiRoles[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

} // namespace

class CarportTest : public CarportFixture {};

TEST_F(CarportTest, TheLoaderPutsTheGarageAwayAndAScreenShowsTheTankCarportTurningSlowly) {
    Boot();
    EXPECT_FALSE(garage->gameObject().activeSelf());
    // Every vehicle has its model, made once when its carport woke.
    ASSERT_EQ(tanks->roles.size(), static_cast<size_t>(Data::MaxPlayer));
    ASSERT_EQ(planes->roles.size(), static_cast<size_t>(Data::MaxFollowC));
    for (int i = 0; i < Data::MaxPlayer; ++i)
        EXPECT_NE(ModelOf(tanks, i), nullptr) << i;
    for (int j = 0; j < Data::MaxFollowC; ++j)
        EXPECT_NE(ModelOf(planes, j), nullptr) << j;

    ShowGarage(0);
    EXPECT_TRUE(garage->gameObject().activeSelf());
    EXPECT_TRUE(tanks->gameObject().activeSelf());
    EXPECT_FALSE(planes->gameObject().activeSelf());
    EXPECT_TRUE(Active(garage->tankAni.get()));
    EXPECT_FALSE(Active(garage->planeAni.get()));
    EXPECT_FALSE(Active(garage->ShakeCamera.get()));
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::NOMAL);
    EXPECT_TRUE(camera->cameraTF->gameObject().GetComponent<Camera>()->enabled());

    const float yaw = PivotYaw();
    w.RunFor(1.f);
    // Over one second the turn in degrees equals the speed, and the sign counts too. The tolerance
    // leaves room for the run ending on a whole frame.
    EXPECT_NEAR(Turned(yaw, PivotYaw()), camera->nomalSpeed, 0.5f);
    // The camera keeps to its marker while the pivot turns.
    EXPECT_LT(Vector3::Distance(camera->cameraTF->position(), camera->cameraPosInit->position()), 1e-3f);
    camera->SetRoundSelf(false);
    const float held = PivotYaw();
    w.RunFor(1.f);
    EXPECT_NEAR(Turned(held, PivotYaw()), 0.f, 1e-3f);

    // The plane screen shows the plane carport the same way.
    ShowGarage(1);
    EXPECT_FALSE(tanks->gameObject().activeSelf());
    EXPECT_TRUE(planes->gameObject().activeSelf());
    EXPECT_TRUE(Active(garage->planeAni.get()));
    EXPECT_FALSE(Active(garage->tankAni.get()));
    // The rotation was switched off above, so showing a carport has to switch it on again.
    EXPECT_TRUE(camera->beRoundSelf);
}

TEST_F(CarportTest, AQuickSpinSwapsTheCarportsWhenItsFastPartEndsThenSlowsDown) {
    Boot();
    ShowGarage(0);
    // Both times are set here so that the waits below fall on a known side of each change of
    // phase.
    camera->quickTime = 0.5f;
    camera->backTime = 1.f;
    int ended = 0;
    // The carport passed in is the one on show, 0; the spin itself moves on to 1.
    garage->setCameraMoveChange(CameraMoveType::QUICK, 0, [&] { ++ended; });
    EXPECT_FALSE(tanks->gameObject().activeSelf());
    EXPECT_FALSE(planes->gameObject().activeSelf());
    float yaw = PivotYaw();
    w.RunFor(0.1f);
    // The direction of the spin is left open, hence the absolute value. Turned never gives more
    // than 180, so the comparison works only while the distance covered in 0.1 s, less whole
    // turns, stays within half a turn.
    EXPECT_NEAR(std::fabs(Turned(yaw, PivotYaw())), std::fmod(camera->quickSpeed * 0.1f, 360.f), 2.f);
    // This makes 0.43 s of the 0.5 s, so the fast part is still running and nothing may have been
    // swapped yet.
    w.RunFor(0.33f);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::QUICK);
    EXPECT_FALSE(planes->gameObject().activeSelf());
    EXPECT_EQ(ended, 0);

    // At 0.53 s the fast part is over: the slow-down has begun, the other carport shows and the
    // end action has run.
    w.RunFor(0.1f);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::BACK);
    EXPECT_EQ(garage->carportType, 1);
    EXPECT_TRUE(planes->gameObject().activeSelf());
    EXPECT_TRUE(Active(garage->planeAni.get()));
    EXPECT_FALSE(tanks->gameObject().activeSelf());
    EXPECT_EQ(ended, 1);

    yaw = PivotYaw();
    // The slow-down is about 0.03 s old here. The next 0.9 s bring it to 0.93 s of its 1 s, still
    // BACK, and the last 0.15 s carry it past the end.
    w.RunFor(0.5f);
    EXPECT_NEAR(Turned(yaw, PivotYaw()), camera->backSpeed * 0.5f, 1.5f);
    w.RunFor(0.4f);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::BACK);
    w.RunFor(0.15f);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::NOMAL);
    // The end action ran once, not again when the slow-down ended.
    EXPECT_EQ(ended, 1);
    yaw = PivotYaw();
    w.RunFor(1.f);
    EXPECT_NEAR(Turned(yaw, PivotYaw()), camera->nomalSpeed, 0.5f);

    // A second spin goes back to the tanks.
    garage->changeRoleType();
    // The 0.05 s on top make sure that the frame which ends the fast part has been run.
    w.RunFor(camera->quickTime + 0.05f);
    EXPECT_EQ(garage->carportType, 0);
    EXPECT_TRUE(tanks->gameObject().activeSelf());
}

TEST_F(CarportTest, TheCloseUpTurnsTheCarportByItselfOnlyBetweenTheMoveInAndTheMoveOut) {
    Boot();
    ShowGarage(0);
    Transform& carport = tanks->transform();
    const float start = carport.localEulerAngles().y;
    garage->setCameraMoveChange(CameraMoveType::MOVEIN, 0, nullptr);
    w.RunFor(camera->moveTime * 0.5f);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::MOVEIN);
    // The carport's own rotation must not start while the camera is still travelling, so halfway
    // through the move its angle is unchanged.
    EXPECT_FALSE(camera->rotationRoundSelf.IsActive());
    EXPECT_NEAR(Turned(start, carport.localEulerAngles().y), 0.f, 1e-3f);

    w.RunFor(camera->moveTime * 0.5f + 0.05f);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::NULL_);
    EXPECT_TRUE(camera->rotationRoundSelf.IsActive());
    EXPECT_LT(Vector3::Distance(camera->cameraTF->position(), camera->cameraPosUpdate->position()), 1e-2f);
    const float turning = carport.localEulerAngles().y;
    // A quarter of the round time should give a quarter turn, in the negative direction. A full
    // round would fold to 0 and look the same as no turn at all.
    w.RunFor(camera->selfRoundTime / 4.f);
    EXPECT_NEAR(Turned(turning, carport.localEulerAngles().y), -90.f, 3.f);

    garage->setCameraMoveChange(CameraMoveType::MOVEOUT, 0, nullptr);
    // The rotation has to stop within the call itself, before any frame runs; the angle read next
    // is therefore the one the carport keeps during the move out.
    EXPECT_FALSE(camera->rotationRoundSelf.IsActive());
    const float stopped = carport.localEulerAngles().y;
    w.RunFor(camera->moveTime + 0.05f);
    EXPECT_NEAR(Turned(stopped, carport.localEulerAngles().y), 0.f, 1e-3f);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::NOMAL);
    EXPECT_LT(Vector3::Distance(camera->cameraTF->position(), camera->cameraPosInit->position()), 1e-2f);
}

TEST_F(CarportTest, AModelOnShowFacesTheCameraAndTankSixBringsItsDecoration) {
    Boot();
    ShowGarage(0);
    const Transform& cam = tanks->cameraTF->transform();
    for (int i = 0; i < Data::MaxPlayer; ++i) {
        tanks->ShowChangeRoles(i);
        EXPECT_EQ(ShownSlots(tanks), std::vector<int>{i});
        EXPECT_EQ(tanks->roleI, i);
        // A model stands 60 degrees short of the camera's yaw, except slot 2, which stands 30
        // short. The expected value may be negative, and Turned evens that out: with the camera at
        // 40 it is -20, which matches a reading of 340.
        const float expected = cam.eulerAngles().y - (i == 2 ? 30.f : 60.f);
        EXPECT_NEAR(Turned(expected, tanks->uiRoles[i]->eulerAngles().y), 0.f, 0.1f) << i;
        EXPECT_EQ(Active(garage->tank7Ani.get()), i == 6) << i;
    }
    // Planes leave the decoration as it is.
    ShowGarage(1);
    planes->ShowChangeRoles(3);
    EXPECT_EQ(ShownSlots(planes), std::vector<int>{3});
    EXPECT_TRUE(Active(garage->tank7Ani.get()));
    // An index past the slots is refused and changes nothing.
    planes->ShowChangeRoles(Data::MaxFollowC);
    EXPECT_EQ(ShownSlots(planes), std::vector<int>{3});
    EXPECT_TRUE(w.log().Contains("no slot"));
}

TEST_F(CarportTest, BrowsingSlidesOutToAViewEdgeAndBackWhileTheLargeTanksDropIn) {
    Boot();
    ShowGarage(0);
    camera->SetRoundSelf(false);
    // The pivot is held still because the view corners are computed once, below. If the camera
    // turned during the slides, the carport would be compared with edges that had moved.
    camera->nomalSpeed = 0.f;
    tanks->ShowChangeRoles(1);
    const Vector3 rest = tanks->initPos;
    const float t = tanks->MoveOutTime;
    // Of these corners the test uses index 0 as the left edge and index 3 as the right edge, at
    // the carport's distance from the camera.
    const auto corners = tanks->cameraTF->GetCorners(tanks->distance);
    ASSERT_GT(tanks->distance, 0.f);

    tanks->moveLeftOutRoles();
    w.RunFor(t + 0.05f);
    Vector3 p = tanks->transform().position();
    EXPECT_NEAR(p.x, corners[0].x, 1e-2f);
    EXPECT_NEAR(p.z, corners[0].z, 1e-2f);
    // Only x and z come from the corner; the carport slides at its resting height.
    EXPECT_NEAR(p.y, rest.y, 1e-4f);

    // In from the right edge, linear, back to rest; the model then makes its entrance.
    UiRole* model = ModelOf(tanks, 1);
    EXPECT_FALSE(model->beShowAppearAni);
    tanks->moveRightInRoles();
    p = tanks->transform().position();
    EXPECT_NEAR(p.x, corners[3].x, 1e-2f);
    EXPECT_NEAR(p.z, corners[3].z, 1e-2f);
    w.RunFor(t * 0.5f);
    const Vector3 half = tanks->transform().position();
    // At half the time a linear slide is at the mean of its start and its rest position; an eased
    // one could be elsewhere.
    EXPECT_NEAR(half.z, (corners[3].z + rest.z) * 0.5f, 0.3f);
    w.RunFor(t * 0.5f + 0.05f);
    EXPECT_LT(Vector3::Distance(tanks->transform().position(), rest), 1e-3f);
    EXPECT_TRUE(model->beShowAppearAni);

    // Tank 5 drops from above over twice the slide time, whichever way the player browsed.
    tanks->ShowChangeRoles(5);
    tanks->moveLeftInRoles();
    // The carport is lifted within the call, so the height can be read before a frame has run.
    EXPECT_NEAR(tanks->transform().position().y, rest.y + CarportRoles::kDropHeight, 1e-3f);
    EXPECT_TRUE(tanks->Tank6ComeInAni->gameObject().activeSelf());
    // The drop lasts 2t. At 1.5t the tank must still hang above its rest height, and at 2t plus a
    // small margin it must have landed.
    w.RunFor(t * 1.5f);
    EXPECT_GT(tanks->transform().position().y, rest.y + 0.05f);
    w.RunFor(t * 0.5f + 0.05f);
    EXPECT_LT(Vector3::Distance(tanks->transform().position(), rest), 1e-3f);

    // The ice-snow tank 6 takes its own drop time.
    tanks->ShowChangeRoles(6);
    UiRole* ice = ModelOf(tanks, 6);
    ASSERT_TRUE(ice->beBinXue);
    // The check after 2t means something only if this tank's own drop time is clearly longer, so
    // that is required first.
    ASSERT_GT(ice->downTM, 2.f * t + 0.1f);
    tanks->moveRightInRoles();
    EXPECT_TRUE(tanks->Tank7ComeInAni->gameObject().activeSelf());
    w.RunFor(2.f * t + 0.05f);
    EXPECT_GT(tanks->transform().position().y, rest.y + 0.01f);
    // Together with the wait before it this comes to downTM + 0.05 s, just past the end of the
    // drop.
    w.RunFor(ice->downTM - 2.f * t);
    EXPECT_LT(Vector3::Distance(tanks->transform().position(), rest), 1e-3f);
    EXPECT_TRUE(ice->beTank7UpAni);
}

// The swipe area on its own, driven by the mouse or, on the phone, by one finger.
class SlideTest : public ::testing::Test {
protected:
    SlideTest() {
        slide = w.Create("SlideArea")->AddComponent<SlideEventTrigger>();
        // The first action belongs to a drag to the right and the second to a drag to the left, as
        // the expected counts in the table show.
        slide->setMoveAction([this] { ++left; }, [this] { ++right; }, [this] { ++clicks; });
    }
    // The platform is a global setting, and one test switches it to Android, so it is put back for
    // the tests that follow.
    ~SlideTest() override { Application::SetPlatform(RuntimePlatform::Editor); }
    void MouseAt(float x) {
        Input::Feed().MouseMove(Vector2(x, 200.f));
        w.Step();
    }
    TestWorld w;
    SlideEventTrigger* slide = nullptr;
    // Left at its defaults, since the positions the handlers work with are the ones fed to Input.
    PointerEventData data;
    int left = 0, right = 0, clicks = 0;
};

TEST_F(SlideTest, OnlyAMoveOfAHundredPixelsBetweenTwoDragEventsBrowses) {
    const struct {
        std::vector<float> xs; // begin drag at the first, one drag event at each of the others
        int left, right;
    } cases[] = {
        {{300, 350, 400, 450}, 0, 0}, // 150 pixels in three steps of 50
        {{300, 420}, 1, 0},           // 120 to the right: the previous vehicle
        {{300, 180}, 0, 1},           // 120 to the left: the next one
        {{300, 400}, 1, 0},           // exactly 100 counts
        {{300, 399}, 0, 0},           {{300, 420, 540, 420}, 2, 1},
    };
    for (const auto& c : cases) {
        left = right = 0;
        MouseAt(c.xs[0]);
        // Starting a drag sets the position that the next move is measured from. Without it a case
        // would be measured from the end of the one before, such as from 450 to 420.
        slide->SetBeginDrag(data);
        // Each drag event is judged by itself. In the last case the moves are +120, +120 and -120,
        // which makes two to the left and one to the right.
        for (size_t i = 1; i < c.xs.size(); ++i) {
            MouseAt(c.xs[i]);
            slide->SetDrag(data);
        }
        EXPECT_EQ(left, c.left) << c.xs.size() << " from " << c.xs[0];
        EXPECT_EQ(right, c.right) << c.xs.size() << " from " << c.xs[0];
        // The stored position follows small moves as well, which is why three steps of 50 never
        // add up to a swipe.
        EXPECT_FLOAT_EQ(slide->LastMousePositionX, c.xs.back());
    }
    slide->PointClick(data);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SlideTest, OnThePhoneATwoFingerDragIsIgnored) {
    Application::SetPlatform(RuntimePlatform::Android);
    Input::Feed().TouchDown(0, Vector2(300.f, 200.f));
    w.Step();
    slide->SetBeginDrag(data);
    EXPECT_FLOAT_EQ(slide->LastMousePositionX, 300.f);
    Input::Feed().TouchMove(0, Vector2(450.f, 200.f));
    Input::Feed().TouchDown(1, Vector2(700.f, 300.f));
    w.Step();
    slide->SetDrag(data);
    EXPECT_EQ(left + right, 0);
    // The ignored event must also leave the stored position alone, although the first finger has
    // moved on to 450.
    EXPECT_FLOAT_EQ(slide->LastMousePositionX, 300.f);
    // One finger again: its move since the last counted position browses.
    Input::Feed().TouchUp(1, Vector2(700.f, 300.f));
    w.Step();
    // Measured from the stored 300 this is a move of 160 and counts. Had the two-finger event
    // stored 450, it would be a move of 10 and nothing would happen.
    Input::Feed().TouchMove(0, Vector2(460.f, 200.f));
    w.Step();
    slide->SetDrag(data);
    EXPECT_EQ(left, 1);
}
