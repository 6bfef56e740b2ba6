#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/enemies/LandEnemy.h"

// The dasher: its entry show is a dash, invincible, at the point where the tank stood when it came; touching
// the tank on the way hits it once. Either ends the dash with a roar that shakes the camera, and from then on it
// is an ordinary land enemy.
class Monster3 : public LandEnemy {
public:
    float dashspeed = 9.f;
    // Flat damage of the dash hit.
    int dashhurt = 30;
    eng::Vector3 dashpos;
    float speed = 0.f;
    bool isrora = false;
    bool isalreadyroar = false;
    bool isshakeed = false;
    eng::Ref<eng::Transform> roraeffect;
    eng::AssetRef<eng::AudioClip> roraAudio;

    void stopcurAni() override;
    bool selfinit() override;
    void entershowupdate() override;

    // The dash hit: in reach of the living tank, it is hit for dashhurt.
    bool isAttack();
    // It has reached dashpos on the side it faces.
    bool isCometoTar() const;
    void doRoar();
    // A tween of the dash straight to dashpos, for templates whose animation asks for it.
    void doDash();
};
