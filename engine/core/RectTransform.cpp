/*
 * Computes a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position, all relative to the parent's rectangle. Sizes are not cached: rect() asks the parent
 * for its own rect, and so on up the chain. Positions are stored, so each setter calls Relayout,
 * which updates this transform first and then its descendants.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace eng {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    // Under a plain transform or no parent, anchors contribute nothing and the size is just
    // sizeDelta_.
    return Rect{0, 0, 0, 0};
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    // The anchor span takes its share of the parent and sizeDelta_ is added. With anchors 0.25 to
    // 0.75, a parent 200 wide and a delta of 10, w is 10 + 0.5 * 200 = 110.
    const float w = sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * pr.width;
    const float h = sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * pr.height;
    return Rect{-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction. Anchors 0.25 and 0.75
    // with pivot 0.5 give 0.5, the middle of the parent.
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return Vector2(pr.x + pr.width * ax, pr.y + pr.height * ay);
}

void RectTransform::Relayout() {
    const Vector2 ref = AnchorReference();
    localPosition_.x = ref.x + anchored_.x;
    localPosition_.y = ref.y + anchored_.y;
    RelayoutChildren();
}

void RectTransform::RelayoutChildren() {
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->Relayout();
}

// The inverse of Relayout: a directly set position is kept and the anchored position is derived
// from it. Children need no update, since their layout depends on this rectangle's size and pivot,
// not on its position.
void RectTransform::OnLocalPositionSet() {
    const Vector2 ref = AnchorReference();
    anchored_ = Vector2(localPosition_.x - ref.x, localPosition_.y - ref.y);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    anchorMin_ = v;
    Relayout();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    anchorMax_ = v;
    Relayout();
}
void RectTransform::SetPivot(const Vector2& v) {
    pivot_ = v;
    Relayout();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    sizeDelta_ = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchored_ = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    anchored_ = Vector2(v.x, v.y);
    localPosition_.z = v.z;
    Relayout();
}

Vector2 RectTransform::offsetMin() const {
    const Rect r = rect();
    const Rect pr = ParentRect();
    const Vector2 ref = AnchorReference();
    // Offset of the lower-left corner from the lower-left anchor.
    const float ax = pr.x + pr.width * anchorMin_.x, ay = pr.y + pr.height * anchorMin_.y;
    return Vector2(ref.x + anchored_.x + r.x - ax, ref.y + anchored_.y + r.y - ay);
}

// Measures the upper-right corner from the upper-right anchor. offsetMax minus offsetMin equals
// sizeDelta_, because the anchor span cancels out.
Vector2 RectTransform::offsetMax() const {
    const Rect r = rect();
    const Rect pr = ParentRect();
    const Vector2 ref = AnchorReference();
    const float ax = pr.x + pr.width * anchorMax_.x, ay = pr.y + pr.height * anchorMax_.y;
    return Vector2(ref.x + anchored_.x + r.x + r.width - ax, ref.y + anchored_.y + r.y + r.height - ay);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint(Vector3(r.x, r.y, 0));
    corners[1] = TransformPoint(Vector3(r.x, r.y + r.height, 0));
    corners[2] = TransformPoint(Vector3(r.x + r.width, r.y + r.height, 0));
    corners[3] = TransformPoint(Vector3(r.x + r.width, r.y, 0));
}

// Solves the size formula in rect() for sizeDelta_: a size of 110 over an anchor span of 100
// stores 10. The anchors stay fixed, so a later change of the parent's size still changes the
// result.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
    Relayout();
}

} // namespace eng
