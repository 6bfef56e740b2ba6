#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/HurtType.h"

// The plane's aimed bullet: rolls its damage and aims at the plane's target when it is shown, then flies
// straight and hits only that target. It goes back to its pool on the hit, once out of view or after its
// lifetime.
class FollowCBullet : public eng::Behaviour {
public:
    float attackspeed = 30.f;
    int hurtval = 0;
    HurtType hurtt = HurtType::NON;
    eng::PrefabRef bulleteffect;
    eng::Ref<eng::Transform> tf;
    eng::Vector3 dir{0.f, 0.f, 1.f};
    float tarang = 0.f;
    eng::Vector3 tarpos;
    bool isgetpos = false;
    // Seconds of flight before a miss goes back to the pool.
    float lifeTime = 2.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void settarang();
    bool atshoot();

private:
    float bornTime = 0.f;
};
