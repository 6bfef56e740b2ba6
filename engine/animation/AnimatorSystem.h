#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Animator;
class Engine;

// Advances every enabled animator on the Animate hook, with the scaled or the unscaled frame
// time by its update mode. Per animator and frame: states entered since its last frame run
// their enter callbacks; each layer checks its transitions (a change runs the old state's exit
// callbacks, then the new one's enter); time advances; the events crossed fire, once per pass;
// the states' update callbacks run. Callbacks may destroy or deactivate the object, or swap its
// controller: the animator stops its frame there.
class AnimatorSystem : public EngineModule {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem() override;

    // Animators join when enabled and leave when disabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t count() const { return animators_.size(); }

    // True the first time `key` is seen by this engine: for warnings logged once.
    bool FirstReport(const std::string& key) { return reported_.insert(key).second; }

private:
    void Tick();

    Engine& engine_;
    int hook_ = 0;
    std::vector<Ref<Animator>> animators_;
    std::unordered_set<std::string> reported_;
};

} // namespace eng
