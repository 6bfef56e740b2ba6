#pragma once
#include "engine/core/Behaviour.h"

// The combination gauge and button of the HUD. Only the start request is here so far.
class CombinationLab : public eng::Behaviour {
public:
    enum class CombinationType { 未满 = 0, 已满 = 1, 使用中 = 2 };

    // Asks for the merge; only a full gauge and a tank able to transform start it. The merge itself is not
    // built yet, so it is refused.
    bool SetCombinationType(CombinationType type);
};
