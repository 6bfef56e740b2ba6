#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"

class Player;

// The base of every ground enemy. Its target is the player's tank: it registers and takes its HP at enable,
// turns towards the tank in a locked arena, attacks it when in reach, walks towards it otherwise, and is removed
// (as a death) once the tank has passed it outside a locked fight.
class LandEnemy : public Enemy {
public:
    eng::Ref<eng::Transform> shadow;

    void OnEnable() override;
    // The per-frame step.
    void Update() override;

    // False skips registration and HP at enable.
    virtual bool selfinit();
    // Whether the step is handled (the enemy attacks, or neither attacks nor moves).
    virtual bool autoattack();
    virtual void autoMove();
    // The entry show of subclasses, run while doEnterShow is set.
    virtual void entershowupdate();

    void setDead() override;
    void doAttack() override;

    // Faces the tank in a locked arena.
    void turnbody();

protected:
    // The living tank to walk to, or null when the enemy's state does not walk or there is none (it stands then).
    Player* TankToMoveTo();
};
