#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemy.h"

// The base of the flying enemies: lifted flyheigh above its spawn point, listed among the sky enemies, aiming
// at the companion plane first, firing the straight shot through its EnemyAttack.
class SkyEnemy : public Enemy {
public:
    // Muzzle flash restarted at every shot.
    eng::Ref<eng::GameObject> qiangkoufire;
    float flyheigh = 4.f;

    void OnEnable() override;
    // The per-frame step.
    void Update() override;

    virtual bool selfinit();
    // True: the subclass handles its death (counters and list) itself.
    virtual bool doselfdead();
    virtual void autoMove();
    virtual bool autoattack();

    void setDead() override;
    void doAttack() override;

    // Faces the plane (else the tank) in a locked arena.
    void turnbody();
    // The plane when it lives and is not merged into the tank, else the living tank, else none.
    static Biont* GetTarget();
    // The living plane, else the living tank.
    static Biont* GetTurnTarget();
};
