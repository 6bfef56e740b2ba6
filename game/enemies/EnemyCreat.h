#pragma once
#include "engine/core/Behaviour.h"
#include "game/enemies/EnemyCreatType.h"

// A wave room's spawner. Only the room's start and end are here so far: the tank entering its trigger starts the
// fight (Data.isAttackMode and the room's kind), and once no enemy of the level is left the room opens again and
// the tank faces right.
class EnemyCreat : public eng::Behaviour {
public:
    EnemyCreatType enemyCreateType = EnemyCreatType::Freedom;
    bool isModeStart = false;
    bool isOver = false;

    void OnTriggerEnter(eng::Collider& other) override;
    void Update() override;
    void StartSetPlayerCanControl();
};
