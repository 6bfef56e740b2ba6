#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"

#include <string>

// The small boss: an enemy whose damage, death and states are the base's; it counts itself as a live boss while
// it is in play and gives the count back when it dies.
class Boss0 : public Enemy {
public:
    enum class StateEnum { Idle = 0, Dead = 1, Attack = 2, Skill = 3, Hurt = 4, Stun = 5 };

    static const std::string stateI_Str;

    eng::Ref<eng::Transform> targetTF;
    int curAttackI = 0;
    StateEnum curStateEnum = StateEnum::Idle;
    // Runtime: this boss added itself to Data.curAttackBossNum and has not given it back.
    bool countedAsBoss = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The base's death, and the live-boss count given back: a dead boss must not hold its room closed.
    void setDead() override;

    // Reached from the boss's animation events.
    void SetBossState(StateEnum s) { SetState(s); }
    void CheckBossAnimState() { SetCheckAnimState(); }

private:
    // The boss's own states; the enemy's stay reachable beside them.
    using Enemy::SetState;
    void SetState(StateEnum s);
    void SetAnimParam(StateEnum s);
    void SetCheckAnimState();
    void SetBossDeadCount();
};
