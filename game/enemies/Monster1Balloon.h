#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/SkyEnemy.h"

class Monster1;

// What the two balloons that carry a Monster1 share. A balloon is a sky enemy of its own (own HP and bar) that
// never attacks and takes no hurt reaction; popped, it takes itself off the counts without coins or combo, lets
// the monster fall, and once the landing jump has played enables the Monster1 on the same object and disables
// itself.
class Monster1Balloon : public SkyEnemy {
public:
    float skyidleheigh = 4.f;
    float falldownSpeed = 6.f;
    eng::Ref<eng::Transform> ball;
    eng::Ref<eng::Transform> ballbom;
    float m_curheigh = 0.f;
    // Current vertical speed, downwards.
    float speed = 0.f;
    bool isonland = false;
    eng::AssetRef<eng::AudioClip> qiqiuBOMaudioClip;

    void stopcurAni() override;
    void bodyhurtshow(HurtType, eng::Vector3, float) override {}
    bool doselfdead() override;
    // The per-frame step: no attack, no debuff or animation checks, only the flight.
    void Update() override;

    void keepcurheigh();
    void setNotwudi() { BeInvincible = false; }
    void setidleinsky();
    void onland();
    void changerole();
    Monster1* GetMonster() const;

protected:
    // The shared start: animator flags, invincibility, the ball shown.
    void StartFlight();
    // Falls by speed, lands at the tank's height and hands over once the landing jump has played.
    void FallAndLand();
    // Only the descending balloon is removed once the plane has passed it.
    virtual bool RemovedWhenPassed() const { return false; }
    virtual void OnPopped() {}
};
