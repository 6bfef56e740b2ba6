#pragma once
#include "engine/core/Behaviour.h"

// An animation event of the plane's gun clips: stops the gun's firing loop.
class Gun : public eng::Behaviour {
public:
    void setgun();
};
