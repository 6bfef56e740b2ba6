/*
 * Turns gestures into queued input events, stepping the world after each so that the engine
 * handles them in separate frames. Clicks and drags are built from the same press, move and
 * release steps, and a press needs its matching release with the same finger id.
 */
#include "tests/support/UiDriver.h"
#include "tests/support/ProgramScript.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiPointer.h"

using eng::Input;
using eng::Vector2;

bool UiDriver::ClickPath(TestWorld& w, std::string_view path, int fingerId) {
    auto centre = eng::UiPointer::ScreenCenterOf(path);
    if (!centre) return false;
    ClickScreen(w, *centre, fingerId);
    return true;
}

void UiDriver::ClickScreen(TestWorld& w, const Vector2& point, int fingerId) {
    Press(w, point, fingerId);
    Release(w, point, fingerId);
}

void UiDriver::Drag(TestWorld& w, const Vector2& from, const Vector2& to, int frames, int fingerId) {
    Press(w, from, fingerId);
    if (frames < 1) frames = 1;
    // Counts from 1 because the press already covered the start: four frames land at 0.25, 0.5,
    // 0.75 and 1, so the finger is at the target before it lifts.
    for (int i = 1; i <= frames; ++i)
        MoveTo(w, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), fingerId);
    Release(w, to, fingerId);
}

void UiDriver::PressBack(TestWorld& w) {
    Input::Feed().KeyDown(eng::KeyCode::Escape);
    // Without a frame between them, down and up would arrive together.
    w.Step();
    Input::Feed().KeyUp(eng::KeyCode::Escape);
    w.Step();
}

void UiDriver::Press(TestWorld& w, const Vector2& point, int fingerId) {
    Input::Feed().TouchDown(fingerId, point);
    w.Step();
}

void UiDriver::MoveTo(TestWorld& w, const Vector2& point, int fingerId) {
    Input::Feed().TouchMove(fingerId, point);
    w.Step();
}

void UiDriver::Release(TestWorld& w, const Vector2& point, int fingerId) {
    Input::Feed().TouchUp(fingerId, point);
    w.Step();
}

void UiDriver::DeclineOffers(TestWorld& w) {
    w.RunFor(1.5f);
    // Each close button is looked up only at its turn, after the previous click has had half a
    // second to take effect; absent ones are skipped.
    for (const char* close : kGarageOfferCloses) {
        const std::string path = kUi + close;
        if (eng::GameObject::Find(path) && ClickPath(w, path)) w.RunFor(0.5f);
    }
}
