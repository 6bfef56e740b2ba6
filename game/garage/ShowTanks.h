#pragma once
#include "engine/core/Behaviour.h"

// A result screen's tank showcase. So far it keeps the model it was asked to show.
class ShowTanks : public eng::Behaviour {
public:
    int shownTank = -1;

    void showTanks(int index) { shownTank = index; }
};
