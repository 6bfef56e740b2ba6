#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/window/Window.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/Picture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowShots.h"

#include <cstdlib>

using namespace eng;

namespace {

class TestLevelWindowTest : public LevelFixture {
protected:
    Picture Shot() { return screen.Shot(); }
    // Where the main camera puts the tank's body on screen.
    Vector3 TankOnScreen() const {
        return Camera::main()->WorldToScreenPoint(tank()->GetComponent<Collider>()->bounds().center);
    }
    // The tank's left edge on its row of the picture: going left from its centre, no further than its body
    // reaches, the last pixel before the row's ground colour (the colour at the row's left end) comes back.
    float LeftEdge(const Picture& p, const Vector3& at) const {
        const Bounds b = tank()->GetComponent<Collider>()->bounds();
        const float reach = at.x - Camera::main()->WorldToScreenPoint(b.center - Vector3(0.f, 0.f, b.extents.z)).x;
        const uint32_t ground = p.AtScreen(0.f, at.y);
        if (p.AtScreen(at.x, at.y) == ground) return -1.f;
        float x = at.x;
        while (x > 0.f && x > at.x - reach - 2.f && p.AtScreen(x - 1.f, at.y) != ground)
            x -= 1.f;
        return x;
    }
    WindowShots screen;
    eng::Window& win = screen.win;
};

} // namespace

// The level drawn: the tank's picture stands where the main camera projects its body, and after the stick is held right
// it has moved right against the level's fixed targets.
TEST_F(TestLevelWindowTest, TheTankIsDrawnWhereTheCameraProjectsItAndMovesRightWithTheStick) {
    Enter();
    StartPlay();
    std::string error;
    ASSERT_TRUE(win.Open({}, error)) << error;
    GameObject* target = GameObject::Find("Target0");
    ASSERT_NE(target, nullptr);

    const Vector3 at0 = TankOnScreen();
    const Picture first = Shot();
    // The tank's picture covers the point.
    EXPECT_NE(first.AtScreen(at0.x, at0.y), first.AtScreen(0.f, at0.y));
    ASSERT_GE(LeftEdge(first, at0), 0.f);
    const float gap0 = Camera::main()->WorldToScreenPoint(target->transform().position()).x - LeftEdge(first, at0);

    const Vector2 stick = HudPoint("NomalPanel/Joystick");
    Input::Feed().TouchDown(0, stick);
    w.Step();
    Input::Feed().TouchMove(0, stick + Vector2(60.f, 0.f));
    w.RunFor(0.5f);
    const Vector3 at1 = TankOnScreen();
    const Picture second = Shot();
    Input::Feed().TouchUp(0, stick + Vector2(60.f, 0.f));
    EXPECT_NE(second.AtScreen(at1.x, at1.y), second.AtScreen(0.f, at1.y));
    ASSERT_GE(LeftEdge(second, at1), 0.f);
    const float gap1 = Camera::main()->WorldToScreenPoint(target->transform().position()).x - LeftEdge(second, at1);
    EXPECT_GE(at1.x, at0.x);
    EXPECT_LT(gap1, gap0 - 10.f) << "the tank did not close on the target: " << gap0 << " then " << gap1;
}
