#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

// Ends an effect once its particles, children included, are gone: checked every quarter second of game time.
class ParticleAutoDestroy : public eng::Behaviour {
public:
    static constexpr float checkCdWFS = 0.25f;

    eng::Ref<eng::GameObject> TargetObj;
    bool isOnlyHide = false;
    eng::Ref<eng::ParticleSystem> ThisParticleSystem;
    bool isStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    static void Register(eng::TypeBuilder<ParticleAutoDestroy>& t);

private:
    eng::Routine CheckIfAlive();
};
