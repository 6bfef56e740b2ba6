#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// Calls onClick on a left click while interactable. A click on a button that is not
// interactable stops at it and reaches no handler above.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    static void Register(TypeBuilder<Button>& t);
};

} // namespace eng
