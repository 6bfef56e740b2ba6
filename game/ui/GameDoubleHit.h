/*
 * Declares the link between the HUD and its praise pop-up; HitAni is only forward-declared, as
 * just a Ref names it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/HitAniType.h"

class HitAni;

// Holds the HUD's combo praise pop-up.
class GameDoubleHit : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> HitTF;
    eng::Ref<HitAni> hitAni;

    void OnEnable() override;
    void showHitAni(HitAniType aniType);
};
