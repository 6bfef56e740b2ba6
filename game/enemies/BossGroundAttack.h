#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <vector>

// A boss's fan volley: shown, it waits, then fires one shot per area in order, each pitched at its own random
// angle from the attack point, with the area's wait after it. It does nothing more until shown again.
class BossGroundAttack : public eng::Behaviour {
public:
    struct AttackArea {
        eng::PrefabRef BulletObj;
        // Degrees added to the attack point's x rotation; drawn from [min, max].
        float minAttackAngle = 0.f;
        float maxAttackAngle = 0.f;
        // Seconds after this shot.
        float nextAttackTm = 0.f;
    };

    std::vector<AttackArea> GroundAttacks;
    eng::Ref<eng::Transform> AttackPoint;
    float AttackPreTm = 0.f;

    eng::Vector3 creatAngle;
    float attackInterValTm = 0.f;
    int curAttackI = 0;

    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<BossGroundAttack>& t);
};
