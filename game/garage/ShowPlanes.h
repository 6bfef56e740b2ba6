#pragma once
#include "engine/core/Behaviour.h"

// A showcase of plane models, one child per plane index: shows one and hides the rest.
class ShowPlanes : public eng::Behaviour {
public:
    // The index on show; -1 before the first call.
    int showIndex = -1;

    void showPlanes(int index);
};
