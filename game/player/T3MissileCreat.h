#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/Biont.h"

#include <vector>

// On a missile-volley skill object: launches its four missiles (at once or each after its delay), waits, then
// hands each missile a target in view.
class T3MissileCreat : public eng::Behaviour {
public:
    struct Spawn {
        eng::PrefabRef Objs;
        float delayTime = 0.f;
        float curDelayTime = 0.f;
        eng::Vector3 addPointLocalV3;
    };

    eng::Ref<eng::Transform> CreatPointTF;
    eng::Vector3 CreatRotate;
    float skyWaitTm = 0.5f;
    std::vector<Spawn> spawns;
    std::vector<eng::Ref<eng::GameObject>> CreatBullet;
    bool isAlreadSetTarget = false;
    std::vector<eng::Ref<Biont>> enemyList;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The missile each of the four gets, by index into the enemies in view: the table of shares.
    static int TargetIndex(int missile, int enemies);

private:
    void SpawnOne(Spawn& s);
    eng::Routine SetTargets();
};
