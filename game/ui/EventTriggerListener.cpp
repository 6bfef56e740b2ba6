/*
 * Forwards pointer and selection events to replaceable callbacks, handing each the listener's own
 * object. The handlers end in Run, which skips an empty callback; only the click handler filters
 * first.
 */
#include "game/ui/EventTriggerListener.h"

#include "game/core/Data.h"
#include "game/services/Payment.h"

using namespace eng;

EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
    // A null object gives a null listener, so the caller must check before setting callbacks.
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Run(const VoidDelegate& callback) {
    if (!callback) return;
    // The callback may replace itself or destroy this listener.
    auto call = callback;
    call(&gameObject());
}

void EventTriggerListener::OnPointerEnter(PointerEventData&) {
    Run(onEnter);
}

void EventTriggerListener::OnPointerExit(PointerEventData&) {
    Run(onExit);
}

void EventTriggerListener::OnPointerDown(PointerEventData&) {
    Run(onDown);
}

void EventTriggerListener::OnPointerUp(PointerEventData&) {
    Run(onUp);
}

void EventTriggerListener::OnPointerClick(PointerEventData&) {
    // Tested before the debounce, so a click during a purchase does not use up the click window.
    if (Payment::self && Payment::self->isPaying) return;
    // The debounce window starts here, whether or not a callback is set.
    if (Data::self && !Data::self->beCanClick()) return;
    Run(onClick);
}

void EventTriggerListener::OnSelect(BaseEventData&) {
    Run(onSelect);
}

void EventTriggerListener::OnUpdateSelected(BaseEventData&) {
    Run(onUpdateSelect);
}
