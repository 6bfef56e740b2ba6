/*
 * Keeps a tree of poses in which each node stores its position, rotation and scale relative to its
 * parent. World values are not stored: the getters recurse up to the root, so a read costs more
 * the deeper the node is, and moving a parent moves its descendants with no further work. World
 * setters convert into the parent's space and then write the local value. Position writes made
 * here are followed by OnLocalPositionSet, which a derived class can override.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace eng {

namespace {
// Divides per axis, with a zero divisor giving 0 instead of infinity: (6, 4, 5) by (2, 0, 1) is
// (3, 0, 5).
Vector3 Div(const Vector3& a, const Vector3& b) {
    auto d = [](float x, float y) { return y == 0.f ? 0.f : x / y; };
    return Vector3(d(a.x, b.x), d(a.y, b.y), d(a.z, b.z));
}
} // namespace

void Transform::Unlink() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Without this walk up from the new parent, a node could become its own ancestor, and
    // position() and root() would never come to an end.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    // Read the world pose before Unlink, while it is still computed through the old parent.
    const Vector3 pos = position();
    const Quaternion rot = rotation();
    const Vector3 scale = lossyScale();
    Unlink();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The links are already the new ones here but the local pose is still the old one, so a world
    // pose read during this call can differ from the final one.
    if (Engine* e = Engine::Current()) e->OnReparented(gameObject());
    if (worldPositionStays) {
        // The new local values cancel the parent's: world x 5 under an unrotated, unscaled parent
        // at x 2 gives local x 3. Scale is matched to lossyScale per axis, so skew from a rotated,
        // unevenly scaled parent is not reproduced.
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rot : rot;
        localScale_ = parent_ ? Div(scale, parent_->lossyScale()) : scale;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(pos) : pos;
        OnLocalPositionSet();
    }
    OnParentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes one path segment per pass and goes down to the first child of that name. It does not
// backtrack: with two children named "a", only the first is searched for "a/b". An empty path
// gives null, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    // A root has no sibling list, so it reports 0, just as a first child does.
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamp after the removal: with three siblings two remain in the list, so an index of 2 or
    // more puts this one last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::DetachChildren() {
    // Work on a copy, since each SetParent call erases the child from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids)
        c->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalizing keeps rounding errors from building up over many Rotate calls.
    localRotation_ = q.normalized();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    OnLocalPositionSet();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q: under a parent turned 90 degrees about y, a world turn of 120
    // degrees about y is stored as 30.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
}

Vector3 Transform::lossyScale() const {
    // Multiplies the scales axis by axis and ignores the rotations between them: 2 in the parent
    // and 3 here give 6.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotate, then move, and hand the result to the parent: with position x 1 and
    // scale 2, point x 3 becomes 7.
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Recurses to the root first and undoes the steps on the way back down, in reverse order: 7 -
    // 1 = 6, then 6 / 2 = 3. An axis with zero scale yields 0.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return Div(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return Div(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& delta, Space space) {
    // Self turns delta by the rotation but does not scale it, so a step of 1 stays one world unit
    // under a scaled parent.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    const Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from point: at x 1 around the origin, 180 degrees about y leads to x -1.
    // The same q then turns the object, so it keeps the same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

} // namespace eng
