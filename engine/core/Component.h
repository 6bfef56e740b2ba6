/*
 * Links a component to its game object and its type record. Both pointers start null and are
 * filled in from outside by the friend classes, and the accessors dereference them unchecked, so a
 * constructor of a derived class must not use them.
 */
#pragma once
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Transform;
struct TypeInfo;

// Something attached to a game object.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    const TypeInfo& type() const { return *type_; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

private:
    friend class GameObject;
    friend class Engine;
    // A plain back pointer: the game object owns its components, not the reverse.
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
};

} // namespace eng
