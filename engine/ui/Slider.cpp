/*
 * Keeps a number in a range and maps it to and from a fraction along the slider's axis. Presses
 * and drags become a fraction in FollowPointer, then pass through SetNormalizedValue to Set, the
 * point where the value is stored, the visuals are moved and listeners are told. The range fields
 * are public and may change at any time, so the stored value is clamped again whenever it is read.
 */
#include "engine/ui/Slider.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace eng {

// Accepts minValue above maxValue by sorting the two first. NaN and both infinities become the
// lower end. With wholeNumbers, 3.6 in a range of 0 to 10 gives 4.
float Slider::Clamp(float v) const {
    const float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return Clamp(value_);
}

// A range of zero length has no fraction to compute and reports 0.
float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0.f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::Lerp(minValue, maxValue, n));
}

// Compares against the clamped old value, so a raw 5 stored under a maxValue of 1 counts as 1 and
// setting 1 is silent. Visuals are updated even without a change and before listeners run.
void Slider::Set(float v, bool notify) {
    const float before = value();
    value_ = Clamp(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

// Writes only the anchors along the slider's axis and keeps the others. At n = 0.25 the fill spans
// 0 to 0.25 with the handle at 0.25; reversed, the fill spans 0.75 to 1 with the handle at 0.75.
void Slider::UpdateVisuals() {
    const int axis = Vertical() ? 1 : 0;
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        amin[axis] = Reversed() ? 1.f - n : 0.f;
        amax[axis] = Reversed() ? 1.f : n;
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        amin[axis] = amax[axis] = Reversed() ? 1.f - n : n;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

// The value stays as it was if the point cannot be projected onto the rect or the rect has no
// length.
void Slider::FollowPointer(const PointerEventData& e) {
    const RectTransform& rt = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, local)) return;
    const Rect r = RectTransformUtility::LocalRect(rt);
    const int axis = Vertical() ? 1 : 0;
    const float size = axis ? r.height : r.width;
    if (size <= 0.f) return;
    // The rect's low edge is subtracted because local coordinates start at the pivot. With the
    // edge at -50 and a size of 200, local 0 gives 0.25, or 0.75 when reversed. Pointers beyond
    // the ends stop at 0 or 1.
    float n = Mathf::Clamp01((local[axis] - (axis ? r.y : r.x)) / size);
    if (Reversed()) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    // Dragging a slider starts at once, not after the drag threshold.
    e.useDragThreshold = false;
    FollowPointer(e);
}

// Interactability is checked on every event, so a slider disabled in mid-drag stops following.
void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    FollowPointer(e);
}

// "value" is bound to the raw member, which bypasses Set; value() clamps it on reading and
// OnEnable places the visuals.
void Slider::Register(TypeBuilder<Slider>& t) {
    t.base<Selectable>()
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("direction", &Slider::direction)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_);
}

} // namespace eng
