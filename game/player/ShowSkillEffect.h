/*
 * Each Spawn entry holds both its settings and its own running countdown, so entries are timed
 * independently of one another and one showing can mix immediate and delayed effects.
 */
#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <vector>

class Biont;

// Places a skill's effects around its actor when shown, each after its own delay.
class ShowSkillEffect : public eng::Behaviour {
public:
    enum class CreatPoint { Self = 0, Target = 1 };

    struct Spawn {
        std::vector<eng::PrefabRef> Objs;
        float delayTime = 0.f;
        // Seconds left before firing; zero or less means idle or already fired.
        float curDelayTime = 0.f;
        bool isOnGround = false;
        eng::Vector3 addPointLocalV3;
        bool isChangeRotate = false;
        CreatPoint startPoint = CreatPoint::Self;
        // Counts only when startPoint is Self and BodyTF is set; otherwise the actor's position is
        // the start.
        bool IsFollowBodyTF = false;
        eng::Ref<eng::Transform> BodyTF;
        // When set, setRotate overrides the rotation chosen through isChangeRotate.
        bool beSetRotate = false;
        eng::Vector3 setRotate;
        // Half-width of the random spread around setRotate, per axis, in degrees.
        eng::Vector3 setRotateVolatility;
    };

    eng::Ref<eng::Transform> thisTF;
    std::vector<Spawn> spawns;
    eng::Ref<Biont> biont;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<ShowSkillEffect>& t);

private:
    void Fire(const Spawn& s);
    eng::Vector3 TargetPoint() const;
};
