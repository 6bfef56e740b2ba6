#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/enemies/LandEnemy.h"

// A wave's flag bearer (the captain) or one of its escort. The escort is invincible and marches only while its
// captain marches; once the captain is gone it fights on its own. Hits only flash it red.
class MonsterFlag : public LandEnemy {
public:
    bool isMainFlgMonster = false;
    // Escort only: the captain of its wave, looked up at each start.
    eng::Ref<Enemy> Captain;
    // The captain's call, played once a life.
    eng::AssetRef<eng::AudioClip> haichongsing;
    bool isSinged = false;
    // The march loop.
    eng::AssetRef<eng::AudioClip> walkaudio;

    bool selfinit() override;
    void bodyhurtshow(HurtType hurtType, eng::Vector3 force, float debuffTm) override;
    void Update() override;

private:
    void UpdateMarchSound();
};
