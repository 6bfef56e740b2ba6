#pragma once
#include "engine/core/Behaviour.h"

// A showcase of tank models, one child per tank index: shows one and hides the rest.
class ShowTanks : public eng::Behaviour {
public:
    // The index on show; -1 before the first call.
    int showIndex = -1;

    void showTanks(int index);
};
