#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

// The plane's skill in the fly-shooting section: spawns its skill craft at set points of the section's area.
class FollowCFlySkill : public eng::Behaviour {
public:
    struct AddFlySkill {
        // Fractions of the area's width (z) and height (y).
        float CreatPositionOfViewX = 0.f;
        float CreatPositionOfViewY = 0.f;
        float TrackDelayTime = 0.f;
    };

    eng::Ref<eng::Transform> myTF;
    eng::PrefabRef flySkillObj;
    std::vector<AddFlySkill> addFlySkills;

    void Awake() override;
    void SetFlySkill();
};
