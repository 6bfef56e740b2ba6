#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "game/enemies/MonsterBullet.h"

// Monster8's shot: a launch sound, and an explosion with its sound where it hits.
class Monster8Bullet : public MonsterBullet {
public:
    eng::AssetRef<eng::AudioClip> flyAC;
    eng::PrefabRef bom;
    eng::AssetRef<eng::AudioClip> bomAC;

protected:
    void PlayLaunchSound() override;
    void ShowImpact(const eng::Vector3& pos) override;
};
