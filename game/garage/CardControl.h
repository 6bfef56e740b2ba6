#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/LogmentItemEnum.h"

#include <vector>

// The prop-card picker of the chapter goal panel. So far a card is switched on or off when one is held.
class CardControl : public eng::Behaviour {
public:
    // The cards in picker order: coin, shield, time.
    std::vector<int> cardItems{102, 103, 104};
    bool beUseCardCoin = false;
    bool beUseCardShield = false;
    bool beUseCardTime = false;

    // 0 coin, 1 shield, 2 time: toggles the card when one is held; other indexes are ignored.
    void SetUseCard(int card);

    static void Register(eng::TypeBuilder<CardControl>& t);
};
