#pragma once
#include "game/core/Biont.h"

// The player's tank. Only its role index is here so far.
class Player : public Biont {
public:
    static Player* self;

    int id = 0;

    void Awake() override;
    void OnDestroy() override;
};
