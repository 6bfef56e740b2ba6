/*
 * Turns left-button drags and normalized positions into moves of the content's anchored position.
 * Both paths measure through Bounds, which puts the content and the view in the view's local
 * space, then apply a delta through MoveContent and notify listeners. A drag must start with
 * OnBeginDrag, which stores the pointer and content start points that OnDrag works from.
 * ClampOffset limits drags only; the normalized setters do not go through it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Falls back to this object's own rect when no viewport is set. The ensure call has to come first,
// because the static_cast is valid only if the transform really is a RectTransform.
RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    gameObject().EnsureRectTransform();
    return static_cast<RectTransform&>(transform());
}

// Returns false and leaves both rects untouched when there is no content, so callers must test the
// result or check content beforehand.
bool ScrollRect::Bounds(Rect& contentBounds, Rect& view) const {
    RectTransform* c = content.get();
    if (!c) return false;
    const RectTransform& v = ViewRect();
    view = RectTransformUtility::LocalRect(v);
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // The box starts inside out, so the first corner sets both ends. Taking the min and max of all
    // corners gives an axis-aligned box even when the content is rotated or scaled relative to the
    // view.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& w : corners) {
        const Vector3 p = v.InverseTransformPoint(w);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    // Content smaller than the view counts as view-sized, grown around its pivot, so it rests
    // where its pivot puts it (a list pivoted at its top stays at the top).
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 high and content spanning 60 to 100 with pivot y 1, excess is 60: lo
        // drops to 0 and hi stays 100. The padded box then matches the view, so clamping leaves
        // the content at the top.
        const float excess = (axis ? view.height : view.width) - (hi[axis] - lo[axis]);
        if (excess > 0.f) {
            lo[axis] -= excess * pivot[axis];
            hi[axis] += excess * (1.f - pivot[axis]);
        }
    }
    contentBounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

// Measures how far the view's low edge lies past the content's, as a share of the hidden length. A
// view from 0 to 100 over content from -50 to 250 hides 200, giving 50 / 200 = 0.25.
float ScrollRect::Normalized(int axis) const {
    Rect cb, view;
    if (!Bounds(cb, view)) return 0.f;
    const float cmin = axis ? cb.y : cb.x, vmin = axis ? view.y : view.x;
    const float hidden = (axis ? cb.height - view.height : cb.width - view.width);
    // Nothing is hidden when the content fits, so the division is skipped and the result is just 0
    // or 1, depending on which side of the view's low edge the content starts.
    if (hidden <= 0.f) return vmin > cmin ? 1.f : 0.f;
    return (vmin - cmin) / hidden;
}

// Inverse of Normalized: with 200 hidden and the view starting at 0, n = 0.25 puts the content's
// low edge at -50. n is not limited to 0..1, and the horizontal and vertical flags are not
// consulted.
void ScrollRect::SetNormalized(int axis, float n) {
    Rect cb, view;
    if (!Bounds(cb, view)) return;
    const float cmin = axis ? cb.y : cb.x, vmin = axis ? view.y : view.x;
    const float hidden = (axis ? cb.height - view.height : cb.width - view.width);
    const float target = vmin - n * hidden;
    Vector2 delta;
    delta[axis] = target - cmin;
    // A move too small to matter is dropped, so setting the current position again does not notify
    // listeners.
    if (std::fabs(delta[axis]) < 1e-6f) return;
    MoveContent(delta);
    onValueChanged.Invoke(normalizedPosition());
}

// Each axis moves and notifies by itself, so listeners can be called twice, and the first call
// still sees the old y.
void ScrollRect::SetNormalizedPosition(const Vector2& n) {
    SetNormalized(0, n.x);
    SetNormalized(1, n.y);
}

// Converts the delta as a vector, not a point, so rotation and scale apply but the origins of the
// two spaces do not. Content without a parent takes the world vector as it is.
void ScrollRect::MoveContent(const Vector2& viewDelta) {
    RectTransform* c = content.get();
    if (!c) return;
    // From the view's space to the space the content's anchored position lives in.
    const Vector3 world = ViewRect().TransformVector(Vector3(viewDelta.x, viewDelta.y, 0.f));
    Vector3 local = world;
    if (Transform* p = c->parent()) local = p->InverseTransformVector(world);
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(local.x, local.y));
}

// Works on the position the content would have after the move and returns the delta corrected by
// the overshoot. Other movement types get their delta back unchanged.
Vector2 ScrollRect::ClampOffset(const Vector2& viewDelta) const {
    Rect cb, view;
    if (movementType != MovementType::Clamped || !Bounds(cb, view)) return viewDelta;
    Vector2 out = viewDelta;
    for (int axis = 0; axis < 2; ++axis) {
        const float cmin = (axis ? cb.y : cb.x) + viewDelta[axis];
        const float csize = axis ? cb.height : cb.width;
        // The low edge may range from the point where the high edges meet up to the view's low
        // edge. For a view 0 to 100 and content 300 long that is -200 to 0, so a move ending at 20
        // is cut back by 20.
        const float vmin = axis ? view.y : view.x, vsize = axis ? view.height : view.width;
        // The content covers the view (its bounds are at least view-sized).
        const float clamped = std::clamp(cmin, vmin + vsize - std::max(csize, vsize), vmin);
        out[axis] = viewDelta[axis] + (clamped - cmin);
    }
    return out;
}

void ScrollRect::Awake() {
    gameObject().EnsureRectTransform();
}

// Ends a drag in progress; later OnDrag calls are ignored until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !content) return;
    // From the press, so the distance moved before the drag threshold counts too.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.pressPosition, pointerStart_)) return;
    // Bounds cannot fail here, since content was checked at the top.
    Rect cb, view;
    Bounds(cb, view);
    contentStart_ = cb.position();
    velocity = Vector2::zero();
    dragging_ = true;
}

// Places the content from the stored start points instead of adding up pointer steps, so clamped
// or skipped events leave no drift. The pointer is read in the view's space, which stays put while
// the content moves.
void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left) return;
    Vector2 pointer;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, pointer)) return;
    Rect cb, view;
    if (!Bounds(cb, view)) return;
    // Where the drag puts the content, against where it is now.
    Vector2 delta = contentStart_ + (pointer - pointerStart_) - cb.position();
    // A disabled axis is zeroed before clamping, so under Clamped movement the clamp may still
    // shift it to bring the content back over the view.
    if (!horizontal) delta.x = 0.f;
    if (!vertical) delta.y = 0.f;
    delta = ClampOffset(delta);
    if (delta.sqrMagnitude() == 0.f) return;
    MoveContent(delta);
    const float dt = Time::unscaledDeltaTime();
    // A zero time step would divide by zero, so the previous velocity is kept. The delta used is
    // the one after clamping.
    if (dt > 0.f) velocity = delta / dt;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
    if (!inertia) velocity = Vector2::zero();
}

// Velocity, listeners and the drag state are runtime only and are not registered.
void ScrollRect::Register(TypeBuilder<ScrollRect>& t) {
    t.base<Behaviour>()
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

} // namespace eng
