/*
 * Maps names to factories in one process-wide table, built on first use so that registration works
 * even during static initialization.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

namespace eng {

namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}
} // namespace

void StateMachineBehaviour::RegisterFactory(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(std::string_view name) {
    return Factories().find(name) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    auto it = Factories().find(name);
    // An empty factory counts as registered but yields null here, since calling an empty
    // std::function would throw.
    return it == Factories().end() || !it->second ? nullptr : it->second();
}

} // namespace eng
