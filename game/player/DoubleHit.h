#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

class SpriteNumber;

// The HUD's kill-combo number: climbs towards the chapter manager's combo count one step at a time, pops each
// new number, and hides once the combo has ended and the shown number has caught up.
class DoubleHit : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> HitTF;
    eng::Ref<SpriteNumber> hitNum;
    eng::Ref<eng::Transform> particle_back;
    eng::Ref<eng::Transform> particle_top;
    int hitnums = 0;
    int maxhitnum = 0;
    int curhitnum = 0;
    bool beShowHit = false;
    eng::TweenHandle scaletween;
    bool add = false;
    bool beShowBack = false;
    bool beShowTop = false;
    // What the last step popped: the whole number, or only its second digit.
    bool lastPopWhole = true;

    void OnEnable() override;
    void Update() override;

    void showDoubleHit();
    void hitAni();
    void showParticleBack();
    void showParticleTop();
};
