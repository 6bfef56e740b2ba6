/*
 * Tests the on-screen stick: how a pointer position in pixels becomes a knob position inside the
 * ring, which arrow lights up, and how a release resets both. Most tests write the click state and
 * call the controller directly, without stepping the world. The last one sends real touches
 * through the input feed instead, and so also covers a drag whose end the stick does not hear.
 */
#include "game/player/Joystick.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/level/PanelTeach.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/UiDriver.h"

using namespace eng;

class JoystickTest : public LevelFixture {
protected:
    void SetUp() override { Enter(); }
    Joystick* stick() { return hud()->joystick.get(); }
    // The knob after a held pointer at `offset` reference units from the stick's frame origin.
    Vector2 KnobFor(Vector2 offset) {
        // Pixels per reference unit. The offset is given in reference units, so it is scaled up
        // here and the controller has to scale it back down.
        const float k = static_cast<float>(Screen::width()) / Joystick::kReferenceWidth;
        stick()->isClick = true;
        stick()->clickPosition = (stick()->joystickRect->anchoredPosition() + offset) * k;
        stick()->JoystickController();
        return stick()->joystickCenter->anchoredPosition();
    }
};

TEST_F(JoystickTest, TheKnobFollowsThePointerInsideItsRingAndLightsAnArrow) {
    struct Case {
        Vector2 offset, knob;
    };
    // The ring's radius is 70: an offset of 200 is pulled back to 70 in the same direction, while
    // (-42, 56) has a length of exactly 70 and stays as it is.
    for (const Case& c :
         {Case{{30, 0}, {30, 0}}, Case{{200, 0}, {70, 0}}, Case{{0, -140}, {0, -70}}, Case{{-42, 56}, {-42, 56}}}) {
        const Vector2 k = KnobFor(c.offset);
        EXPECT_NEAR(k.x, c.knob.x, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(k.y, c.knob.y, 1e-3f);
    }
    KnobFor({50, 0});
    EXPECT_TRUE(stick()->rightFlag2->activeSelf());
    EXPECT_FALSE(stick()->leftFlag2->activeSelf());
    KnobFor({-50, 0});
    EXPECT_TRUE(stick()->leftFlag2->activeSelf());
    EXPECT_FALSE(stick()->rightFlag2->activeSelf());
    stick()->OnEndDrag();
    stick()->JoystickController();
    EXPECT_EQ(stick()->joystickCenter->anchoredPosition(), Vector2(0, 0));
    EXPECT_FALSE(stick()->leftFlag2->activeSelf());
    EXPECT_FALSE(stick()->rightFlag2->activeSelf());
}

TEST_F(JoystickTest, PixelsBecomeReferenceUnitsByTheScreenWidth) {
    // At 1920 pixels a reference unit is two pixels, so the pointer at (60, 20) must put the knob
    // at (30, 10).
    Screen::SetResolution(1920, 1080, false);
    stick()->joystickRect->SetAnchoredPosition(Vector2(0, 0));
    stick()->isClick = true;
    stick()->clickPosition = Vector2(60, 20);
    stick()->JoystickController();
    EXPECT_NEAR(stick()->joystickCenter->anchoredPosition().x, 30.f, 1e-3f);
    EXPECT_NEAR(stick()->joystickCenter->anchoredPosition().y, 10.f, 1e-3f);
    // The resolution is shared by the whole process, so it is set back for the tests that follow.
    Screen::SetResolution(960, 540, false);
}

TEST_F(JoystickTest, DuringTheMoveTutorialTheKnobCannotGoLeftOfTheRing) {
    hud()->beTeachMove = true;
    // Just the sideways part is held at the ring's x; the height of 20 passes through unchanged.
    const Vector2 k = KnobFor({-50, 20});
    EXPECT_FLOAT_EQ(k.x, stick()->RingX());
    EXPECT_FLOAT_EQ(k.y, 20.f);
    hud()->beTeachMove = false;
}

TEST_F(JoystickTest, AReleaseWithoutAPressChangesNothingAndLiftingEveryFingerReleasesTheStick) {
    PanelTeach::self->gameObject().SetActive(true);
    PanelTeach::self->teachEnum = TeachEnum::Teach_Move;
    PanelTeach::self->bePointHidden = true;
    // No press came before, so this release must not count as the end of the tutorial's drag and
    // bring the pointer back.
    stick()->OnEndDrag();
    EXPECT_TRUE(PanelTeach::self->bePointHidden);
    PanelTeach::self->bePointHidden = false;
    PanelTeach::self->teachEnum = TeachEnum::Teach_Null;

    StartPlay();
    const Vector2 at = HudPoint("NomalPanel/Joystick");
    UiDriver::Press(w, at);
    UiDriver::MoveTo(w, at + Vector2(40, 0));
    EXPECT_TRUE(stick()->isClick);
    // The finger leaves without the stick hearing the end of its drag: the next frame without a touch releases.
    Input::Feed().TouchUp(0, at + Vector2(900, 500));
    // The release has to stop the tank as well as centre the knob, or it would drive on with no
    // finger on the screen.
    w.Step(2);
    EXPECT_FALSE(stick()->isClick);
    EXPECT_EQ(stick()->joystickCenter->anchoredPosition(), Vector2(0, 0));
    EXPECT_FALSE(tank()->isMove);
}
