#pragma once
#include "game/core/Biont.h"

// The player's tank. Only its role index and rage are here so far.
class Player : public Biont {
public:
    static Player* self;

    int id = 0;
    // Rage, read by the HUD portrait's gauge.
    int curAngry = 0;

    void Awake() override;
    void OnDestroy() override;
};
