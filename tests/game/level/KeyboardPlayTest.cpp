#include "app/KeyFingers.h"
#include "app/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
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
    int LiveBullets() const {
        int n = 0;
        for (Bullet* b : data->objectPool->gameObject().GetComponentsInChildren<Bullet>())
            if (b->gameObject().activeInHierarchy()) ++n;
        return n;
    }
};

// Both hands at once: the right arrow holds the stick to the right while J holds the attack button, through the
// window's keys as extra fingers beside the mouse's.
TEST_F(KeyboardPlayTest, RightArrowAndJDriveTheTankRightWhileItFires) {
    WindowShots shots;
    KeyFingers keys;
    Window::Options o;
    o.onKey = [&keys](KeyCode k, bool down) { keys.Key(k, down); };
    std::string error;
    ASSERT_TRUE(shots.win.Open(o, error)) << error;
    Boot();

    // The scripted player starts chapter 2 and leaves it once it has driven the tank a little: its controls are up.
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
    const float x0 = Player::self->transform().position().z;
    const int bullets0 = LiveBullets();

    PushKey(SDL_KEYDOWN, SDLK_RIGHT);
    PushKey(SDL_KEYDOWN, SDLK_j);
    for (int i = 0; i < 120; ++i) {
        shots.win.PumpEvents();
        w.Step();
    }
    EXPECT_TRUE(GamePanel::self->joystick->isClick);
    EXPECT_TRUE(GamePanel::self->isAttackBtnDown);
    EXPECT_GT(Player::self->transform().position().z, x0 + 1.f) << "driven right";
    EXPECT_GT(LiveBullets(), bullets0) << "firing";

    PushKey(SDL_KEYUP, SDLK_RIGHT);
    PushKey(SDL_KEYUP, SDLK_j);
    for (int i = 0; i < 5; ++i) {
        shots.win.PumpEvents();
        w.Step();
    }
    EXPECT_FALSE(GamePanel::self->joystick->isClick);
    EXPECT_FALSE(GamePanel::self->isAttackBtnDown);
}

} // namespace
