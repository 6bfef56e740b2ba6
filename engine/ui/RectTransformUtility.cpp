/*
 * Maps a screen point onto a rect by carrying the rect's origin and two axes into world space,
 * then solving for where the line along z meets their plane. ScreenPointToLocal does that work;
 * the narrower queries call it and drop the output they do not need, and the containment test
 * checks the local point against LocalRect.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/RectTransform.h"

#include <cmath>

namespace eng {

Rect RectTransformUtility::LocalRect(const RectTransform& rt) {
    const Vector2& amin = rt.anchorMin();
    const Vector2& amax = rt.anchorMax();
    const Vector2& size = rt.sizeDelta();
    float w = size.x, h = size.y;
    // Only stretched anchors need the parent's size, so the recursion stops at the first
    // unstretched rect or at a parent that is no RectTransform.
    if (amin.x != amax.x || amin.y != amax.y) {
        if (const auto* parent = dynamic_cast<const RectTransform*>(rt.parent())) {
            const Rect pr = LocalRect(*parent);
            // Anchors 0.25 to 0.75 in a parent 400 wide with a sizeDelta of -20 give -20 + 0.5 *
            // 400 = 180.
            w += (amax.x - amin.x) * pr.width;
            h += (amax.y - amin.y) * pr.height;
        }
    }
    const Vector2& pivot = rt.pivot();
    // The pivot is the local origin: a width of 180 with pivot 0.5 runs from -90 to 90.
    return Rect(-pivot.x * w, -pivot.y * h, w, h);
}

bool RectTransformUtility::ScreenPointToLocal(const RectTransform& rt, const Vector2& screen, Vector2& local,
                                              Vector3& world) {
    // The rect's plane in world space: origin + u * ax + v * ay, composed up the hierarchy.
    // UI transforms are rarely rotated, so the rotation is skipped when it is the identity.
    Vector3 origin = Vector3::zero(), ax(1.f, 0.f, 0.f), ay(0.f, 1.f, 0.f);
    // Each level applies scale, then rotation, then translation, and the order matters. The axes
    // are directions, so they take no translation.
    for (const Transform* t = &rt; t; t = t->parent()) {
        const Vector3& s = t->localScale();
        ax = Vector3(ax.x * s.x, ax.y * s.y, ax.z * s.z);
        ay = Vector3(ay.x * s.x, ay.y * s.y, ay.z * s.z);
        origin = Vector3(origin.x * s.x, origin.y * s.y, origin.z * s.z);
        const Quaternion& q = t->localRotation();
        // A unit quaternion with x, y and z at zero turns nothing, so w needs no test.
        if (q.x != 0.f || q.y != 0.f || q.z != 0.f) {
            ax = q * ax;
            ay = q * ay;
            origin = q * origin;
        }
        origin += t->localPosition();
    }
    // The signed area the two axes span on screen. The test below compares it with the product of
    // their lengths, so it depends on the angle and not the scale; its negated form also rejects
    // NaN and axes scaled to zero.
    const float det = ax.x * ay.y - ay.x * ax.y;
    // Seen (nearly) edge-on the rect covers no area of the screen.
    if (!(std::fabs(det) > 1e-6f * std::sqrt(ax.sqrMagnitude() * ay.sqrMagnitude()))) return false;
    const float dx = screen.x - origin.x, dy = screen.y - origin.y;
    // Cramer's rule for dx = u * ax.x + v * ay.x and dy = u * ax.y + v * ay.y.
    const float u = (dx * ay.y - ay.x * dy) / det;
    const float v = (ax.x * dy - dx * ax.y) / det;
    local = Vector2(u, v);
    // World x and y are the screen's own; only the depth has to come from the plane.
    world = Vector3(screen.x, screen.y, origin.z + u * ax.z + v * ay.z);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    // On false, localPoint keeps the value the caller had in it.
    return ScreenPointToLocal(rect, screenPoint, localPoint, world);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector3& worldPoint) {
    Vector2 local;
    return ScreenPointToLocal(rect, screenPoint, local, worldPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
    Vector2 local;
    Vector3 world;
    // The local point is written only on success, so the conversion has to come before Contains.
    return ScreenPointToLocal(rect, screenPoint, local, world) && LocalRect(rect).Contains(local);
}

} // namespace eng
