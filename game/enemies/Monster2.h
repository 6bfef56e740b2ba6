#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/LandEnemy.h"

#include <vector>

// The bomber: walks up to the tank and blows itself up at the end of its Attack clip; touching the tank hurts it
// at once and kills the bomber; killed, it shows a countdown after its death effects and then explodes.
class Monster2 : public LandEnemy {
public:
    // Countdown digits, shown from the last one down to element 0.
    std::vector<eng::Ref<eng::GameObject>> counts;
    int len = 0;
    eng::PrefabRef bomeffect;
    // Blast reach along z.
    float bomdistance = 3.f;
    eng::AssetRef<eng::AudioClip> daojishiAC;
    eng::AssetRef<eng::AudioClip> bomAC;
    eng::AssetRef<eng::AudioClip> dyingaudio;
    bool issetcounts = false;
    bool smiled = false;

    void OnTriggerEnter(eng::Collider& other) override;

    void doselfattack() override;
    eng::Routine StartDead() override;
    bool selfinit() override;
    bool autoattack() override { return false; }
    void autoMove() override;

    void counttime();
    void BomSelf();
    void tohurt();

private:
    void Hurt(Biont& target);
};
