#pragma once
#include "engine/core/Behaviour.h"

// The HUD's go-right arrow; its object is the arrow.
class GoRight : public eng::Behaviour {
public:
    void showGoRight(bool beshow);
};
