/*
 * Holds the process-wide table of type entries, found by C++ type or by registered name. Entry
 * creates an entry from the type alone; Name later gives it its public name, and until then only
 * the lookup by type finds it.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/core/RegisteredTypes.h"

#include <memory>
#include <unordered_map>

namespace eng {

namespace {
struct Store {
    // Owns the entries. The unique_ptr keeps their addresses fixed when the map grows, which
    // byName and the base pointers depend on.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, bool> named;
};
Store& TheStore() {
    static Store s;
    return s;
}
} // namespace

TypeInfo& TypeRegistry::Entry(std::type_index type, bool& fresh) {
    Store& s = TheStore();
    auto& slot = s.byType[type];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->type = type;
    }
    // An entry that Of made for an unregistered type still counts as fresh, as operator[] adds a
    // missing key as false.
    fresh = !s.named[type];
    return *slot;
}

void TypeRegistry::Name(TypeInfo& info, std::string name) {
    Store& s = TheStore();
    s.named[info.type] = true;
    info.name = std::move(name);
    // A second type under the same name takes over the lookup by name; the first stays reachable
    // by type.
    s.byName[info.name] = &info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Store& s = TheStore();
    auto it = s.byName.find(std::string(name));
    return it == s.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Store& s = TheStore();
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> RegisteredTypes() {
    Store& s = TheStore();
    std::vector<const TypeInfo*> all;
    all.reserve(s.byName.size());
    // Hash order, so callers cannot rely on the sequence.
    for (const auto& [name, info] : s.byName)
        all.push_back(info);
    return all;
}

} // namespace eng
