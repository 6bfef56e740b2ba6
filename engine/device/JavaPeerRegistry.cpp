/*
 * Keeps the process-wide table from class name to simulated class, plus a weak list of every class
 * that Clear has to release. Classes enter the list through registration or, when they first make
 * an instance, through Track. One mutex guards both, and classes leaving the table are held in
 * locals so they are destroyed after it is released.
 */
#include "engine/device/JavaPeerRegistry.h"

#include "engine/core/Log.h"

#include <map>
#include <mutex>

namespace eng {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<JavaPeerClass>, std::less<>> classes;
    // Weak, so the list keeps no class alive. It still reaches classes that were replaced or
    // unregistered but are held by their instances.
    std::vector<std::weak_ptr<JavaPeerClass>> seen;
};
// Created on first use, so it is ready even for calls made during static initialisation.
Registry& R() {
    static Registry r;
    return r;
}
// The caller must hold r.mutex. A class already listed is not added twice, and expired entries are
// dropped before a new one goes in.
void Remember(Registry& r, const std::shared_ptr<JavaPeerClass>& peer) {
    for (auto& w : r.seen)
        if (w.lock() == peer) return;
    std::erase_if(r.seen, [](const std::weak_ptr<JavaPeerClass>& w) { return w.expired(); });
    r.seen.push_back(peer);
}
} // namespace

bool JavaPeerRegistry::Register(const std::string& name, std::shared_ptr<JavaPeerClass> peer) {
    if (name.empty() || !peer) {
        Log::Error("Java peer registration needs a class name and a peer");
        return false;
    }
    // Declared outside the locked block so that a replaced class, if this was its last owner, is
    // destroyed after the mutex is released.
    std::shared_ptr<JavaPeerClass> replaced;
    {
        Registry& r = R();
        std::lock_guard lock(r.mutex);
        // Must come before peer is moved into the slot below.
        Remember(r, peer);
        auto& slot = r.classes[name];
        replaced = std::move(slot);
        slot = std::move(peer);
    }
    return true;
}

bool JavaPeerRegistry::Register(std::shared_ptr<JavaPeerClass> peer) {
    // Forwards an empty name so that the other overload logs the error and returns false.
    if (!peer) return Register(std::string(), nullptr);
    const std::string name = peer->name();
    return Register(name, std::move(peer));
}

// Gives null when the name is empty, so check the result before chaining definitions.
std::shared_ptr<JavaPeerClass> JavaPeerRegistry::Define(const std::string& name) {
    auto peer = JavaPeerClass::Create(name);
    if (!Register(name, peer)) return nullptr;
    return peer;
}

bool JavaPeerRegistry::Unregister(std::string_view name) {
    // Declared before the lock, so it is destroyed after the unlock.
    std::shared_ptr<JavaPeerClass> removed;
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(name);
    if (it == r.classes.end()) return false;
    removed = std::move(it->second);
    r.classes.erase(it);
    return true;
}

void JavaPeerRegistry::Clear() {
    std::map<std::string, std::shared_ptr<JavaPeerClass>, std::less<>> classes;
    std::vector<std::shared_ptr<JavaPeerClass>> seen;
    {
        Registry& r = R();
        std::lock_guard lock(r.mutex);
        classes.swap(r.classes);
        for (auto& w : r.seen)
            if (auto p = w.lock()) seen.push_back(std::move(p));
        r.seen.clear();
    }
    // Runs unlocked because releasing a class can destroy objects and callables whose destructors
    // may use the registry.
    for (auto& p : seen)
        p->Release();
}

std::shared_ptr<JavaPeerClass> JavaPeerRegistry::Find(std::string_view name) {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(name);
    return it == r.classes.end() ? nullptr : it->second;
}

// A snapshot in sorted order, as the map keeps its keys.
std::vector<std::string> JavaPeerRegistry::Names() {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    for (auto& [name, peer] : r.classes)
        out.push_back(name);
    return out;
}

void JavaPeerRegistry::Track(const std::shared_ptr<JavaPeerClass>& peer) {
    if (!peer) return;
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    Remember(r, peer);
}

} // namespace eng
