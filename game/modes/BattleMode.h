#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/BattleObject.h"

// The PK battle. Only what the revive panel needs is here so far: the two fighters, the match state, the restart
// and the mark of a refused revive.
class BattleMode : public eng::Behaviour {
public:
    // Match states used here: 待机 1 (idle), 进场 2 (entering).
    static constexpr int kStateIdle = 1;
    static constexpr int kStateEnter = 2;

    static BattleMode* self;

    eng::Ref<BattleObject> battlePlayer;
    eng::Ref<BattleObject> battleRival;
    int battleModeState = 0;
    int restartCalls = 0;
    // The player refused the revive: the battle ends as lost.
    bool beUnRelivePlayer = false;

    void Awake() override;
    void OnDestroy() override;

    void SetBattleModeState(int state) { battleModeState = state; }
    void SetRestart() { ++restartCalls; }
};
