#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <mutex>
#include <string>

// A component that exists once: the instance in the scene, or a new object "(singleton) <type>" kept across
// loads. Once the instance is destroyed by anything but DestorySingleton (a scene tear-down, the end of the
// program) the accessor answers null, so late callers do not bring it back.
template <class T> class Singleton : public eng::Behaviour {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> lock(S().mutex);
        if (S().gone) return nullptr;
        if (T* t = S().instance.get()) return t;
        eng::Engine* engine = eng::Engine::Current();
        if (!engine) return nullptr;
        for (eng::GameObject* go : engine->AllObjects())
            if (T* t = go->GetComponent<T>(); t && !t->destroyPending()) {
                S().instance = t;
                return t;
            }
        eng::GameObject* go = eng::GameObject::Create("(singleton) " + eng::TypeRegistry::Of<T>().name);
        T* t = go->AddComponent<T>();
        eng::Object::DontDestroyOnLoad(go);
        S().instance = t;
        return t;
    }

    void DestorySingleton() {
        std::lock_guard<std::recursive_mutex> lock(S().mutex);
        S().byOwnCall = true;
        eng::Object::Destroy(&gameObject());
    }

    void OnDestroy() override {
        std::lock_guard<std::recursive_mutex> lock(S().mutex);
        if (S().instance.get() != this) return;
        if (!S().byOwnCall) S().gone = true;
        S().byOwnCall = false;
        S().instance.reset();
    }

private:
    struct State {
        std::recursive_mutex mutex;
        eng::Ref<T> instance;
        bool gone = false;
        bool byOwnCall = false;
    };
    static State& S() {
        static State s;
        return s;
    }
};
