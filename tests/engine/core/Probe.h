/*
 * Gives tests a component whose engine callbacks can be read back as text in the order they ran.
 * Callbacks append to one journal shared by all instances, which Joined() flattens for a single
 * comparison. The public fields and two of the methods are registered by name through Register, so
 * type-driven code can be tested on numbers, text, references and a list. RegisterProbe enters the
 * type in the registry.
 */
#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>
#include <vector>

// A behaviour that writes each callback it receives to a shared journal.
class Probe : public eng::Behaviour {
public:
    // The static local lasts for the whole process, so entries from one test stay until something
    // clears them.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    // Entries are parted by single spaces, so two callbacks on object "a" read "a:Awake
    // a:OnEnable".
    static std::string Joined() {
        std::string s;
        for (auto& e : Journal())
            s += (s.empty() ? "" : " ") + e;
        return s;
    }

    int value = 0;
    float speed = 1.f;
    std::string label;
    eng::Vector3 offset;
    eng::Color tint = eng::Color::white();
    eng::Ref<eng::Transform> target;
    eng::Ref<Probe> buddy;
    std::vector<eng::Ref<eng::GameObject>> list;
    eng::PrefabRef spawn;
    std::function<void(Probe&)> onUpdate; // set by tests

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the journal entry, so whatever the hook causes is recorded behind this
        // "Update".
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Add(int n) { value += n; }

    static void Register(eng::TypeBuilder<Probe>& t) {
        t.field("value", &Probe::value)
            .field("speed", &Probe::speed)
            .field("label", &Probe::label)
            .field("offset", &Probe::offset)
            .field("tint", &Probe::tint)
            .field("target", &Probe::target)
            .field("buddy", &Probe::buddy)
            .field("list", &Probe::list)
            .field("spawn", &Probe::spawn)
            .method("Ping", &Probe::Ping)
            .method("Add", &Probe::Add);
    }

private:
    void Note(const char* what) {
        // A quiet probe skips the journal but still runs onUpdate.
        if (quiet) return;
        Journal().push_back(gameObject().name() + ":" + what);
    }

public:
    bool quiet = false;
};

inline void RegisterProbe() {
    eng::TypeRegistry::Register<Probe>("Probe");
}
