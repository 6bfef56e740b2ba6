#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/LandEnemy.h"

// The burrowing charger: it travels hidden as a ground effect, jumps out next to the tank while off screen,
// and then charges, hits and runs back to where the charge began, at most once per pershoottime.
class Monster6 : public LandEnemy {
public:
    float attackmovespeed = 8.f;
    float attackposz = 0.f;
    // Game time the last charge ended; 0 = never.
    float lastattacktime = 0.f;
    eng::Ref<eng::GameObject> body;
    bool isentered = false;
    eng::Ref<eng::GameObject> entereffect;
    eng::Ref<eng::GameObject> dasheffect;
    eng::Ref<eng::GameObject> yidongeffect;
    eng::Ref<eng::Transform> enemymesh;
    bool isatting = false;
    eng::AssetRef<eng::AudioClip> walkaudio;
    eng::AssetRef<eng::AudioClip> jumpaudio;

    void doselfattack() override;
    void ToAttack() override;
    bool selfinit() override;
    bool autoattack() override;
    void autoMove() override;

    // The charge cool-down gate; with isattack a new charge starts (its start z is recorded).
    bool setattackpos(bool isattack);
};
