#pragma once
#include "engine/core/Behaviour.h"

// On a special camera: when it is switched off, the last fog zone's weather comes back.
class CameraWeather : public eng::Behaviour {
public:
    void OnDisable() override;
};
