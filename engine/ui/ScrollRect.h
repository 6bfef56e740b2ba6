#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

// Moves its content inside the viewport (or its own rect) as the pointer drags it, along the
// enabled axes. Clamped movement keeps the content covering the view; elastic and
// unrestricted movement let it go (no spring back: the settings are kept for a renderer).
// The normalized position is 0 at the left/bottom end of the content and 1 at the right/top.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    Vector2 velocity; // content units per second during the last drag
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
    void SetNormalizedPosition(const Vector2& n);
    float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float n) { SetNormalized(0, n); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float n) { SetNormalized(1, n); }
    void StopMovement() { velocity = Vector2::zero(); }
    bool dragging() const { return dragging_; }

    void Awake() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void Register(TypeBuilder<ScrollRect>& t);

private:
    RectTransform& ViewRect() const;
    // The content's rect and the view's rect, both in the view's local space.
    bool Bounds(Rect& contentBounds, Rect& view) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float n);
    // Moves the content by a vector in the view's local space.
    void MoveContent(const Vector2& viewDelta);
    Vector2 ClampOffset(const Vector2& viewDelta) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
};

} // namespace eng
