#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <functional>

// The click receiver of panel buttons. Clicks are dropped while a purchase runs and inside the global click
// debounce; the other pointer events pass straight to their callbacks.
class EventTriggerListener : public eng::Behaviour,
                             public eng::IPointerEnterHandler,
                             public eng::IPointerExitHandler,
                             public eng::IPointerDownHandler,
                             public eng::IPointerUpHandler,
                             public eng::IPointerClickHandler,
                             public eng::ISelectHandler {
public:
    using VoidDelegate = std::function<void(eng::GameObject*)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    // The listener of the object, added when it has none.
    static EventTriggerListener* Get(eng::GameObject* go);

    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;
    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;
    void OnSelect(eng::BaseEventData& eventData) override;
    // The engine sends no update-selected event; kept for callers that forward one.
    void OnUpdateSelected(eng::BaseEventData& eventData);

private:
    void Run(const VoidDelegate& callback);
};
