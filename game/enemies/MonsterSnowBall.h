#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/LandEnemy.h"

// A rolling ball: it ignores the enemy state machine, rolls straight at the tank along its facing and bursts on
// it. Only the current ball (Data.curSnowBall) plays the rolling sound and the camera shake.
class MonsterSnowBall : public LandEnemy {
public:
    int baseDamage = 0;
    int addDamage = 0;
    int curDamage = 0;
    // Always -1: it rolls along its facing.
    int direction = -1;
    eng::AssetRef<eng::AudioClip> moveAudio;
    // Seconds left of the rolling sound.
    float moveAudioTime = 0.f;
    eng::Ref<eng::GameObject> shakeCamera;

    bool selfinit() override;
    void setDead() override;
    // Every state request is ignored.
    void SetState(StateEnum state) override;
    void Update() override;

    // Animation event: the camera-shake object comes on for the current ball.
    void playShake();

private:
    // The ball has rolled past the tank and out of the view: it can no longer reach it.
    bool HasMissed() const;
};
