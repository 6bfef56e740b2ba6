#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Enemy;

// Receives the animation events of an enemy's model (on the animator's object, a child of the enemy) and acts on
// the Enemy of its parent: the melee hit, the throw, the end of an entry show and the footsteps.
class nomalAttackEve : public eng::Behaviour {
public:
    eng::AssetRef<eng::AudioClip> AttackAudioClip;
    eng::AssetRef<eng::AudioClip> WalkAudioClip;
    // Thrown by throwattack, spawned at bulletpos.
    eng::PrefabRef bullet;
    eng::Ref<eng::Transform> bulletpos;

    // The shared first step: the attack sound and the wave effect; returns the enemy (or null).
    Enemy* docom();
    void attack();
    void throwattack();
    void Enterscene();
    void walkaudio();

private:
    Enemy* Owner();
};
