// The animator controller loader and an animator playing what it loaded: the input is a controller
// (Fuzz/Controller) on an object that also receives one animation event; each of its first states plays a few
// frames, then all of them once more at a speed far past any the game sets.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {
constexpr size_t kStatesPlayed = 8;

// Receives "Hit" events.
class FuzzEventSink : public eng::Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
    static void Register(eng::TypeBuilder<FuzzEventSink>& t) { t.method("Hit", &FuzzEventSink::Hit); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempDir assets;
    FuzzInput(data, size).WriteTo(assets.path() / "Resources" / "Fuzz" / "Controller.json");

    TestWorldOptions options;
    options.assetsDir = assets.path();
    // A fresh world each time: the loaded controller is cached for the length of one.
    TestWorld world(options);
    eng::TypeRegistry::Register<FuzzEventSink>("FuzzEventSink");
    eng::GameObject* go = world.Create("Fuzzed");
    go->AddComponent<FuzzEventSink>();
    auto* animator = go->AddComponent<eng::Animator>();
    animator->controller = eng::AssetRef<eng::AnimatorController>("Fuzz/Controller");
    world.Step(2);
    const eng::AnimatorController* controller = animator->runtimeAnimatorController();
    if (!controller) return 0;
    for (float speed : {1.f, 1e30f}) {
        animator->speed = speed;
        for (size_t l = 0; l < controller->layers().size(); ++l) {
            const auto& states = controller->layers()[l].states;
            for (size_t s = 0; s < std::min(states.size(), kStatesPlayed); ++s) {
                animator->Play(states[s].name, static_cast<int>(l), 0.f);
                world.Step(3);
                // An event may have swapped or dropped the controller.
                if (animator->runtimeAnimatorController() != controller) return 0;
            }
        }
    }
    return 0;
}
