/*
 * Keeps a list of registered toggles and enforces that at most one is on. Toggles add and remove
 * themselves and report when they turn on; the group then writes the others' state directly,
 * because going through Toggle::Set would apply the group rule again. List order is registration
 * order, and it decides which toggle EnsureValidState keeps or turns on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

// Drops references to destroyed toggles first. Registering twice has no effect and keeps the
// original position.
void ToggleGroup::RegisterToggle(Toggle& t) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    for (auto& r : toggles_)
        if (r.get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    std::erase_if(toggles_, [&t](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    // Iterates over a copy, because a listener may register or unregister toggles and so
    // invalidate iterators into the member list.
    auto toggles = toggles_;
    for (auto& r : toggles) {
        Toggle* t = r.get();
        if (!t || t == &on || !t->isOn()) continue;
        // Bypass the group rule: the group itself is switching this one off.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

// "Active" here means switched on; whether the toggle is enabled is not checked. The pointers are
// not owned and should not be kept.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

// Does not consult allowSwitchOff, so the group can end with none on. The list is copied because
// of the callbacks.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    auto toggles = toggles_;
    for (auto& r : toggles) {
        Toggle* t = r.get();
        if (!t || !t->isOn()) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

// With A and B both on and A registered first, A stays on and B goes off silently. With none on,
// the first live toggle is turned on and its listeners are called. An empty group is left alone.
void ToggleGroup::EnsureValidState() {
    auto on = ActiveToggles();
    if (on.size() > 1) {
        NotifyToggleOn(*on.front(), false);
        return;
    }
    if (on.empty() && !allowSwitchOff) {
        for (auto& r : toggles_)
            if (Toggle* t = r.get()) {
                t->isOn_ = true;
                t->ShowGraphic();
                t->onValueChanged.Invoke(true);
                // Returning right after the callback makes it fine to loop over the live list,
                // even if a listener changed it.
                return;
            }
    }
}

void ToggleGroup::Register(TypeBuilder<ToggleGroup>& t) {
    t.base<Behaviour>().field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

} // namespace eng
