#pragma once
#include "engine/core/Behaviour.h"

// The start-up step logger.
class StepLoggerManager : public eng::Behaviour {
public:
    static StepLoggerManager* Instance();
    void SendStep(int step);
};
