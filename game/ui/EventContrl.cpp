/*
 * Deactivates its own object on the first update that finds Payment busy with a purchase; self
 * tracks the started instance until OnDestroy.
 */
#include "game/ui/EventContrl.h"

#include "engine/core/GameObject.h"
#include "game/services/Payment.h"

EventContrl* EventContrl::self = nullptr;

void EventContrl::Start() {
    self = this;
}

void EventContrl::Update() {
    if (Payment::self && Payment::self->isPaying) gameObject().SetActive(false);
}

void EventContrl::OnDestroy() {
    if (self == this) self = nullptr;
}
