#pragma once
#include "game/enemies/Boss0_0.h"
#include "game/enemies/Boss0_1.h"
#include "game/enemies/BossHp.h"
#include "game/enemies/GroundBoss.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <string>

// The test level in play (chapter `chapter`, tank `role`) with the shipped boss templates at hand, the HUD's
// gauge, and the companions the entrances put on standby. Bosses come from the world pool as a room would place
// them; their animators run their shipped controllers.
class BossFixture : public EnemyFixture {
protected:
    static constexpr int kBossChapter = 4;

    void SetUp() override;

    // A pooled copy of the boss template `tpl` (e.g. "Enemys/Bosses/Boss0_0") dz ahead of the tank, shown.
    eng::GameObject* SpawnBoss(const std::string& tpl, float dz);
    Boss0_0* SpawnLogger(float dz = 20.f);
    // The robot tank as a room places it: shown and counted by the placer.
    Boss0_1* SpawnRobot(float dz = 14.f);

    // Runs until the boss reports its arrival (hits accepted), at most `seconds`.
    bool RunUntilHittable(const GroundBoss* boss, float seconds = 15.f);
    // Hits the boss the way a shot does, through the damage operation.
    static void Hit(Biont* b, int attack);

    BossHp* gauge() const;
    // Sprite paths the gauge shows: its top and bottom bar.
    std::string TopSprite() const;
    std::string BottomSprite() const;
    // The stage the logger character plays now.
    static std::string VostrelState(const eng::Ref<eng::Animator>& a);
};
