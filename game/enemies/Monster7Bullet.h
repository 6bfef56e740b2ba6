#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "game/enemies/MonsterBullet.h"

// Monster7's shot: a launch sound, no impact effect.
class Monster7Bullet : public MonsterBullet {
public:
    eng::AssetRef<eng::AudioClip> flyAC;

protected:
    void PlayLaunchSound() override;
};
