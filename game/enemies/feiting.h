#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// An airship that crosses the view and, when its drop point comes into view, drops monsternum monsters one
// every throwtime seconds; it goes back to the pool once its tail has left the view.
class feiting : public eng::Behaviour {
public:
    float speed = 3.f;
    float flyheight = 6.f;
    eng::PrefabRef monsters;
    eng::Ref<eng::Transform> throwpoint;
    eng::Ref<eng::Transform> tail;
    int monsternum = 3;
    float throwtime = 1.5f;
    int throwednum = 0;
    eng::Ref<eng::Transform> myTF;
    eng::Vector3 bornpoint;
    eng::Quaternion selfRotation = eng::Quaternion::identity();
    bool isthrowed = false;
    bool isfaceRight = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void turnbody();
    // One drop, and the next one after throwtime (also called by name).
    void ThrowMonsters();
};
