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
    // Defined in TypeBuilder.h, which only the files that register types include.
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

} // namespace eng
