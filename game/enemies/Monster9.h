#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/SkyEnemy.h"

#include <vector>

// The sky twin of the burrowing charger: it comes in hidden and invincible, appears with its entry once its
// target is in reach while its body is off screen, and becomes hittable with its first attack.
class Monster9 : public SkyEnemy {
public:
    std::vector<eng::Ref<eng::Transform>> enemymesh;
    bool isentered = false;
    eng::Ref<eng::Transform> body;
    eng::AssetRef<eng::AudioClip> enteraudio;

    void ToAttack() override;
    bool selfinit() override;
};
