#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameWinAni;

// The HUD's task bar. Only the level-start banner request, the wave counter and the win animation are here so
// far.
class TaskShow : public eng::Behaviour {
public:
    eng::Ref<GameWinAni> winAni;
    eng::Ref<GameWinAni> endLessWinAni;
    int startTaskCalls = 0;
    int winAniCalls = 0;
    int winAniEnds = 0;
    int waveNums = 0;
    int maxWave = 0;

    void setStartTask() { ++startTaskCalls; }
    void showAnimalWavesNear(int wavenums, int maxwave) {
        waveNums = wavenums;
        maxWave = maxwave;
    }
    // Plays the win animation of the mode; its end hands over to the level's result.
    void showGameWinAni();
};
