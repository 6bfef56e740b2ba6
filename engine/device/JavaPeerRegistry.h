#pragma once
#include "engine/device/JavaPeerClass.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The simulated Java classes, by class name. Registrations belong to the running engine: the
// registry is emptied when an engine starts and when it ends (register once the engine runs),
// and every class it has seen, registered or instantiated, is released then so nothing leaks
// from one engine (or test world) into the next. Safe to use from any thread.
class JavaPeerRegistry {
public:
    // Registers `peer` under `name`, replacing what was there. False for an empty name or peer.
    static bool Register(const std::string& name, std::shared_ptr<JavaPeerClass> peer);
    // Registers under the peer's own name.
    static bool Register(std::shared_ptr<JavaPeerClass> peer);
    // Makes a new class, registers it and returns it for defining.
    static std::shared_ptr<JavaPeerClass> Define(const std::string& name);
    // Removes the name; objects of the class keep working until the registry is cleared.
    static bool Unregister(std::string_view name);
    // Removes every class and releases every class seen since the last clear.
    static void Clear();

    static std::shared_ptr<JavaPeerClass> Find(std::string_view name);
    static bool Contains(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();

    // Remembers a class to release at the next clear (done by the class when it first makes
    // an instance).
    static void Track(const std::shared_ptr<JavaPeerClass>& peer);
};

} // namespace eng
