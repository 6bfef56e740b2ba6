#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The plane's missile launcher: every time its object is shown it launches one missile from its skill point.
class FollowCSkill : public eng::Behaviour {
public:
    eng::PrefabRef bullet;
    eng::Ref<eng::Transform> skillpoint;
    eng::Ref<eng::GameObject> bulletobj;
    int launches = 0;

    void OnEnable() override;
};
