#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The enemies' plain straight bullet: flies along its back axis and hurts what it touches.
class EnemyBullet : public eng::Behaviour {
public:
    // Damage of one hit.
    static constexpr int Damage = 2;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(eng::Collision& collision) override;

private:
    void Hit(eng::GameObject& other);
};
