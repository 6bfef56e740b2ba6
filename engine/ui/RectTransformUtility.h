#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class RectTransform;

// Conversions between screen points and rect transforms of screen-space canvases, whose
// world space is screen pixels (see Canvas). A screen point is the line through it along the
// world z axis; it meets a rect's plane wherever the rect is turned, unless the rect is seen
// edge-on. World-space canvases would need their camera and are not covered.
class RectTransformUtility {
public:
    // The point on the rect's plane under the screen point, in the rect's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }

    // The rect in local space, as RectTransform::rect(), reading the parents only through
    // stretched anchors.
    static Rect LocalRect(const RectTransform& rect);
    // Both at once, for hit testing; false when the rect is edge-on.
    static bool ScreenPointToLocal(const RectTransform& rect, const Vector2& screenPoint, Vector2& local,
                                   Vector3& world);
};

} // namespace eng
