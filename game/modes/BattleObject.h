#pragma once
#include "engine/core/Behaviour.h"

// A PK fighter. Only what the revive panel calls is here so far: its state and its revive.
class BattleObject : public eng::Behaviour {
public:
    // 待机 1 is idle.
    int curState = 0;
    bool isDead = false;
    int reliveCalls = 0;

    void SetState(int state) { curState = state; }
    void SetRelive() {
        isDead = false;
        ++reliveCalls;
    }
};
