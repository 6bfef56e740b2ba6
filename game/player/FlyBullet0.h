#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Biont.h"
#include "game/player/Bullet.h"

// The straight, accelerating bullet of the hero's gun and of the fly section. The hero's bullets hit the tank's
// current attack target when they reach it along z; everybody else's test a short ray ahead every frame.
class FlyBullet0 : public Bullet {
public:
    int Damage = 10;
    int DamageAddWithLevel = 0;
    float moveSpeed = 20.f;
    float acceleration = 0.f;
    eng::Ref<eng::Transform> spriteTF;
    eng::PrefabRef DeadEffect;
    float autoDestroyDelayTime = 3.f;
    eng::Ref<eng::Transform> myTF;
    bool isCirticl = false;
    float curAutoDestroyDelayTime = 0.f;
    float curMoveSpeed = 0.f;
    int curAttack = 0;
    int curLayMask = 0;
    eng::Ref<Biont> HitBiont;
    eng::RaycastHit Hit;
    eng::Ref<eng::Transform> HitTF;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Turns the sprite child to these local angles.
    void setAngle(eng::Vector3 spriteAngle);

private:
    void Recycle();
};
