/*
 * Turns pointer events into a knob position and arrow states. The handlers only record the press
 * and the latest pointer position; Update does the placing every frame, so a pointer held still
 * keeps its knob offset. Release recentres the knob once, after which only the arrows are
 * refreshed.
 */
#include "game/player/Joystick.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/level/PanelTeach.h"
#include "game/ui/GamePanel.h"

using namespace eng;

namespace {
// Gives null for a missing parent or too few children, and SetShown skips null, so a stick without
// arrows still works.
GameObject* Child(const Ref<Transform>& t, int i) {
    Transform* p = t.get();
    return p && p->childCount() > i ? &p->GetChild(i)->gameObject() : nullptr;
}
void SetShown(const Ref<GameObject>& g, bool on) {
    // Called every frame for each arrow, so SetActive runs only on a real change.
    if (GameObject* o = g.get(); o && o->activeSelf() != on) o->SetActive(on);
}
} // namespace

void Joystick::Awake() {
    radius = 70.f;
    leftFlag1 = Child(leftFlag, 0);
    leftFlag2 = Child(leftFlag, 1);
    rightFlag1 = Child(rightFlag, 0);
    rightFlag2 = Child(rightFlag, 1);
}

void Joystick::Start() {
    ChangeAlpha(1.f);
}

void Joystick::ChangeAlpha(float alphaValue) {
    if (RectTransform* c = joystickCenter.get())
        if (Image* im = c->gameObject().GetComponent<Image>()) im->color = Color(1.f, 1.f, 1.f, alphaValue);
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // The knob follows from the first move, not after the drag threshold.
    eventData.useDragThreshold = false;
    ChangeAlpha(1.f);
    clickPosition = eventData.position;
    isClick = true;
    if (PanelTeach::self) PanelTeach::self->SetPointTeachBtn(true, TeachEnum::Teach_Move);
    if (GamePanel::self) GamePanel::self->SetFreeTeachClose();
}

void Joystick::OnDrag(PointerEventData& eventData) {
    Log::Debug("OnDrag=======", eventData.position.x, ",", eventData.position.y);
    clickPosition = eventData.position;
    if (GamePanel::self) GamePanel::self->SetFreeTeachClose();
}

void Joystick::OnEndDrag(PointerEventData&) {
    OnEndDrag();
}

void Joystick::OnPointerClick(PointerEventData&) {
    OnEndDrag();
}

void Joystick::OnEndDrag() {
    // A drag's end and a click can both report the same release; the flag lets only the first one
    // act.
    if (!isClick) return;
    ChangeAlpha(1.f);
    if (RectTransform* c = joystickCenter.get()) c->SetAnchoredPosition(Vector2(0.f, 0.f));
    isClick = false;
    if (PanelTeach::self) PanelTeach::self->SetPointTeachBtn(false, TeachEnum::Teach_Move);
}

void Joystick::Update() {
    JoystickController();
}

void Joystick::JoystickController() {
    RectTransform* knob = joystickCenter.get();
    if (isClick && knob) {
        const float width = static_cast<float>(Screen::width());
        // Scales screen pixels to canvas units by width alone. On a screen 1920 wide k is 0.5, so
        // a pointer at (300, 200) becomes (150, 100).
        const float k = width > 0.f ? kReferenceWidth / width : 1.f;
        const Vector2 p = clickPosition * k;
        const Vector2 o = joystickRect ? joystickRect->anchoredPosition() : Vector2(0.f, 0.f);
        const Vector2 off = p - o;
        const float d = off.magnitude();
        // Keeps the direction but limits the length to the radius: with radius 70, an offset of
        // (50, 0) stays and (140, 0) becomes (70, 0). A zero offset takes the first branch, so
        // there is no division by zero.
        Vector2 pos = d < radius ? off : off * (radius / d);
        // During the movement lesson the knob cannot go left of the ring's x, so the player can
        // only pull right.
        if (GamePanel::self && GamePanel::self->beTeachMove && joystickBackground &&
            pos.x < joystickBackground->anchoredPosition().x)
            pos.x = joystickBackground->anchoredPosition().x;
        knob->SetAnchoredPosition(pos);
    }
    if (!isClick) {
        SetShown(leftFlag1, true);
        SetShown(rightFlag1, true);
        SetShown(leftFlag2, false);
        SetShown(rightFlag2, false);
    } else {
        // Each side has a resting arrow and a lit one, and exactly one of the two is shown. A knob
        // at x 0 counts as left.
        const bool right = KnobX() > 0.f;
        SetShown(leftFlag1, right);
        SetShown(leftFlag2, !right);
        SetShown(rightFlag1, !right);
        SetShown(rightFlag2, right);
    }
}

float Joystick::KnobX() const {
    return joystickCenter ? joystickCenter->anchoredPosition().x : 0.f;
}

float Joystick::RingX() const {
    return joystickBackground ? joystickBackground->anchoredPosition().x : 0.f;
}
