/*
 * Holds the current activity and carries text messages to the behaviours of a named object.
 * SendMessage only queues; Deliver looks up the object and method when the queue runs, so the
 * target may appear or vanish in between. The activity sits behind one mutex, and the field
 * defined by SetPlayerClass fetches it through CurrentActivity, so a later change is seen without
 * defining the field again.
 */
#include "engine/device/JavaBridge.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaObject.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace eng {

namespace {
std::mutex gMutex;
JavaObjectPtr gActivity;

void Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    GameObject* go = GameObject::Find(objectName);
    if (!go) {
        Log::Warning("Java message ", method, " to missing object '", objectName, "' dropped");
        return;
    }
    // Targets are collected as Refs before the first call, because a called method may destroy
    // other behaviours; a Ref that then yields null is skipped.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : go->GetComponents<Behaviour>())
        if (b->type().FindMethod(method)) targets.emplace_back(b);
    if (targets.empty()) {
        Log::Warning("Java message ", method, " to '", objectName, "': no behaviour has that method; dropped");
        return;
    }
    for (auto& ref : targets)
        if (Behaviour* b = ref.get()) b->CallMethod(method, text);
}
} // namespace

JavaObjectPtr JavaBridge::CurrentActivity() {
    std::lock_guard lock(gMutex);
    return gActivity;
}

void JavaBridge::SetCurrentActivity(JavaObjectPtr activity) {
    // Declared before the lock so that it is destroyed after the unlock: dropping the last
    // reference may run code that comes back to the bridge, and gMutex is not recursive.
    JavaObjectPtr old;
    std::lock_guard lock(gMutex);
    old = std::exchange(gActivity, std::move(activity));
}

void JavaBridge::SetPlayerClass(const std::string& name) {
    std::shared_ptr<JavaPeerClass> peer = JavaPeerRegistry::Find(name);
    // A class that is already registered is extended, not defined anew.
    if (!peer) peer = JavaPeerRegistry::Define(name);
    if (!peer) return;
    peer->StaticProperty(kActivityField, [] {
        JavaObjectPtr activity = CurrentActivity();
        if (!activity) throw JavaException("no current activity", "java.lang.NullPointerException");
        return JavaValue(activity);
    });
}

bool JavaBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    return MainThreadQueue::Post([objectName = std::move(objectName), method = std::move(method),
                                  text = std::move(text)] { Deliver(objectName, method, text); });
}

void JavaBridge::Reset() {
    SetCurrentActivity(nullptr);
}

} // namespace eng
