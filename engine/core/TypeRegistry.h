#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace eng {

class Component;
template <class T> class TypeBuilder;

// The registry of component types and plain structs: names, factories, fields and methods.
// Registration is idempotent, so every test world may register again.
class TypeRegistry {
public:
    // Registers T under `name`, calling T::Register(TypeBuilder<T>&) when T declares one.
    template <class T> static void Register(std::string name);
    template <class T, class Fn> static void Register(std::string name, Fn&& build);

    // The entry of T, made on first use for types nobody registered.
    template <class T> static TypeInfo& Of();

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);

private:
    // Returns the entry for `type`, creating it; `fresh` is true when it was never registered by name.
    static TypeInfo& Entry(std::type_index type, bool& fresh);
    static void Name(TypeInfo& info, std::string name);
    template <class T> static bool Begin(std::string& name, TypeInfo*& info);
};

} // namespace eng

#include "engine/core/TypeBuilder.h"

namespace eng {

template <class T> TypeInfo& TypeRegistry::Of() {
    bool fresh = false;
    TypeInfo& info = Entry(typeid(T), fresh);
    if (info.name.empty()) {
        info.name = typeid(T).name();
        info.isStruct = !std::is_base_of_v<Component, T>;
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create = [] { return static_cast<Component*>(new T()); };
        }
        if constexpr (std::is_base_of_v<Behaviour, T>) info.updateLists = UpdateListsOf<T>();
    }
    return info;
}

template <class T> bool TypeRegistry::Begin(std::string& name, TypeInfo*& info) {
    bool fresh = false;
    info = &Entry(typeid(T), fresh);
    if (!fresh) return false;
    Of<T>();
    Name(*info, std::move(name));
    return true;
}

template <class T> void TypeRegistry::Register(std::string name) {
    TypeInfo* info = nullptr;
    if (!Begin<T>(name, info)) return;
    if constexpr (requires(TypeBuilder<T> & b) { T::Register(b); }) {
        TypeBuilder<T> b(*info);
        T::Register(b);
    }
}

template <class T, class Fn> void TypeRegistry::Register(std::string name, Fn&& build) {
    TypeInfo* info = nullptr;
    if (!Begin<T>(name, info)) return;
    TypeBuilder<T> b(*info);
    build(b);
}

} // namespace eng

namespace eng {

template <class T> template <class B> TypeBuilder<T>& TypeBuilder<T>::base() {
    static_assert(std::is_base_of_v<B, T>, "base of another type");
    info_.base = &TypeRegistry::Of<B>();
    return *this;
}

} // namespace eng
