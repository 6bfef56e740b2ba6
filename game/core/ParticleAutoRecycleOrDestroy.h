#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenby::Pooling {

// Gives a particle effect back to its pool (or only hides it) once its particles, children included, are gone.
class ParticleAutoRecycleOrDestroy : public eng::Behaviour {
public:
    // What to hide or give back; its own object when unset.
    eng::Ref<eng::GameObject> TargetObj;
    bool isOnlyHide = false;
    eng::Ref<eng::ParticleSystem> ThisParticleSystem;
    bool isStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    eng::Routine CheckIfAlive();

    static void Register(eng::TypeBuilder<ParticleAutoRecycleOrDestroy>& t);
};

} // namespace Quenby::Pooling
