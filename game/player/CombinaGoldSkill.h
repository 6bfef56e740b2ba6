#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// A combined form's skill projectile: flies out, hangs, then dives at a steep random angle and bursts on the ground.
class CombinaGoldSkill : public eng::Behaviour {
public:
    float firstStageTime = 0.4f;
    float firstStageVolatilityTM = 0.1f;
    float stayTime = 0.3f;
    float moveSpeed = 12.f;
    float moveLastSpeed = 30.f;
    float liveTime = 5.f;
    eng::Ref<eng::GameObject> effectBomb;
    eng::PrefabRef effectDestroy;
    eng::Ref<eng::Transform> myTF;
    int index = 0;
    float curFirstStageTime = 0.f;
    float curStayTime = 0.f;
    float curLiveTime = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static void Register(eng::TypeBuilder<CombinaGoldSkill>& t);
};
