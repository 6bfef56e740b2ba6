#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Boss0_0;

// Sits beside the logger boss's animator and forwards its walk animation's footstep event.
class Boss0_0Event : public eng::Behaviour {
public:
    eng::Ref<Boss0_0> target;

    void playMoveAudio();
};
