#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace eng {

// Delivers one kind of event to the components of an object that implement its handler
// interface. Only components on active objects count, and behaviours only while enabled.
struct ExecuteEvents {
    template <class H> static bool CanHandle(const GameObject& go) {
        for (const auto& c : go.components())
            if (dynamic_cast<H*>(c.get()) && Live(*c)) return true;
        return false;
    }

    // The object itself or its nearest parent that can handle H; null when none.
    template <class H> static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Calls every handler of H on the object; false when it has none. A handler may destroy,
    // disable or add components on the way: the rest are checked again before their call.
    template <class H, class D, class E> static bool Execute(GameObject* go, E& data, void (H::*fn)(D&)) {
        if (!go) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && Live(*c)) targets.emplace_back(c.get());
        if (targets.empty()) return false;
        data.used = false;
        for (auto& r : targets) {
            Component* c = r.get();
            if (!c || !Live(*c)) continue;
            if (auto* h = dynamic_cast<H*>(c)) (h->*fn)(data);
        }
        return true;
    }

    // Sends to the nearest handler up the hierarchy; returns the object that took it.
    template <class H, class D, class E>
    static GameObject* ExecuteHierarchy(GameObject* go, E& data, void (H::*fn)(D&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, fn);
        return target;
    }

    static bool Live(const Component& c) {
        if (!c.gameObject().activeInHierarchy() || c.destroyPending()) return false;
        const auto* b = dynamic_cast<const Behaviour*>(&c);
        return !b || b->enabled();
    }
};

} // namespace eng
