#pragma once
#include "engine/core/Behaviour.h"

// A result screen's plane showcase. So far it keeps the model it was asked to show.
class ShowPlanes : public eng::Behaviour {
public:
    int shownPlane = -1;

    void showPlanes(int index) { shownPlane = index; }
};
