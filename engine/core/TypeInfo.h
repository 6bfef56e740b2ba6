#pragma once
#include "engine/core/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

class Behaviour;
class Component;
class LoadContext;
class CopyContext;

// One registered field. `owner` is a Component* for component types and the struct itself
// for plain structs.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const nlohmann::json& value, LoadContext& ctx)> load;
    std::function<void(const void* src, void* dst, CopyContext& ctx)> copy;
};

// One method callable by name; `arity` is 0 or 1.
struct MethodInfo {
    std::string name;
    int arity = 0;
    std::function<void(Behaviour& target, const Value& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    bool isStruct = false;
    std::function<Component*()> create; // null for abstract and struct types
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    int order = 0; // execution priority: lower runs first
    // Per-frame lists a behaviour joins: bit 0 Update, 1 LateUpdate, 2 FixedUpdate.
    unsigned updateLists = 7;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    bool IsA(const TypeInfo& other) const;
    // Copies every registered field of this type and its bases.
    void CopyFields(const void* src, void* dst, CopyContext& ctx) const;
};

} // namespace eng
