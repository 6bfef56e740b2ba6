#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace eng
