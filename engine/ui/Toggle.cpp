/*
 * Holds an on/off state and keeps it in step with a graphic and an optional group. Clicks and the
 * public setters go through Set, which asks the group's rule first, switches the other toggles
 * off, then updates the graphic and notifies. The toggle is registered with its group only while
 * enabled, so OnEnable and OnDisable pair up. ToggleGroup is a friend and writes isOn_ directly,
 * bypassing Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

// Leaves the old group before joining the new one, so it is never listed in both. An inactive
// toggle only stores the group; OnEnable registers it later.
void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

// The group's rule applies only while both the group and this toggle are active. A refused
// switch-off returns before anything changes, so no listener hears of it.
void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that may not be all off stays on.
    if (grouped && !on && !g->allowSwitchOff) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles())
            othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    // Stored before the group is told, so listeners on the toggles being switched off already see
    // this one on. This toggle's own listeners run last.
    isOn_ = on;
    if (grouped && on) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetCanvasAlpha(isOn_ ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

// Brings the graphic in line with the starting state, which did not pass through Set.
void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

// Joining while on switches the others off without callbacks, as no user action is behind it.
void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(*this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this, false);
    }
}

// Leaving the group keeps a disabled toggle from counting as the one that is on.
void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::Register(TypeBuilder<Toggle>& t) {
    t.base<Selectable>()
        .field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group_)
        .field("graphic", &Toggle::graphic);
}

} // namespace eng
