#pragma once
#include "engine/core/Behaviour.h"

// The finish line of a Reach_End chapter: the tank driving into its trigger wins the level, once per enabling.
class WinPoint : public eng::Behaviour {
public:
    bool isCollider = false;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
