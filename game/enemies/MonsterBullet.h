#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Biont.h"
#include "game/core/HurtType.h"

// The aimed shot of the sky monsters. At launch it turns once towards the companion plane (the tank while the two
// are merged or there is no plane) and then flies straight; only the player's layer stops it, so it passes
// through scenery and other enemies.
class MonsterBullet : public eng::Behaviour {
public:
    float attackspeed = 18.f;
    int attackhurtval = 10;
    int attacksadd = 2;
    HurtType attacktype = HurtType::Red;
    // Seconds of flight before a shot that met nothing goes back to the pool.
    float lifeTime = 4.f;

    // Run time: the target chosen at launch, the launch direction towards it and the launch pitch in degrees.
    eng::Ref<Biont> obj;
    eng::Vector3 targetDir;
    float curang = 0.f;

    void OnEnable() override;
    void Update() override;

    // The damage of one hit at the current enemy level.
    int GetHurt() const;

protected:
    virtual void PlayLaunchSound() {}
    // Runs at the point of impact, before the hit is dealt.
    virtual void ShowImpact(const eng::Vector3&) {}

private:
    void Aim();
    float flown_ = 0.f;
};
