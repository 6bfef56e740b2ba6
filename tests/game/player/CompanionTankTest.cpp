/*
 * Tests the companion tank in a loaded level, where it follows the hero at a fixed distance, picks
 * and shoots enemies, gathers rage from hits and spends it on a shell. The level fixture places
 * the shipped tank next to the hero and steps twice, so tests begin with it settled in its place.
 * Positions are compared along z, and results are read from the enemies' health, the state enum
 * and the pool of shells. One test calls the reach formula directly, and another builds a bare
 * tank without a level to check how it waits for a hero.
 */
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "game/core/GamePlayers.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"
#include "game/player/FollowT.h"
#include "game/player/FollowTSkill.h"
#include "game/player/FollowTSkillBullet.h"
#include "game/player/Tattack.h"
#include "game/ui/BiontHp.h"
#include "tests/game/player/BehaviourFixture.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace eng;

namespace {

class CompanionTankTest : public LevelFixture {
protected:
    // The test level with the tank playing, its own targets gone, and the shipped companion tank placed beside it.
    void SetUp() override {
        Enter();
        StartPlay();
        for (const char* n : {"Target0", "Target1", "Target2"})
            GameObject::Find(n)->SetActive(false);
        // Switching the targets off does not replace this: the tank must start with no listed
        // enemy, or it would drive or shoot before a test places its own.
        data->curGroundEnemyBionts.clear();
        // Only the companion tank's own shots count here.
        RemoveLevelPlane();
        ASSERT_FALSE(GamePlayers::self->followTs.empty());
        // Created on the hero's own spot, so its later distance from him is the tank's own doing.
        GameObject* go = GameObject::Instantiate(*GamePlayers::self->followTs[0].get(), tank()->transform().position(),
                                                 Quaternion::identity());
        ASSERT_NE(go, nullptr);
        ft = go->GetComponent<FollowT>();
        ASSERT_EQ(FollowT::self, ft);
        w.Step(2);
    }

    Enemy* Target(const std::string& name, float z, int hp) {
        Enemy* e = AddTarget(name, z, hp);
        ListOnce(e);
        return e;
    }

    float Z() const { return ft->transform().position().z; }
    float HeroZ() const { return tank()->transform().position().z; }

    // Counts the shells in flight. The pool maps a template's key to an index into its target
    // list; no entry means that no shell was launched yet, which counts as 0. Copies given back
    // stay in the list but are inactive, so they are left out.
    int FlyingShells() const {
        const Pool* pool = data->objectPool.get();
        auto it = pool->targetDic.find(Pool::TemplateKey(PrefabRef("Bullets/FollowTSkillBullet")));
        if (it == pool->targetDic.end()) return 0;
        int n = 0;
        for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
            if (o && o->activeSelf()) ++n;
        return n;
    }

    // Red hits that fill the gauge exactly.
    void FillRage() {
        // No step runs between the hits, so the skill cannot fire halfway. Each hit also takes a
        // point of health, and a gauge that is already full gets none.
        while (ft->angryvalue < ft->angryvaluefull)
            ft->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    }

    FollowT* ft = nullptr;
};

TEST(CompanionTankReach, NoRootOfANegativeNumberAndNoCastOfNaN) {
    struct Case {
        const char* what;
        float ownY, enemyY, dz;
        bool inReach;
    };
    // Radii 0.7 and 0.5, centres 0.7 and 0.5 above the feet, 7 extra reach: reach trunc(h + 8).
    const Case cases[] = {
        {"level, close", 0.f, 0.f, 3.f, true},
        {"level, at the edge of the reach", 0.f, 0.f, 9.9f, true},
        {"level, just past the reach", 0.f, 0.f, 10.f, false},
        {"a gap of the two radii exactly", 0.f, 1.4f, 2.f, true},
        {"enemy far above: the gap is wider than the two radii", 0.f, 6.f, 1.f, false},
        {"enemy far below", 10.f, 0.f, 0.f, false},
        {"enemy at the same spot but a little too high", 0.f, 1.41f, 0.f, false},
    };
    for (const Case& c : cases) {
        const bool got = FollowT::InReach(Vector3(0.f, 0.7f, 0.f), 0.7f, Vector3(0.f, c.ownY, 0.f),
                                          Vector3(0.f, 0.5f, 0.f), 0.5f, Vector3(0.f, c.enemyY, c.dz), 7.f);
        EXPECT_EQ(got, c.inReach) << c.what;
    }
}

TEST_F(CompanionTankTest, StartsBesideTheHeroAndKeepsItsDistanceWhenHeDrivesOn) {
    EXPECT_NEAR(Z(), HeroZ() + ft->distanceWithHero, 0.2f);
    // Its floating bar shows the allies' colour.
    ASSERT_NE(ft->MyHPTF.get(), nullptr);
    BiontHp* bar = ft->MyHPTF->GetComponent<BiontHp>();
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->HpSprite.size(), 2u);
    EXPECT_EQ(bar->HpIma->sprite.get(), bar->HpSprite[2].get());
    EXPECT_NEAR(ft->transform().position().x, tank()->transform().position().x, 1e-4f);
    // It stands on the level's ground (its top is at y = 0).
    EXPECT_NEAR(ft->transform().position().y, 0.f, 1e-3f);
    const float hero0 = HeroZ();
    // The drive order is given again before every step, as a held control would do.
    for (int i = 0; i < 90; ++i) {
        tank()->SetControlMove(true, true);
        w.Step();
    }
    ASSERT_GT(HeroZ(), hero0 + 3.f);
    ASSERT_TRUE(w.RunUntil([&] { return std::fabs(Z() - (HeroZ() + ft->distanceWithHero)) <= 0.2f; }, 600));
    // Reaching the band is not yet standing: the tank changes to Stand a little after it has
    // stopped.
    w.Step(3);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Stand);
    EXPECT_NEAR(Z(), HeroZ() + ft->distanceWithHero, 0.2f);
    // Far ahead of the hero it turns back, ignoring what it meets, until it is beside him again.
    ft->transform().SetPosition(ft->transform().position() + Vector3(0.f, 0.f, 12.f));
    // Two units ahead is well within reach, so a tank that did not ignore enemies on its way back
    // would stop and shoot here.
    Target("Ahead", Z() + 2.f, 500);
    w.Step();
    EXPECT_TRUE(ft->isneedtolockscene);
    ASSERT_TRUE(w.RunUntil([&] { return !ft->isneedtolockscene; }, 600));
    // The lock ends inside the 0.2 band; the further 0.3 allows for the distance covered in a
    // step.
    EXPECT_LE(Z(), HeroZ() + ft->distanceWithHero + 0.2f + 0.3f);
}

// Three enemies stand at growing distances, and the untouched health of the outer two shows that
// the shots go to the nearest one.
TEST_F(CompanionTankTest, ShootsTheNearestEnemyInReachNoFasterThanItsInterval) {
    Enemy* near = Target("Near", Z() + 5.f, 5000);
    Enemy* far = Target("Far", Z() + 11.f, 5000);
    Enemy* beyond = Target("Beyond", Z() + ft->foundmonsterdis, 5000);
    w.RunFor(4.f);
    EXPECT_EQ(ft->enemytar.get(), near);
    // Each shot takes hurtval, so lost health divided by it gives the number of shots; the
    // remainder of 0 below shows that nothing else did damage.
    const int shots = (5000 - near->curHp) / ft->hurtval;
    EXPECT_EQ((5000 - near->curHp) % ft->hurtval, 0);
    EXPECT_GE(shots, 4);
    // The extra 1 is for a shot at the very start: an interval of 1 second would allow 4 + 1 = 5
    // in four seconds.
    EXPECT_LE(shots, static_cast<int>(4.f / ft->pershoottime) + 1);
    EXPECT_EQ(far->curHp, 5000);
    EXPECT_EQ(beyond->curHp, 5000);
    // The animation is sped up to fit the interval: 0.5 seconds would give a speed of 2.
    EXPECT_NEAR(ft->myAnimator->speed, 1.f / ft->pershoottime, 1e-4f);
    // The model's attack event hits the same target by the same amount.
    Tattack* event = ft->GetComponentInChildren<Tattack>();
    ASSERT_NE(event, nullptr);
    const int hp = near->curHp;
    // Called by name, the way an animation event reaches it. No step runs before the health is
    // read again, so the loss is this shot's alone.
    ASSERT_TRUE(event->CallMethod("ShootEnemy"));
    EXPECT_EQ(near->curHp, hp - ft->hurtval);
}

TEST_F(CompanionTankTest, DrivesToAnEnemyOutOfReachThenShootsIt) {
    // Twelve units is past the reach of about 9 but still near enough to be noticed, so the tank
    // has to close the gap first.
    Enemy* e = Target("Out", Z() + 12.f, 5000);
    w.Step();
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Move);
    const float z0 = Z();
    ASSERT_TRUE(w.RunUntil([&] { return ft->curStateType == FollowT::StateEnum::Attack; }, 300));
    EXPECT_GT(Z(), z0 + 2.f);
    w.RunFor(1.f);
    EXPECT_LT(e->curHp, 5000);
}

TEST_F(CompanionTankTest, AFullGaugeWaitsForAnEnemyThenFiresTheShell) {
    FillRage();
    w.Step();
    EXPECT_EQ(ft->angryvalue, ft->angryvaluefull);
    EXPECT_EQ(FlyingShells(), 0);
    Target("Foe", Z() + 5.f, 5000);
    // One step does it all: the gauge is emptied, the state becomes Skill, the shell is launched
    // and the skill is disarmed until that shell ends.
    w.Step();
    EXPECT_EQ(ft->angryvalue, 0);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Skill);
    EXPECT_EQ(FlyingShells(), 1);
    EXPECT_FALSE(ft->isskillalready);
    ASSERT_TRUE(w.RunUntil([&] { return ft->curStateType != FollowT::StateEnum::Skill; }, 300));
}

TEST_F(CompanionTankTest, TheSkillFiresAgainOnceItsShellHasEnded) {
    // The health is high enough for the foe to outlive both shells, since a full gauge without an
    // enemy would just wait.
    Target("Foe", Z() + 5.f, 100000);
    FillRage();
    w.Step();
    ASSERT_EQ(FlyingShells(), 1);
    // A gauge that fills while the shell still flies only plays the animation.
    ASSERT_TRUE(w.RunUntil([&] { return ft->curStateType != FollowT::StateEnum::Skill; }, 300));
    ASSERT_EQ(FlyingShells(), 1);
    // The first launch emptied the gauge, so it can be filled again while the skill is still
    // disarmed.
    FillRage();
    w.Step();
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Skill);
    EXPECT_EQ(FlyingShells(), 1);
    // The shell lands or times out; the skill is armed again and a full gauge launches a new one.
    ASSERT_TRUE(w.RunUntil([&] { return FlyingShells() == 0; }, 400));
    EXPECT_TRUE(ft->isskillalready);
    FillRage();
    w.Step();
    EXPECT_EQ(FlyingShells(), 1);
}

TEST_F(CompanionTankTest, HitsHurtFillTheRageAndAKillEndsTheTank) {
    Target("Foe", Z() + 5.f, 100000);
    ASSERT_TRUE(w.RunUntil([&] { return ft->curStateType == FollowT::StateEnum::Attack; }, 120));
    const int hp = ft->curHp;
    // HardHurt is the kind that interrupts: it sets the state to Hurt within the call, takes 30
    // health and adds one angryadd of rage.
    ft->SetReceiveAttack(30, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Hurt);
    EXPECT_EQ(ft->curHp, hp - 30);
    EXPECT_EQ(ft->angryvalue, ft->angryadd);
    // An enemy in reach does not pull it out of Hurt; the clip's end does.
    w.Step(3);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Hurt);
    ASSERT_TRUE(w.RunUntil([&] { return ft->curStateType != FollowT::StateEnum::Hurt; }, 120));
    // A red hit flashes the body for 0.3 s.
    ASSERT_FALSE(ft->followbody.empty());
    Renderer* body = ft->followbody[0]->GetComponent<Renderer>();
    ASSERT_NE(body, nullptr);
    ft->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    // The flash takes the green out of the tint and sets alpha to 0.25 at once; 0.35 seconds later
    // the stored colour must be back.
    EXPECT_FLOAT_EQ(body->material().GetColor("_TintColor").g, 0.f);
    EXPECT_FLOAT_EQ(body->material().GetColor("_TintColor").a, 0.25f);
    w.RunFor(0.35f);
    EXPECT_FLOAT_EQ(body->material().GetColor("_TintColor").g, ft->oldcol.g);
    const int rage = ft->angryvalue;
    // Damage equal to the remaining health is enough to kill.
    ft->SetReceiveAttack(ft->curHp, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    EXPECT_TRUE(ft->isDead);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Dead);
    // A killing hit still fills the rage.
    EXPECT_EQ(ft->angryvalue, rage + ft->angryadd);
    // A hard hit on a dead tank must not pull it out of Dead and into Hurt, or its end would not
    // play out.
    ft->SetReceiveAttack(50, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Dead);
    // The tank clears the shared pointer when it ends. Its object is switched off and not
    // destroyed, so ft can still be read on the next line.
    ASSERT_TRUE(w.RunUntil([] { return FollowT::self == nullptr; }, 200));
    EXPECT_FALSE(ft->gameObject().activeSelf());
}

} // namespace

namespace {

class CompanionTankAloneTest : public BehaviourFixture {};

// Without a level there is no hero at first. The tank stays disarmed, and in the first step with a
// hero it is armed and moved from z = 30 to his position plus its distance, at his height of 2.
TEST_F(CompanionTankAloneTest, ATankPlacedBeforeTheHeroWaitsForHimThenTakesItsPlace) {
    GameObject* go = w.Create("FollowT");
    go->transform().SetPosition(Vector3(0.f, 0.f, 30.f));
    go->AddComponent<CapsuleCollider>()->center = Vector3(0.f, 0.7f, 0.f);
    FollowT* ft = go->AddComponent<FollowT>();
    w.Step(3);
    EXPECT_FALSE(ft->iscanshoot);
    EXPECT_FALSE(ft->isskillalready);
    GameObject* h = w.Create("Hero");
    h->transform().SetPosition(Vector3(1.f, 2.f, 10.f));
    Player* hero = h->AddComponent<Player>();
    // The hero serves as a position here; disabled, he does not run his own updates in a world
    // that has no level.
    hero->SetEnabled(false);
    Player::self = hero;
    w.Step();
    EXPECT_TRUE(ft->iscanshoot);
    EXPECT_TRUE(ft->isskillalready);
    EXPECT_NEAR(ft->transform().position().z, 10.f + ft->distanceWithHero, 0.2f);
    EXPECT_NEAR(ft->transform().position().y, 2.f, 1e-4f);
    // The pointer is static and outlives this test's world, so leaving it set would hand a
    // dangling hero to the next test.
    Player::self = nullptr;
}

} // namespace

namespace {

// With one enemy 5 units ahead and one 5 behind, the distances tie and the order in the enemy list
// decides.
TEST_F(CompanionTankTest, OfTwoEnemiesAtTheSameDistanceTheEarlierListedIsShot) {
    Enemy* first = Target("First", Z() + 5.f, 5000);
    Enemy* second = Target("Second", Z() - 5.f, 5000);
    ASSERT_TRUE(w.RunUntil([&] { return ft->enemytar.get() != nullptr; }, 120));
    EXPECT_EQ(ft->enemytar.get(), first);
    w.RunFor(1.f);
    EXPECT_LT(first->curHp, 5000);
    EXPECT_EQ(second->curHp, 5000);
}

// Differs from an enemy in reach, which leaves the tank in Hurt until the clip ends: here the next
// step already drives it on.
TEST_F(CompanionTankTest, AnEnemyOutOfReachPullsAHurtTankIntoMoveAtOnce) {
    Target("Far", Z() + 12.f, 5000);
    w.Step();
    ft->SetReceiveAttack(5, Vector3::zero(), false, HurtType::HardHurt, 0.f, HurtEffectType::Normal);
    ASSERT_EQ(ft->curStateType, FollowT::StateEnum::Hurt);
    w.Step();
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Move);
}

} // namespace

namespace {

// An offset of 0.15 lies inside the 0.2 band, so the tank must not move at all. The first frame
// keeps Move and the second changes to Stand, which avoids flicker at the edge of the band.
TEST_F(CompanionTankTest, InsideItsBandItStaysStillAndStandsInItsSecondFrameThere) {
    Vector3 p = ft->transform().position();
    p.z = HeroZ() + ft->distanceWithHero + 0.15f;
    ft->transform().SetPosition(p);
    ft->SetState(FollowT::StateEnum::Move);
    w.Step();
    EXPECT_FLOAT_EQ(Z(), p.z);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Move);
    w.Step();
    EXPECT_FLOAT_EQ(Z(), p.z);
    EXPECT_EQ(ft->curStateType, FollowT::StateEnum::Stand);
}

} // namespace
