#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

// Keeps its particle effect moving in real time while the game is paused.
class DoParticle : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> particle;
    float lasttime = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
