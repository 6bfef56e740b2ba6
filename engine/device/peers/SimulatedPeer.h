#pragma once
#include "engine/device/JavaPeerClass.h"
#include "engine/device/JavaPeerRegistry.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// The base of a simulated Java SDK: one or more peer classes whose methods hold the peer, so it lives as long
// as the registry keeps them (the running engine). Tests reach the installed peer with Current() and script it.
template <class Derived> class SimulatedPeer : public std::enable_shared_from_this<Derived> {
public:
    // The peer installed in the running engine, or null.
    static std::shared_ptr<Derived> Current() {
        std::lock_guard lock(CurrentMutex());
        return CurrentSlot().lock();
    }

protected:
    // Registers a fresh class `name` whose methods the caller adds; the class keeps the peer alive.
    std::shared_ptr<JavaPeerClass> DefineClass(const std::string& name) {
        std::shared_ptr<JavaPeerClass> c = JavaPeerRegistry::Define(name);
        classes_.push_back(c);
        return c;
    }
    static void MakeCurrent(const std::shared_ptr<Derived>& peer) {
        std::lock_guard lock(CurrentMutex());
        CurrentSlot() = peer;
    }
    mutable std::mutex mutex_; // guards the derived peer's settings and state

private:
    static std::weak_ptr<Derived>& CurrentSlot() {
        static std::weak_ptr<Derived> current;
        return current;
    }
    static std::mutex& CurrentMutex() {
        static std::mutex m;
        return m;
    }
    std::vector<std::weak_ptr<JavaPeerClass>> classes_;
};

} // namespace eng
