#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <vector>

// Fires groups of waves of pooled objects from its own pose, then goes back to its pool.
class SpawnBullet : public eng::Behaviour {
public:
    struct Spawn {
        int WaveNum = 1;
        float WaveInterval = 0.f;
        int SpawnNum = 1;
        eng::Vector3 AddRotateV3;
        float AddPointForward = 0.f;
        eng::Vector3 addPositionV3;
        eng::Vector3 LocalScaleV3;
        // Hands speed and range to a companion-tank shell.
        bool isCtrlMove = false;
        float MoveSpeed = 0.f;
        float MoveDistanceZ = 0.f;
    };

    eng::Ref<eng::Transform> ThisTF;
    std::vector<eng::PrefabRef> SpawnObjs = std::vector<eng::PrefabRef>(1);
    std::vector<Spawn> _Spawns;
    float SpawnRadiusX = 0.f;
    float SpawnRadiusY = 0.f;
    float SpawnRadiusZ = 0.f;
    float CurWaveInterval = 0.f;
    // Someone else removes this object; it never gives itself back.
    bool isHideByOther = false;
    int CurSpawnI = 0;
    int CurSpawnWaveI = 0;
    bool isStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void SetInit();

    static void Register(eng::TypeBuilder<SpawnBullet>& t);

private:
    void FireWave(const Spawn& g);
};
