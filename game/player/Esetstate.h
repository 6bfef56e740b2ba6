#pragma once
#include "engine/core/Behaviour.h"

// An animation event of the plane's clips: puts the plane back to standing outside the fly-shooting section.
class Esetstate : public eng::Behaviour {
public:
    void setstate();
};
