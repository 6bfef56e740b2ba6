/*
 * Steps a simulated level frame by frame and checks the hero's weapons by their visible effects:
 * shots taken from the bullet pool, targets chosen by missiles, and flags on the player and the
 * UI. The emitter tests build a hidden PlayerFire, set its fields, then show it, because its
 * timing counts from the moment it is shown. Pure choices, the bullet kind and the missile target,
 * are called directly with tables of inputs. The skill tests activate the skill object that hangs
 * on the tank and let time run until it has finished.
 */
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"
#include "game/player/PlayerFire.h"
#include "game/player/PlayerShield.h"
#include "game/player/T3Missile.h"
#include "game/player/T3MissileCreat.h"
#include "game/player/TankSkill.h"
#include "game/ui/UiMgr.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/PoolWatch.h"

#include <cmath>

using namespace eng;

class WeaponTest : public LevelFixture {
protected:
    // Both the emitter's prefab and the pool that ShotTimes() watches; the two must match or no
    // shot is counted.
    static constexpr const char* kBullet = "Bullets/PlayerBullet0";
    void SetUp() override { StartPlayWithoutTargets(); }
    // An emitter of the hero's bullet on an inactive object, shown by the caller.
    PlayerFire* Emitter() {
        GameObject* go = w.Create("gun");
        go->SetActive(false);
        go->transform().SetPosition(Vector3(0.f, 40.f, 5.f));
        auto* f = go->AddComponent<PlayerFire>();
        f->Bullets.push_back({PrefabRef(kBullet), nullptr, 1.f, false, 0.f, PlayerFire::TiltType::Normal});
        return f;
    }
    // Seconds from the first frame shown to each shot, over `seconds`.
    std::vector<float> ShotTimes(PlayerFire* f, float seconds) {
        std::vector<float> at;
        const int frames = static_cast<int>(std::lround(seconds / w.step()));
        // Made before the object is shown, so a shot in the very first frame counts. Two shots in
        // one frame give two equal times.
        PoolWatch bullets(*data->objectPool, kBullet);
        f->gameObject().SetActive(true);
        for (int i = 1; i <= frames; ++i) {
            w.Step();
            for (int n = bullets.Look(); n > 0; --n)
                at.push_back(i * w.step());
        }
        return at;
    }
};

TEST_F(WeaponTest, TheEmitterFiresAfterItsDelayAtItsIntervalAndInBursts) {
    PlayerFire* f = Emitter();
    f->delayTm = 0.3f;
    f->CurFireCD = 0.25f;
    auto at = ShotTimes(f, 1.f);
    ASSERT_GE(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.3f, 0.02f);
    EXPECT_NEAR(at[1], 0.55f, 0.04f);
    EXPECT_NEAR(at[2], 0.8f, 0.05f);
    // Hiding it stops at once; showing it again restarts from the delay.
    f->gameObject().SetActive(false);
    // The watch inside ShotTimes() ended with that call, so the hidden frames need their own.
    PoolWatch bullets(*data->objectPool, kBullet);
    for (int i = 0; i < 30; ++i) {
        w.Step();
        EXPECT_EQ(bullets.Look(), 0) << "frame " << i;
    }
    // 0.35 s covers the 0.3 s delay but not the next shot at 0.55 s, hence exactly one.
    at = ShotTimes(f, 0.35f);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 0.3f, 0.02f);

    f->gameObject().SetActive(false);
    f->delayTm = 0.f;
    f->CurFireCD = 0.1f;
    f->IsSecondShootType = true;
    f->SecondShootNum = 3;
    f->SecondShootIntervalTm = 1.f;
    at = ShotTimes(f, 1.5f);
    // With no delay, shots come near 0, 0.1 and 0.2 s; the burst of three is then over and the
    // fourth waits 1 s, to about 1.2 s, inside the 1.5 s window.
    ASSERT_GE(at.size(), 4u);
    EXPECT_NEAR(at[1] - at[0], 0.1f, 0.02f);
    EXPECT_NEAR(at[2] - at[1], 0.1f, 0.02f);
    EXPECT_NEAR(at[3] - at[2], 1.0f, 0.04f);
}

TEST_F(WeaponTest, TheBulletKindIsChosenByWeight) {
    PlayerFire* f = Emitter();
    f->Bullets.resize(2);
    f->Bullets[0].creatMutiple = 0.7f;
    f->Bullets[1].creatMutiple = 0.2f;
    struct Case {
        float r;
        int kind;
    };
    // The weights add up: kind 0 holds up to and including 0.7, kind 1 up to 0.9. A roll above the
    // sum, such as 0.95, falls back to kind 0.
    for (const Case& c : {Case{0.f, 0}, Case{0.7f, 0}, Case{0.71f, 1}, Case{0.9f, 1}, Case{0.95f, 0}, Case{1.f, 0}})
        EXPECT_EQ(f->ChooseKind(c.r), c.kind) << c.r;
}

TEST_F(WeaponTest, FourMissilesShareTheEnemiesInView) {
    struct Case {
        int enemies;
        std::array<int, 4> pick;
    };
    // -1 means no target. Two enemies get two missiles each, with three the last gets the spare
    // one, and beyond four only the first four are used.
    for (const Case& c : {Case{0, {-1, -1, -1, -1}}, Case{1, {0, 0, 0, 0}}, Case{2, {0, 0, 1, 1}},
                          Case{3, {0, 1, 2, 2}}, Case{4, {0, 1, 2, 3}}, Case{6, {0, 1, 2, 3}}})
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(T3MissileCreat::TargetIndex(m, c.enemies), c.pick[m]) << c.enemies << " enemies, missile " << m;
}

// Tank 3's skill: the missile volley. Two enemies in view, one far outside it.
TEST_F(WeaponTest, TheVolleyClimbsWaitsTurnsToItsTargetsAndExplodes) {
    Player* p = tank();
    p->transform().SetPosition(Vector3(0.f, p->transform().position().y, 10.f));
    w.RunFor(0.2f);
    Enemy* a = AddTarget("a", 14.f, 100000);
    Enemy* b = AddTarget("b", 24.f, 100000);
    Enemy* far = AddTarget("far", 300.f, 100000);
    GameObject* go = GameObject::Instantiate("Players/Tank3");
    ASSERT_NE(go, nullptr);
    w.Step();
    // The old tank goes after the new one has started, so Player::self must end up on the new tank
    // and not be cleared by the old one's end.
    Object::Destroy(&p->gameObject());
    w.Step();
    Player* t3 = Player::self;
    ASSERT_EQ(t3, go->GetComponent<Player>());
    t3->transform().SetPosition(Vector3(0.f, 1.f, 10.f));
    GameObject* skill = &t3->MySkill[0].SkillTF->gameObject();
    ASSERT_NE(skill->GetComponent<T3MissileCreat>(), nullptr);
    skill->SetActive(true);
    auto* volley = skill->GetComponent<T3MissileCreat>();
    ASSERT_TRUE(w.RunUntil([&] { return volley->isAlreadSetTarget; }, 60));
    ASSERT_EQ(volley->CreatBullet.size(), 4u);
    w.RunFor(volley->skyWaitTm + 0.05f);
    std::vector<float> targets;
    for (auto& m : volley->CreatBullet)
        targets.push_back(m->GetComponent<T3Missile>()->TargetPos.z);
    // Two enemies in view give the picks 0, 0, 1, 1, so the missiles aim at z 14, 14, 24 and 24.
    EXPECT_FLOAT_EQ(targets[0], 14.f);
    EXPECT_FLOAT_EQ(targets[1], 14.f);
    EXPECT_FLOAT_EQ(targets[2], 24.f);
    EXPECT_FLOAT_EQ(targets[3], 24.f);
    ASSERT_TRUE(w.RunUntil([&] { return a->curHp < 100000 && b->curHp < 100000; }, 300));
    EXPECT_EQ(far->curHp, 100000);
}

// A skill object whose HP-bar pause outlasts it must not leave every bar hidden.
TEST_F(WeaponTest, ASkillObjectBlocksControlWhileItLivesAndAlwaysBringsTheHpBarsBack) {
    Player* p = tank();
    GameObject* skill = &p->MySkill[0].SkillTF->gameObject();
    auto* ts = skill->GetComponent<TankSkill>();
    struct Case {
        float life, barsHidden;
    };
    // The bars' pause ends before the object, would outlast it, or ends together with it.
    for (const Case& c : {Case{1.5f, 0.8f}, Case{0.5f, 2.f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.life << " / " << c.barsHidden);
        ts->SkillContinueTm = c.life;
        ts->CameraHideTm = c.barsHidden;
        skill->SetActive(true);
        // No frame has run yet: the flags must be set by the activation itself.
        EXPECT_TRUE(p->IsDisControl);
        EXPECT_TRUE(p->isInSkill);
        EXPECT_TRUE(UiMgr::self->isNonShowHpTF);
        // In the second case only 0.6 s of the 2 s pause have passed, so the bars can be back only
        // because the object ended.
        w.RunFor(c.life + 0.1f);
        EXPECT_FALSE(skill->activeSelf());
        EXPECT_FALSE(p->IsDisControl);
        EXPECT_FALSE(p->isInSkill);
        EXPECT_FALSE(UiMgr::self->isNonShowHpTF);
    }
}

TEST_F(WeaponTest, TheShieldHolderPlacesTheShieldEffect) {
    GameObject* holder = w.Create("shield");
    auto* shield = holder->AddComponent<PlayerShield>();
    shield->SetShieldPosition(Vector3(1.f, 2.f, 3.f)); // no effect yet: nothing to place, nothing breaks
    GameObject* fx = w.Create("fx", &holder->transform());
    shield->shieldTF = &fx->transform();
    shield->SetShieldPosition(tank()->shieldPos);
    EXPECT_EQ(fx->transform().localPosition(), tank()->shieldPos);
}
