#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

// A transform laid out against its parent's rectangle: anchors, pivot, anchored position
// and size. Its local position follows from them whenever they or the parent change.
class RectTransform : public Transform {
public:
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& v);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v);
    const Vector2& anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const { return Vector3(anchored_.x, anchored_.y, localPosition_.z); }
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    // The rectangle in local space, its origin at the pivot.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Recomputes the local position from the layout values, then the children's.
    void Relayout();

protected:
    void OnLocalPositionSet() override;
    void OnParentChanged() override { Relayout(); }

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void RelayoutChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 anchored_{0.f, 0.f};
};

} // namespace eng
