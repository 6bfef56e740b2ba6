#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class FlyEnemyWaveCreat;

// The fly section's wave sequencer: it starts the waves in order, each its own wait after the previous one is
// over, and wins the level once the last is over. It holds still while either vehicle is down.
class FlyEnemyWave : public eng::Behaviour {
public:
    std::vector<eng::Ref<FlyEnemyWaveCreat>> enemyCreatWaves;
    float flyTime = 0.f;
    int curEnemyWaveIndex = 0;
    eng::Ref<FlyEnemyWaveCreat> curEnemyCreatWave;

    void Update() override;

private:
    static bool CanRun();
};
