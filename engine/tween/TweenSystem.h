#pragma once
#include "engine/core/EngineModule.h"

#include <memory>
#include <vector>

namespace eng {

class Engine;
class Object;
class Tween;

// Owns the running tweens and advances them on the Tween hook of the frame, each with the scaled or unscaled
// delta time as it asks. A tween made during that pass (in a callback) first moves in the next frame; one made
// earlier in the frame moves in this one.
class TweenSystem : public EngineModule {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;

    void Add(std::shared_ptr<Tween> tween);
    // Kill every tween naming the target (or, for a sequence, holding a tween that does); returns how many.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    int Pause(const Object* target);
    int Play(const Object* target);
    bool IsTweening(const Object* target) const;
    // Live tweens, not counting those inside sequences.
    int ActiveCount() const;

    void Tick();

private:
    template <class F> int ForEachLive(const Object* target, F&& f);

    Engine& engine_;
    int hook_ = 0;
    // Killed and nested tweens are dropped after each pass; meanwhile everything indexes, so callbacks may
    // add to it.
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace eng
