#pragma once
#include "engine/core/Behaviour.h"

#include <utility>
#include <vector>

// A result screen's goal rows. So far each request (success, endless) is kept.
class SettleTarget : public eng::Behaviour {
public:
    std::vector<std::pair<bool, bool>> showCalls;

    void showSettleTarget(bool success, bool endless) { showCalls.emplace_back(success, endless); }
};
