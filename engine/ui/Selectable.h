#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;
class RectTransform;

// Base of the widgets a pointer works: the interactable flag, the state the pointer leaves it
// in, and the transition settings a renderer may apply to the target graphic. Subclasses
// overriding a handler call this version.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // The flag and every canvas group above that does not allow interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool IsPressed() const { return pressed_; }
    bool IsHighlighted() const { return hovered_; }
    // Makes this the event system's selected object.
    void Select();

    RectTransform& rectTransform() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    static void Register(TypeBuilder<Selectable>& t);

private:
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

} // namespace eng
