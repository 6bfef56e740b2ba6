#include "engine/content/Prefab.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/core/Pool.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/MovePathControl.h"
#include "game/enemies/ObjectBase.h"
#include "game/modes/FlyShoot.h"
#include "game/modes/FlyShootBullet.h"
#include "game/modes/FlySkillObj.h"
#include "tests/game/modes/FlyFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

// The weighted pick, over many draws: each type takes its weight's share, and what the weights leave falls to 0.
struct PickCase {
    const char* name;
    std::vector<float> weights;
    std::vector<float> shares;
};

class FlyGunPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(FlyGunPickTest, EachTypeTakesItsShareAndTheRestFallsToTheFirst) {
    const PickCase& c = GetParam();
    Random::InitState(7);
    FlyShoot gun;
    for (float wgt : c.weights) {
        FlyShoot::BulletType t;
        t.creatMutiple = wgt;
        gun.Bullets.push_back(t);
    }
    std::vector<int> counts(c.weights.size(), 0);
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const int k = gun.getBulletType();
        ASSERT_GE(k, 0);
        ASSERT_LT(k, static_cast<int>(counts.size()));
        ++counts[static_cast<size_t>(k)];
    }
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(counts[i] / static_cast<float>(draws), c.shares[i], 0.03f) << c.name << " type " << i;
}

INSTANTIATE_TEST_SUITE_P(Weights, FlyGunPickTest,
                         ::testing::Values(PickCase{"single", {0.3f}, {1.f}},
                                           PickCase{"underOne", {0.2f, 0.3f}, {0.7f, 0.3f}},
                                           PickCase{"full", {0.25f, 0.75f}, {0.25f, 0.75f}},
                                           PickCase{"overOne", {0.6f, 0.6f, 0.5f}, {0.6f, 0.4f, 0.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

class FlyWeaponTest : public FlyQuietTest {
protected:
    // A fly enemy hovering at an offset from the plane, on the live sky list.
    ObjectBase* Enemy(const Vector3& offset) {
        GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Fly/FlyEnemy0"),
                                                    FollowC::self->transform().position() + offset);
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        AddMovePath hover;
        hover.movePath = PrefabRef("Paths/FlyPath_Hover");
        go->GetComponent<MovePathControl>()->SetInit({hover});
        return go->GetComponent<ObjectBase>();
    }
    std::vector<FlySkillObj*> Crafts() const {
        std::vector<FlySkillObj*> out;
        for (GameObject* g : Engine::Current()->AllObjects())
            if (FlySkillObj* c = g->activeInHierarchy() ? g->GetComponent<FlySkillObj>() : nullptr) out.push_back(c);
        return out;
    }
};

// The gun's rhythm: after its first delay a volley every CurFireCD; in burst mode SecondShootNum volleys, then a
// pause of SecondShootIntervalTm before the next burst.
struct RhythmCase {
    const char* name;
    bool burst;
    int perBurst;
    float pause;
};

class FlyGunRhythmTest : public FlyLevelTest, public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(FlyGunRhythmTest, VolleysComeAtTheirCooldownAndBurstsPauseBetween) {
    const RhythmCase& c = GetParam();
    GameObject* go = w.Create("TestGun");
    go->SetActive(false);
    FlyShoot* gun = go->AddComponent<FlyShoot>();
    gun->delayTm = 0.3f;
    gun->CurFireCD = 0.1f;
    gun->IsSecondShootType = c.burst;
    gun->SecondShootNum = c.perBurst;
    gun->SecondShootIntervalTm = c.pause;
    go->SetActive(true);
    std::vector<float> at;
    float t = 0.f;
    int last = 0;
    for (int i = 0; i < 180; ++i) {
        w.Step();
        t += 1.f / 60.f;
        if (gun->volleys > last) at.push_back(t);
        last = gun->volleys;
    }
    ASSERT_GE(at.size(), 4u);
    EXPECT_NEAR(at[0], 0.3f, 0.05f) << "the first volley waits its delay";
    for (size_t i = 1; i < at.size(); ++i) {
        const float gap = at[i] - at[i - 1];
        const bool burstStart = c.burst && i % static_cast<size_t>(c.perBurst) == 0;
        if (burstStart)
            EXPECT_NEAR(gap, c.pause, 0.04f) << c.name << " volley " << i << ": the volley clock runs on in the pause";
        else
            EXPECT_NEAR(gap, 0.1f, 0.04f) << c.name << " volley " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rhythms, FlyGunRhythmTest,
                         ::testing::Values(RhythmCase{"steady", false, 0, 0.f}, RhythmCase{"bursts", true, 3, 0.5f},
                                           RhythmCase{"pairs", true, 2, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A spread band wider than the spread tilts every tiltable shot outwards, up for those above the point and down
// for those below; a shot that may not tilt stays level.
TEST_F(FlyWeaponTest, AWideBandTiltsEveryTiltableShotOutwardsAndOthersStayLevel) {
    GameObject* go = w.Create("TestGun");
    go->SetActive(false);
    FlyShoot* gun = go->AddComponent<FlyShoot>();
    FlyShoot::BulletType tilt;
    tilt.BulletObj = PrefabRef("Bullets/FlyShootBullet1");
    tilt.isCanTitle = true;
    tilt.titleAngle = 12.f;
    FlyShoot::BulletType level;
    level.BulletObj = PrefabRef("Bullets/FlyShootBullet0");
    gun->Bullets = {tilt, level};
    gun->bulletCreatRadius = 0.5f;
    gun->bulletCreatTitleHeigh = 0.8f;
    const Vector3 at = FollowC::self->transform().position();
    for (int i = 0; i < 20; ++i) {
        gun->creatBullet(0, at);
        gun->creatBullet(1, at);
    }
    int tilted = 0, flat = 0;
    for (GameObject* g : Engine::Current()->AllObjects()) {
        if (!g->activeInHierarchy() || !g->GetComponent<FlyShootBullet>()) continue;
        const float ex = g->transform().eulerAngles().x;
        const float a = ex > 180.f ? ex - 360.f : ex;
        const float dy = g->transform().position().y - at.y;
        if (g->name().rfind("FlyShootBullet1", 0) == 0) {
            ++tilted;
            EXPECT_NEAR(std::fabs(a), 12.f, 0.1f);
            EXPECT_EQ(a > 0.f, dy > 0.f) << "tilted towards its own side";
        } else {
            ++flat;
            EXPECT_NEAR(a, 0.f, 0.1f);
            EXPECT_NEAR(dy, 0.f, 1e-3f) << "no spread is left for a level shot";
        }
    }
    EXPECT_GE(tilted, 1);
    EXPECT_GE(flat, 1);
}

// A gun bullet hurts only while in view (the view widened by 50): one dropped on an enemy far beyond does nothing.
TEST_F(FlyWeaponTest, AGunBulletHitsOnlyInsideTheWidenedView) {
    ObjectBase* near = Enemy(Vector3(0.f, 0.f, 6.f));
    ObjectBase* far = Enemy(Vector3(0.f, 0.f, 120.f));
    ASSERT_TRUE(near && far);
    const int nearHp = near->curHp, farHp = far->curHp;
    for (ObjectBase* e : {near, far}) {
        // The bullet moves its own x to the plane's depth and flies right from just before the enemy.
        GameObject* b = data->objectPool->SetSpawn(PrefabRef("Bullets/FlyShootBullet0"),
                                                   e->transform().position() - Vector3(0.f, -0.7f, 1.f));
        ASSERT_NE(b, nullptr);
    }
    w.RunFor(0.3f);
    EXPECT_LT(near->curHp, nearHp);
    EXPECT_EQ(far->curHp, farHp);
}

// Everything that can fight in the sky takes the fly gun's bullets: the waves' enemies, the flying boss's sky copy
// and the enemies it throws. One the gun cannot hurt would hold its wave, and the level, for ever.
class FlyGunTargetTest : public FlyQuietTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FlyGunTargetTest, AGunBulletHurtsIt) {
    GameObject* go =
        data->objectPool->SetSpawn(PrefabRef(GetParam()), FollowC::self->transform().position() + Vector3(0, 0, 8));
    ASSERT_NE(go, nullptr) << w.log().Dump();
    ObjectBase* e = go->GetComponent<ObjectBase>();
    ASSERT_NE(e, nullptr);
    if (MovePathControl* m = go->GetComponent<MovePathControl>()) {
        AddMovePath hover;
        hover.movePath = PrefabRef("Paths/FlyPath_Hover");
        m->SetInit({hover});
    }
    if (BossFly* boss = go->GetComponent<BossFly>()) {
        boss->SetBossFlyInSky(true);
        ASSERT_TRUE(w.RunUntil([&] { return !boss->BeInvincible; }, 600)) << "the sky copy flies into view";
    }
    const int hp = e->curHp;
    GameObject* b =
        data->objectPool->SetSpawn(PrefabRef("Bullets/FlyShootBullet0"), e->getbodyCenterV3() - Vector3(0.f, 0.f, 1.f));
    ASSERT_NE(b, nullptr);
    w.RunFor(0.3f);
    EXPECT_LT(e->curHp, hp);
}

INSTANTIATE_TEST_SUITE_P(SkyActors, FlyGunTargetTest,
                         ::testing::Values("Enemys/Fly/FlyEnemy0", "Enemys/Fly/FlyEnemy1", "Enemys/Bosses/BossFly",
                                           "Enemys/Special/SpecialEnemy", "Enemys/Special/EliteEnemy"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(n.rfind('/') + 1);
                         });

// The skill craft: while enough enemies are free they take different targets, the first to home clears the
// plane's invincibility for all, and a craft whose target dies first flies on and goes once out of view.
TEST_F(FlyWeaponTest, SkillCraftTakeDifferentTargetsAndOneLeftWithoutFliesOnAndGoes) {
    std::vector<ObjectBase*> enemies;
    for (int i = 0; i < 4; ++i)
        enemies.push_back(Enemy(Vector3(0.f, -3.f + 2.f * i, 14.f)));
    FollowC* plane = FollowC::self;
    plane->SetFlySkill();
    EXPECT_TRUE(plane->BeInvincible);
    std::vector<FlySkillObj*> crafts = Crafts();
    ASSERT_EQ(crafts.size(), 3u);
    // The first craft homes after its fly-in, its shooting and its own delay; the others after longer delays.
    ASSERT_TRUE(w.RunUntil([&] { return crafts[0]->BeTracker; }, 300));
    EXPECT_FALSE(plane->BeInvincible);
    // Held targets never coincide while free ones remain.
    std::vector<ObjectBase*> seen;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            std::vector<ObjectBase*> held;
            for (FlySkillObj* c : crafts)
                if (ObjectBase* t = c->gameObject().activeSelf() ? c->TrackerBiont.get() : nullptr) held.push_back(t);
            for (size_t a = 0; a < held.size(); ++a)
                for (size_t b = a + 1; b < held.size(); ++b)
                    EXPECT_NE(held[a], held[b]) << "free targets first";
            for (ObjectBase* t : held)
                if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
            return crafts[2]->BeTracker || !crafts[2]->gameObject().activeSelf();
        },
        300));
    EXPECT_GE(seen.size(), 2u);
    // Every craft either explodes on its target or, with its target gone, flies on out of view.
    for (ObjectBase* e : enemies)
        if (e && e->gameObject().activeSelf())
            e->SetReceiveAttack(e->curHp + 1, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    ASSERT_TRUE(w.RunUntil([&] { return Crafts().empty(); }, 600)) << "the craft end themselves";
}

// While the craft shoot they sweep away the free enemies behind them (left of them) at once; those ahead live.
TEST_F(FlyWeaponTest, ShootingCraftSweepAwayTheEnemiesBehindThem) {
    const float left = fly->cameraLimitZ + 0.3f - FollowC::self->transform().position().z;
    ObjectBase* behind = Enemy(Vector3(0.f, 0.f, left));
    ObjectBase* ahead = Enemy(Vector3(0.f, 0.f, 14.f));
    ASSERT_TRUE(behind && ahead);
    FollowC::self->SetFlySkill();
    ASSERT_TRUE(w.RunUntil([&] { return Crafts().size() == 3u && Crafts()[0]->BeStartShootBullet; }, 120));
    w.Step(3);
    EXPECT_FALSE(behind->gameObject().activeSelf());
    EXPECT_TRUE(ahead->gameObject().activeSelf());
}

} // namespace
