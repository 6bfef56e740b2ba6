/*
 * Turns a left click into onClick while the button is active, enabled and interactable; any other
 * click does nothing here.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Register(TypeBuilder<Button>& t) {
    t.base<Selectable>();
}

} // namespace eng
