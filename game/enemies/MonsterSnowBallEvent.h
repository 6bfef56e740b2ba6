#pragma once
#include "engine/core/Behaviour.h"

// On the rolling ball's model: its animation event shakes the camera while the ball is in view.
class MonsterSnowBallEvent : public eng::Behaviour {
public:
    void playShake();
};
