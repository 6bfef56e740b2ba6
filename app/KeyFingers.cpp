/*
 * Plays key presses as touches on the HUD. Key picks the finger for a key and hands it to Press or
 * Lift, while the arrows go through Steer, which also slides the finger. A finger's `down` flag
 * keeps touch-down and touch-up paired, and `at` keeps the point where it landed.
 */
#include "app/KeyFingers.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPointer.h"
#include "game/player/Joystick.h"
#include "game/ui/GamePanel.h"

using namespace eng;

namespace {

// How far the stick is pushed, in screen pixels: past its dead zone, as a thumb pushes it.
constexpr float kStickPush = 60.f;

std::optional<Vector2> ShownCentre(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    const auto* rect = dynamic_cast<const RectTransform*>(&go->transform());
    if (!rect) return std::nullopt;
    return UiPointer::ScreenCenterOf(*rect);
}

} // namespace

void KeyFingers::Press(Finger& f, const GameObject* target) {
    // Two keys can share a finger: Space pressed while J is held must not send a second
    // touch-down.
    if (f.down) return;
    auto at = ShownCentre(target);
    if (!at) return;
    f.at = *at;
    f.down = true;
    Input::Feed().TouchDown(f.id, f.at);
}

void KeyFingers::Lift(Finger& f) {
    // The finger may never have landed, when its control was hidden at the press; then no touch-up
    // is sent.
    if (!f.down) return;
    Input::Feed().TouchUp(f.id, f.at);
    f.down = false;
}

void KeyFingers::Steer() {
    if (direction_ == 0.f) {
        Lift(stick_);
        return;
    }
    GamePanel* hud = GamePanel::self;
    if (!stick_.down) {
        Press(stick_, hud && hud->joystick ? &hud->joystick->gameObject() : nullptr);
        // The stick is not on screen. The finger stays up, and the next arrow event tries again.
        if (!stick_.down) return;
    }
    // The finger stays down and slides to the side the stick is pushed to; `at` keeps the stick's centre.
    Input::Feed().TouchMove(stick_.id, stick_.at + Vector2(kStickPush * direction_, 0.f));
}

void KeyFingers::Key(KeyCode key, bool down) {
    GamePanel* hud = GamePanel::self;
    switch (key) {
    case KeyCode::LeftArrow:
    case KeyCode::A:
        left_ = down;
        // The newest press wins, and a release falls back to the other side if held: with A held,
        // pressing D gives 1 and releasing D gives -1, without lifting the finger.
        direction_ = down ? -1.f : (right_ ? 1.f : 0.f);
        Steer();
        break;
    case KeyCode::RightArrow:
    case KeyCode::D:
        right_ = down;
        direction_ = down ? 1.f : (left_ ? -1.f : 0.f);
        Steer();
        break;
    case KeyCode::J:
    case KeyCode::Space:
        if (down)
            Press(attack_, hud ? hud->attackBtn.get() : nullptr);
        else
            Lift(attack_);
        break;
    case KeyCode::K:
    case KeyCode::L: {
        const size_t i = key == KeyCode::K ? 0 : 1;
        // There may be no HUD, or fewer skill buttons than keys; a null target makes Press do
        // nothing.
        Button* b = hud && i < hud->playerSkillBtn.size() ? hud->playerSkillBtn[i].get() : nullptr;
        if (down)
            Press(skills_[i], b ? &b->gameObject() : nullptr);
        else
            Lift(skills_[i]);
        break;
    }
    case KeyCode::U:
        if (down)
            Press(combination_, hud ? hud->btnCombination.get() : nullptr);
        else
            Lift(combination_);
        break;
    default:
        break;
    }
}

void KeyFingers::Release() {
    // The held flags go too, or a later arrow release would steer towards a key from before.
    left_ = right_ = false;
    direction_ = 0.f;
    Lift(stick_);
    Lift(attack_);
    Lift(skills_[0]);
    Lift(skills_[1]);
    Lift(combination_);
}
