#pragma once
#include "engine/core/Behaviour.h"

// The PK layout of the HUD. Only the two HP labels' values are here so far.
class PanelBattlePlay : public eng::Behaviour {
public:
    float playerHp = 0.f, playerMaxHp = 0.f;
    float rivalHp = 0.f, rivalMaxHp = 0.f;

    void ShowHp(bool bePlayer, float curHp, float maxHp) {
        (bePlayer ? playerHp : rivalHp) = curHp;
        (bePlayer ? playerMaxHp : rivalMaxHp) = maxHp;
    }
};
