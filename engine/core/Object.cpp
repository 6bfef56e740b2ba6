/*
 * Tracks live objects in a table of slots, each with a generation number. The constructor claims a
 * slot, the destructor releases it for reuse, and Resolve accepts a slot and generation pair only
 * while that object exists. The destroy and keep requests are forwarded to the current engine and
 * do nothing without one.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
    Object* obj = nullptr;
    uint32_t generation = 1;
};
// Main thread only; slot 0 is never used so a zeroed handle is null.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
} // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[slot_].obj = this;
    generation_ = slots[slot_].generation;
}

Object::~Object() {
    auto& slots = Slots();
    slots[slot_].obj = nullptr;
    // Makes old handles fail once the slot is reused: a handle to slot 5, generation 1 stays null
    // after a new object takes slot 5 with generation 2.
    ++slots[slot_].generation;
    FreeSlots().push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.obj : nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (Engine* e = Engine::Current()) e->ScheduleDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (Engine* e = Engine::Current()) e->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    if (Engine* e = Engine::Current()) e->KeepAcrossLoads(obj);
}

} // namespace eng
