/*
 * Tracks pointer and selection events in three flags and derives one selection state from them on
 * request. Interactability is worked out afresh on each query from the object's own flag and the
 * canvas groups on it and its ancestors, so nothing has to be refreshed when a group changes.
 * Selection goes through the event system: Select asks for it, while selected_ changes only in
 * OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

// Walks from this object to the root and fails at the first enabled group that forbids
// interaction. A group with ignoreParentGroups ends the walk, so an interactable group of that
// kind keeps its widgets usable under a parent group that is not interactable.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop so that every group on the same object still has its say.
        if (stop) break;
    }
    return true;
}

// The order of the tests is the priority: a widget both selected and hovered reports Selected, and
// one that is not interactable reports Disabled even while pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

RectTransform& Selectable::rectTransform() const {
    gameObject().EnsureRectTransform();
    return static_cast<RectTransform&>(transform());
}

// A target graphic already assigned is kept; otherwise a Graphic on the same object is used.
void Selectable::Awake() {
    gameObject().EnsureRectTransform();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// The selection is cleared only if it is this object, so disabling one widget does not deselect
// another.
void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    if (EventSystem* es = EventSystem::Find(); es && es->currentSelectedGameObject() == &gameObject())
        es->SetSelectedGameObject(nullptr);
}

// The press is recorded even when the widget is not interactable; only the selection depends on
// that.
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    pressed_ = true;
}

// Does not ask for interactability, so a widget disabled in mid-press still gets released.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}
void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
}
void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
}

void Selectable::Register(TypeBuilder<Selectable>& t) {
    t.base<Behaviour>()
        .field("interactable", &Selectable::interactable)
        .field("transition", &Selectable::transition)
        .field("colors", &Selectable::colors)
        .field("targetGraphic", &Selectable::targetGraphic);
}

} // namespace eng
