#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class Biont;

// Fires one bullet from its actor each time it is shown, then hides.
class NormalAttack : public eng::Behaviour {
public:
    int curNum = 0;
    eng::PrefabRef bullet;
    eng::Ref<Biont> biont;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static void Register(eng::TypeBuilder<NormalAttack>& t);
};
