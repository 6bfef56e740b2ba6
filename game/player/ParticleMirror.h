#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// Puts an effect in its right- or left-facing pose as the hero turns.
class ParticleMirror : public eng::Behaviour {
public:
    eng::Vector3 origanlPt;
    eng::Vector3 origanlAngle;
    eng::Vector3 leftPt;
    eng::Vector3 leftAngle;
    bool isLookRight = true;

    void OnEnable() override;
    void Update() override;
    static void Register(eng::TypeBuilder<ParticleMirror>& t);
};
