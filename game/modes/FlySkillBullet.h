#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/HurtType.h"

// A shot of a fly-skill craft: straight ahead along its forward axis, hurting the first fly enemy it touches in
// view; it goes once out of view.
class FlySkillBullet : public eng::Behaviour {
public:
    float moveSpeed = 30.f;
    int attackDamage = 0;
    HurtType hurtt = HurtType::NON;
    eng::PrefabRef deathTF;
    eng::Ref<eng::Transform> myTF;
    float distanceCamera = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Recycle();
};
