#pragma once
#include "engine/core/Behaviour.h"

// The HUD's display of the prop cards used for the level. Only the request to show their tips is here so far.
class CardControlEffect : public eng::Behaviour {
public:
    int cardTipCalls = 0;

    void SetCardTip() { ++cardTipCalls; }
};
