#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Collider;
}

// The first chapter's tutorial trigger: when the tank drives into it, the move step ends and, a second later,
// the attack step opens on the HUD's attack button. It fires once per enabling.
class Teach : public eng::Behaviour {
public:
    // Seconds of game time between the end of the move step and the attack step.
    static constexpr float kAttackDelay = 1.f;

    bool isCollider = false;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void SetTeach();

    static void Register(eng::TypeBuilder<Teach>& t);
};
