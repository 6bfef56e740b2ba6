#pragma once
#include "engine/core/Behaviour.h"

// The ad placements.
class ADControl : public eng::Behaviour {
public:
    static ADControl* instance;
    void ShowAD(int site);
};
