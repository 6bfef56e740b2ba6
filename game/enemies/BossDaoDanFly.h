#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// A boss's drop missile: shown, it turns up or down and flies off, speeding up; once it has left the picture
// vertically a warning sign marks where the tank stood, and a set time after launch a bomb falls there from
// high above.
class BossDaoDanFly : public eng::Behaviour {
public:
    // Degrees added to the x rotation at launch, and the seconds of that turn.
    float DeviationNum = 0.f;
    float rotateTm = 0.3f;
    float moveSpeed = 10.f;
    // Speed gained per second.
    float acceleration = 0.f;
    // Seconds from launch to the bomb.
    float DelayCreatBoom = 2.f;
    eng::PrefabRef hongYangPing;
    eng::PrefabRef hongYangSign;

    // Where the missile sits on its carrier, restored when it is switched off.
    eng::Vector3 startLocalPos;
    bool isCreatSign = false;
    bool isCanFly = false;
    float curMoveSpeed = 0.f;
    // Where the bomb falls: the tank's position when the missile left the view (kept from the last flight).
    eng::Vector3 dropPos;
    eng::Ref<eng::Transform> myTF;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<BossDaoDanFly>& t);

private:
    eng::Routine DropBomb();
};
