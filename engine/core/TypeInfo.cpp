/*
 * Looks up members, tests ancestry and copies fields by walking the chain of base entries, from
 * the type itself upwards.
 */
#include "engine/core/TypeInfo.h"

namespace eng {

// A field of the derived type hides one of the same name in a base. The result points into a
// vector, so adding fields later can invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because the registry keeps one entry per type.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

void TypeInfo::CopyFields(const void* src, void* dst, CopyContext& ctx) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            f.copy(src, dst, ctx);
}

} // namespace eng
