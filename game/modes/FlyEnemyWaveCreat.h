#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

// The fly section's wave spawner. Only its list of live flying enemies is here so far.
class FlyEnemyWaveCreat : public eng::Behaviour {
public:
    static FlyEnemyWaveCreat* self;

    std::vector<eng::Ref<eng::GameObject>> flyEnemys;

    void Awake() override;
    void OnDestroy() override;

    // One of the section's enemies has gone.
    void RemoveFlyEnemy(eng::GameObject* obj);
};
