#include "app/KeyFingers.h"
#include "app/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UiPointer.h"
#include "game/core/Pool.h"
#include "game/level/PanelLevelGoal.h"
#include "game/player/Bullet.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"
#include "tests/game/level/ChapterPlayFixture.h"
#include "tests/support/WindowShots.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace eng;

namespace {

class KeyboardPlayTest : public ChapterPlayFixture {
protected:
    void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void PushMouse(Uint32 type, Vector2 screen) {
        // The window is the frame's size: a window pixel is a screen point, counted from the top.
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(screen.x);
        e.button.y = shots.win.frameHeight() - 1 - static_cast<int>(screen.y);
        SDL_PushEvent(&e);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            shots.win.PumpEvents();
            w.Step();
        }
    }
    // Opens the window with the keys as fingers, boots, and has the scripted player start chapter 2 and leave it
    // once it has driven the tank a little: its controls are up.
    void StartChapter2() {
        Window::Options o;
        o.onKey = [this](KeyCode k, bool down) { keys.Key(k, down); };
        std::string error;
        ASSERT_TRUE(shots.win.Open(o, error)) << error;
        Boot();
        ScriptedPlayer start;
        data->selectChapterI = 1;
        PanelLevelGoal::OpenPanel(1);
        std::optional<float> from;
        auto driven = [&from] {
            if (!Player::self || !GamePanel::bePanelActive()) return false;
            const float z = Player::self->transform().position().z;
            if (!from) from = z;
            return z > *from + 0.5f;
        };
        for (int i = 0; i < 60 * 30 && !driven(); ++i) {
            start.Tick();
            w.Step();
        }
        start.Release();
        ASSERT_TRUE(driven());
        w.RunFor(1.f);
    }
    int LiveBullets() const {
        int n = 0;
        for (Bullet* b : data->objectPool->gameObject().GetComponentsInChildren<Bullet>())
            if (b->gameObject().activeInHierarchy()) ++n;
        return n;
    }

    WindowShots shots;
    KeyFingers keys;
};

// Both hands at once: the right arrow holds the stick to the right while J holds the attack button, through the
// window's keys as extra fingers beside the mouse's.
TEST_F(KeyboardPlayTest, RightArrowAndJDriveTheTankRightWhileItFires) {
    ASSERT_NO_FATAL_FAILURE(StartChapter2());
    const float x0 = Player::self->transform().position().z;
    const int bullets0 = LiveBullets();

    PushKey(SDL_KEYDOWN, SDLK_RIGHT);
    PushKey(SDL_KEYDOWN, SDLK_j);
    Frames(120);
    EXPECT_TRUE(GamePanel::self->joystick->isClick);
    EXPECT_TRUE(GamePanel::self->isAttackBtnDown);
    EXPECT_GT(Player::self->transform().position().z, x0 + 1.f) << "driven right";
    EXPECT_GT(LiveBullets(), bullets0) << "firing";

    PushKey(SDL_KEYUP, SDLK_RIGHT);
    PushKey(SDL_KEYUP, SDLK_j);
    Frames(5);
    EXPECT_FALSE(GamePanel::self->joystick->isClick);
    EXPECT_FALSE(GamePanel::self->isAttackBtnDown);
}

// The window loses its focus while the mouse holds the stick to the right and J holds the attack button, and
// again with the hands swapped: the stick recentres, the fire stops and the tank stands; the next press drives
// at once.
TEST_F(KeyboardPlayTest, HeldControlsLetGoWhenTheWindowLosesFocusAndTheNextPressDrivesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartChapter2());
    GamePanel* hud = GamePanel::self;
    ASSERT_TRUE(hud && hud->joystick && hud->attackBtn);
    Joystick* stick = hud->joystick.get();
    // Right of the stick's centre, inside its ring; and the attack button's centre.
    const Vector2 pushed =
        UiPointer::ScreenCenterOf(static_cast<RectTransform&>(stick->transform())) + Vector2(40.f, 0.f);
    const Vector2 fire = UiPointer::ScreenCenterOf(static_cast<RectTransform&>(hud->attackBtn->transform()));
    auto focusLost = [] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    };
    auto standing = [&] {
        const float z = Player::self->transform().position().z;
        Frames(30);
        return std::fabs(Player::self->transform().position().z - z) < 0.05f;
    };

    // The mouse on the stick, never moved, and J on the attack button.
    PushMouse(SDL_MOUSEBUTTONDOWN, pushed);
    PushKey(SDL_KEYDOWN, SDLK_j);
    Frames(60);
    ASSERT_TRUE(stick->isClick);
    ASSERT_TRUE(hud->isAttackBtnDown);
    ASSERT_FALSE(standing()) << "driven";
    focusLost();
    Frames(5);
    EXPECT_FALSE(stick->isClick);
    EXPECT_EQ(stick->KnobX(), 0.f) << "recentred";
    EXPECT_FALSE(hud->isAttackBtnDown);
    EXPECT_TRUE(standing());
    // The late up changes nothing; the next press drives at once.
    PushMouse(SDL_MOUSEBUTTONUP, pushed);
    PushKey(SDL_KEYUP, SDLK_j);
    Frames(2);
    PushMouse(SDL_MOUSEBUTTONDOWN, pushed);
    Frames(2);
    EXPECT_TRUE(stick->isClick);
    EXPECT_FALSE(standing()) << "driven again";
    PushMouse(SDL_MOUSEBUTTONUP, pushed);
    Frames(5);
    ASSERT_FALSE(stick->isClick);

    // The right arrow on the stick and the mouse on the attack button.
    PushKey(SDL_KEYDOWN, SDLK_RIGHT);
    PushMouse(SDL_MOUSEBUTTONDOWN, fire);
    Frames(60);
    ASSERT_TRUE(stick->isClick);
    ASSERT_TRUE(hud->isAttackBtnDown);
    focusLost();
    Frames(5);
    EXPECT_FALSE(stick->isClick);
    EXPECT_FALSE(hud->isAttackBtnDown);
    EXPECT_TRUE(standing());
    PushMouse(SDL_MOUSEBUTTONDOWN, fire);
    Frames(2);
    EXPECT_TRUE(hud->isAttackBtnDown) << "fires again at once";
    PushMouse(SDL_MOUSEBUTTONUP, fire);
    Frames(2);
    EXPECT_FALSE(hud->isAttackBtnDown);
}

} // namespace
