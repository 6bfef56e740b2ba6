#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

class Biont;

// On a skill's effect object: shows sub-effects at set points of the owner's clip and ends the object once the
// clip has played and the last step's objects have hidden.
class Skill : public eng::Behaviour {
public:
    struct SkillStep {
        float StartWithAnim = 0.f;
        float HideWithAnim = 1.f;
        bool isAutoHide = false;
        eng::Ref<eng::Transform> skillStepTF;
    };
    struct ShowEffect {
        eng::Ref<eng::Transform> targetTF;
        eng::Ref<eng::Transform> followTF;
        eng::Vector3 localOffsetV3;
    };

    eng::Ref<Biont> biont;
    std::vector<SkillStep> SkillSteps;
    std::vector<ShowEffect> showEffects;
    bool isStopByFrozen = false;
    int CurSkillStep = -1;
    int CurSkillStepI = 0;
    bool isAllSonHide = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void SetEffectsFollow();
};
