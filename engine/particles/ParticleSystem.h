#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleBurst.h"

#include <cstdint>
#include <vector>

namespace eng {

// What a system does once it has stopped and its last particle, and its active children's, are gone.
enum class ParticleStopAction { None, Disable, Destroy, Callback };

// A particle emitter that keeps count of its particles without drawing them. Each particle
// lives `startLifetime` seconds. A cycle lasts `duration` seconds, emitting `emissionRate`
// particles per second plus the bursts; a looping system starts a new cycle at the end of
// each, a one-shot one stops emitting and stops once its last particle dies. The particle
// module advances every active system once a frame (FramePhase::Animate) by game time, or
// real time with `useUnscaledTime`.
class ParticleSystem : public Behaviour {
public:
    float duration = 5.f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    bool emissionEnabled = true;
    float emissionRate = 10.f; // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
    // The space particles start in: a box standing on the system's position (its base at that height, centred
    // across), e.g. a stretch of sky for weather; zero starts them all at the position. Each particle then moves
    // down by `startSpeed` for its age, wrapping back to the top of the box.
    Vector3 shapeBox;

    ParticleSystem();
    ~ParticleSystem() override;

    // Starts a new cycle, or resumes a paused system; a playing system carries on.
    void Play(bool withChildren = true);
    // Stops emitting; the particles already out live their lifetime unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Fast-forwards by t seconds (from a fresh start when restart) and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isStopped() const { return !playing_ && !paused_ && ages_.empty(); }
    // True while emitting or while any particle lives, here or in an active child system.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // The ages of the living particles, oldest first, and the serial number of the oldest: particles are counted
    // as they are born, so a particle keeps its number for its life (for a drawing that tells them apart).
    const std::vector<float>& particleAges() const { return ages_; }
    uint64_t firstParticleSerial() const { return born_ - ages_.size(); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    void SetTime(float t);

    // One step of the simulation; called by the particle module.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<ParticleSystem>& t);

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void StartCycle();
    void EmitRange(float from, float to, float segment);
    void Spawn(float age);
    void Prune();
    void CheckFinished();

    std::vector<float> ages_;
    uint64_t born_ = 0;
    float time_ = 0.f;
    double emitDebt_ = 0.0; // fractional particles owed by the emission rate
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool armed_ = false; // a stop action is due when this run ends
};

} // namespace eng
