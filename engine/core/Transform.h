/*
 * Declares a scene node that holds its local pose and the links to its parent and children. Local
 * getters return stored values, while world ones are worked out through the parents on each call;
 * the euler and axis helpers build on rotation() and SetRotation(). SetParent keeps parent_ and
 * the parent's children_ in agreement. A derived class can follow position and parent changes
 * through the two protected hooks.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace eng {

enum class Space { Self, World };

// Position, rotation and scale relative to a parent; the hierarchy of a scene.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, or the local values when worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // The topmost ancestor, or this transform itself when it has no parent.
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // This is the live list: reparenting or reordering a child while looping over it invalidates
    // the iterators, so loop over a copy as DetachChildren does.
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by path "a/b/c", active or not.
    Transform* Find(std::string_view path) const;
    // True for the transform itself as well as for its descendants.
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // The number just has to exceed a real child count; SetSiblingIndex clamps it to the end of
    // the list.
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    void DetachChildren();

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // Worked out from the quaternion, so the angles read back can differ from those set and still
    // describe the same turn.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Applies rotation only, so d keeps its length; TransformVector applies the scales too.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

protected:
    // Hooks for the rect transform, which keeps its anchored position in step.
    virtual void OnLocalPositionSet() {}
    // Runs last in SetParent, once the pose is final, whether or not the world pose was kept.
    virtual void OnParentChanged() {}
    // Writing this directly in a derived class does not run OnLocalPositionSet.
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();

private:
    friend class GameObject;
    friend class Engine;
    void Unlink();
    // Null for a root. The links are raw pointers in both directions, and nothing is deleted
    // through them.
    Transform* parent_ = nullptr;
    // The order is the sibling index, and it decides which of two children with the same name Find
    // returns.
    std::vector<Transform*> children_;
};

} // namespace eng
