/*
 * Finds a test module among those loaded and calls a method on it by name, with each lookup going
 * through string-keyed tables. LoadAssembly fills the list that getAssembly searches.
 */
#include "game/sdk/TestHelper.h"

namespace {
std::vector<std::shared_ptr<const TestHelper::Assembly>> gLoaded;
} // namespace

std::map<std::string, std::shared_ptr<const TestHelper::Assembly>> TestHelper::map;

std::shared_ptr<const TestHelper::Assembly> TestHelper::getAssembly(const std::string& dll) {
    // Only hits are remembered, so a module loaded after a failed request is still found by the
    // next one.
    if (auto it = map.find(dll); it != map.end()) return it->second;
    for (const auto& assembly : gLoaded) {
        if (assembly && assembly->fullName.find(dll) != std::string::npos) {
            map[dll] = assembly;
            return assembly;
        }
    }
    return nullptr;
}

// True means the request was handed over; the answer comes through the callback.
bool TestHelper::invoke(const std::string& tag, const std::string& PLAT, const Datas* datas, Callback callback) {
    // Held for the whole call because `type` and `method` point into the module, which must
    // outlive a Reset made meanwhile.
    std::shared_ptr<const Assembly> assembly = getAssembly("UTestHelper");
    if (!assembly) return false;
    const Type* type = nullptr;
    for (const Type& t : assembly->types) {
        if (t.name == "UServerTest") {
            type = &t;
            break;
        }
    }
    if (!type) return false;
    auto property = type->staticProperties.find("Instance");
    if (property == type->staticProperties.end() || !property->second) return false;
    std::any instance = property->second();
    if (!instance.has_value()) return false;
    auto method = type->methods.find("getFromServer_");
    if (method == type->methods.end() || !method->second) return false;
    method->second(instance, tag, PLAT, datas, std::move(callback));
    return true;
}

void TestHelper::LoadAssembly(std::shared_ptr<const Assembly> assembly) {
    if (assembly) gLoaded.push_back(std::move(assembly));
}

const std::vector<std::shared_ptr<const TestHelper::Assembly>>& TestHelper::LoadedAssemblies() {
    return gLoaded;
}

void TestHelper::Reset() {
    // The remembered hits own their modules too, so clearing just the list would leave them
    // reachable.
    map.clear();
    gLoaded.clear();
}
