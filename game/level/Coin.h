#pragma once
#include "engine/core/Behaviour.h"

// The coin a defeated enemy throws out.
class Coin : public eng::Behaviour {
public:
    // Starts the throw, right after the coin was taken from the pool.
    void CoinExplode();
};
