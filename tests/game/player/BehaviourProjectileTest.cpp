/*
 * Checks what attacks do once they are shown: a flame that pulses damage, a harmless bullet, a
 * bullet spawner, a healing skill and a diving gold skill. The fixture publishes a hero through
 * the static Player::self with fixed attack numbers, which makes damage and healing exact. Enemies
 * are probes that store each hit, so a test shows the attack, steps the world and reads the list.
 * The other outcomes are read from active flags, Refs and the number of live burst copies.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Biont.h"
#include "game/player/AssistantSkill.h"
#include "game/player/CombinaGoldSkill.h"
#include "game/player/FireBullet.h"
#include "game/player/NonAttackBullet.h"
#include "game/player/NormalAttack.h"
#include "game/player/Player.h"
#include "tests/game/player/BehaviourFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// An actor that records the hits it is dealt.
class HitProbe : public Biont {
public:
    struct Hit {
        int attack;
        bool crit;
        HurtType type;
        float debuff;
    };
    std::vector<Hit> hits;
    using Biont::SetReceiveAttack;
    // Stores the hit without calling the base class, so a probe can be hit again and again with no
    // other effect. The position and the effect type are dropped.
    void SetReceiveAttack(int attack, Vector3, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType) override {
        hits.push_back({attack, isCrit, hurtType, debuffTm});
    }
    Vector3 getbodyCenterV3() override { return transform().position(); }
};

class BehaviourProjectileTest : public BehaviourFixture {
protected:
    BehaviourProjectileTest() {
        GameObject* h = w.Create("Hero");
        hero = h->AddComponent<Player>();
        // Its numbers are set by hand here; its own frame logic stays off.
        hero->SetEnabled(false);
        Player::self = hero;
        hero->curAttack = 100;
        // With both ends of the damage roll equal there is no randomness: 100 attack at 1 gives
        // 100 each time.
        hero->playerProperty.MinDamagePercent = 1.f;
        hero->playerProperty.MaxDamagePercent = 1.f;
        hero->bodyCenterV3 = Vector3(0.f, 1.f, 0.f);
    }
    // The hero goes away with the world while the static pointer would remain, so it is cleared
    // even when a test stops early.
    ~BehaviourProjectileTest() override { Player::self = nullptr; }

    HitProbe* Enemy(float z) {
        GameObject* go = w.Create("Enemy");
        go->SetLayer(data->enemyLayer);
        go->transform().SetPosition(Vector3(0.f, 1.f, z));
        go->AddComponent<BoxCollider>()->size = Vector3(1.f, 1.f, 1.f);
        return go->AddComponent<HitProbe>();
    }

    // The flame under an owner that plays its attack clip.
    FireBullet* Flame(HitProbe*& owner) {
        GameObject* o = w.Create("Owner");
        owner = o->AddComponent<HitProbe>();
        // The flame burns only while its owner plays this clip; a test puts it out by changing the
        // name.
        owner->curAnimatorStateInfo.name = "Attack";
        GameObject* go = w.Create("Flame", &o->transform());
        go->SetActive(false);
        auto* f = go->AddComponent<FireBullet>();
        f->AttackDistance = 4.f;
        f->FireCd = 0.25f;
        f->CurHurtType = HurtType::Stun;
        f->debuffTm = 1.5f;
        return f;
    }

    Player* hero = nullptr;
};

TEST_F(BehaviourProjectileTest, TheFlameHurtsOnlyInFrontOfTheTankAtItsInterval) {
    struct Case {
        bool right;
        float z;
        bool hit;
    };
    // Facing right, an enemy at 2 is hit and one at -2 is behind; facing left it is the other way
    // round. At 0 the enemy is hit from either facing. At 6 its box starts at 5.5, beyond the
    // reach of 4.
    const Case cases[] = {{true, 2.f, true},   {true, -2.f, false}, {true, 0.f, true}, {false, -2.f, true},
                          {false, 2.f, false}, {false, 0.f, true},  {true, 6.f, false}};
    for (const Case& c : cases) {
        hero->isLookRight = c.right;
        HitProbe* e = Enemy(c.z);
        HitProbe* owner = nullptr;
        FireBullet* f = Flame(owner);
        w.Step();
        f->gameObject().SetActive(true);
        w.Step();
        // Only one frame has passed since the flame was shown, far less than its 0.25 second
        // interval, so a second pulse cannot have come yet.
        ASSERT_EQ(e->hits.size(), c.hit ? 1u : 0u) << c.right << " " << c.z;
        if (c.hit) {
            EXPECT_EQ(e->hits[0].attack, 100);
            // A roll of exactly the tank's attack is not critical.
            EXPECT_FALSE(e->hits[0].crit);
            EXPECT_EQ(e->hits[0].type, HurtType::Stun);
            EXPECT_FLOAT_EQ(e->hits[0].debuff, 1.5f);
        }
        // Destroyed at once rather than at the end of a frame, so the next case starts without
        // this enemy or flame.
        Object::DestroyImmediate(&e->gameObject());
        Object::DestroyImmediate(&owner->gameObject());
    }
}

TEST_F(BehaviourProjectileTest, TheFlamePulsesEveryIntervalAndGoesOutWithTheAttackClip) {
    // The roll is fixed at 1.5, so each hit is 150. That is above the attack of 100, which makes
    // it critical.
    hero->playerProperty.MinDamagePercent = 1.5f;
    hero->playerProperty.MaxDamagePercent = 1.5f;
    HitProbe* e = Enemy(2.f);
    HitProbe* owner = nullptr;
    FireBullet* f = Flame(owner);
    w.Step();
    f->gameObject().SetActive(true);
    w.RunFor(1.f);
    // One pulse at once, then one every interval plus a frame.
    EXPECT_GE(e->hits.size(), 3u);
    // At 60 frames a second the pulses come about 0.267 seconds apart: near 0, 0.27, 0.53 and 0.8.
    // That makes four, and the bounds allow one fewer or one more.
    EXPECT_LE(e->hits.size(), 5u);
    EXPECT_TRUE(e->hits[0].crit);
    EXPECT_EQ(e->hits[0].attack, 150);
    owner->curAnimatorStateInfo.name = "Move";
    w.Step();
    EXPECT_FALSE(f->gameObject().activeSelf());
}

TEST_F(BehaviourProjectileTest, AHarmlessBulletFliesThroughActorsAndBurstsOnTheScenery) {
    PrefabRef burst = Template("Test/Burst");
    HitProbe* e = Enemy(4.f);
    GameObject* wall = w.Create("Wall");
    wall->SetLayer(data->sceneLayer);
    wall->transform().SetPosition(Vector3(0.f, 1.f, 10.f));
    wall->AddComponent<BoxCollider>()->size = Vector3(4.f, 4.f, 1.f);
    GameObject* go = w.Create("Shot");
    go->transform().SetPosition(Vector3(0.f, 1.f, 0.f));
    go->AddComponent<SphereCollider>()->isTrigger = true;
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // Neither gravity nor forces move a kinematic body, so the bullet's own speed is all that
    // carries it.
    rb->isKinematic = true;
    auto* b = go->AddComponent<NonAttackBullet>();
    b->MoveSpeed = 12.f;
    b->DestroyObj = burst;
    Ref<GameObject> shot(go);
    w.RunFor(0.5f);
    ASSERT_NE(shot.get(), nullptr);
    // At speed 12 the bullet is near 6 after half a second. The enemy's box ends at 4.5, so the
    // bullet has passed right through it.
    EXPECT_GT(go->transform().position().z, 4.5f);
    EXPECT_TRUE(e->hits.empty());
    ASSERT_TRUE(w.RunUntil([&] { return shot.get() == nullptr; }, 120));
    EXPECT_EQ(Live(burst), 1);

    // The shipped one, over no scenery at all, still goes back to its pool.
    const PrefabRef shipped("Bullets/NonAttackBullet");
    GameObject* copy = pool->SetSpawn(shipped, Vector3(0.f, 50.f, 0.f));
    ASSERT_NE(copy, nullptr) << w.log().Dump();
    w.RunFor(2.f);
    EXPECT_TRUE(copy->activeSelf());
    // That is 3.2 seconds in total. The bullet was still flying at 2, so what ends it is its own
    // time limit and not a hit.
    w.RunFor(1.2f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(BehaviourProjectileTest, OneBulletPerShowingAndTheHealOfTheAssistant) {
    PrefabRef bullet = Template("Test/Bullet");
    GameObject* actor = w.Create("Actor");
    actor->AddComponent<HitProbe>();
    GameObject* go = w.Create("Attack", &actor->transform());
    go->SetActive(false);
    go->AddComponent<NormalAttack>()->bullet = bullet;
    for (int i = 1; i <= 2; ++i) {
        go->SetActive(true);
        w.Step(3);
        EXPECT_FALSE(go->activeSelf());
        // The earlier bullet is still live, as its template has no components to end it, so the
        // count grows by exactly one per showing.
        EXPECT_EQ(Live(bullet), i);
    }

    struct Case {
        int hp;
        int healed;
    };
    // The heal is 0.3 of the maximum of 1000, so 300: 500 becomes 800, while 900 would become 1200
    // and is held at 1000.
    for (const Case c : {Case{500, 800}, Case{900, 1000}}) {
        hero->maxHp = 1000;
        hero->curHp = c.hp;
        GameObject* s = w.Create("Heal");
        s->SetActive(false);
        auto* a = s->AddComponent<AssistantSkill>();
        a->totalNum = 0.3f;
        s->SetActive(true);
        // No frame is run first: the heal and the hiding of the skill both happen inside the call
        // that shows it.
        EXPECT_EQ(hero->curHp, c.healed) << c.hp;
        EXPECT_FALSE(s->activeSelf());
    }
    // Other kinds and other owners do nothing.
    hero->curHp = 500;
    GameObject* s = w.Create("Other");
    s->SetActive(false);
    auto* a = s->AddComponent<AssistantSkill>();
    a->selfType = AssistantSkill::SelfType::FollowT;
    s->SetActive(true);
    EXPECT_EQ(hero->curHp, 500);
}

TEST_F(BehaviourProjectileTest, TheGoldSkillFliesOutHangsThenDivesAndBurstsOnTheGround) {
    struct Case {
        bool ground;
        // Seconds allowed from the start of the dive until the skill is gone.
        float endsBy;
    };
    // Without ground first: the ground made for the second case stays in the world.
    for (const Case c : {Case{false, 5.1f}, Case{true, 1.5f}}) {
        if (c.ground) Ground(0.f);
        // Each case has its own template, so its count of bursts starts from zero.
        PrefabRef burst = Template(c.ground ? "Test/GoldBurstA" : "Test/GoldBurstB");
        GameObject* go = w.Create("Gold");
        go->SetActive(false);
        go->transform().SetPosition(Vector3(0.f, 6.f, 0.f));
        GameObject* bomb = w.Create("Bomb", &go->transform());
        auto* g = go->AddComponent<CombinaGoldSkill>();
        g->firstStageTime = 0.3f;
        // With no variation the first stage ends at 0.3 seconds, between the looks at 0.2 and 0.4.
        // The hang then lasts until about 0.5.
        g->firstStageVolatilityTM = 0.f;
        g->stayTime = 0.2f;
        g->moveSpeed = 10.f;
        g->moveLastSpeed = 30.f;
        g->effectBomb = bomb;
        g->effectDestroy = burst;
        Ref<GameObject> ref(go);
        go->SetActive(true);
        EXPECT_FALSE(bomb->activeSelf());
        w.RunFor(0.2f);
        EXPECT_EQ(g->index, 0);
        // At speed 10 it covers about 2 units in 0.2 seconds; 1.5 leaves some room.
        EXPECT_GT(go->transform().position().z, 1.5f);
        w.RunFor(0.2f);
        EXPECT_EQ(g->index, 1);
        // Over ground the dive bursts at once, so the dive is read the frame it starts, while the skill lives.
        bool bombShown = false;
        float pitch = 0.f;
        ASSERT_TRUE(w.RunUntil(
            [&] {
                // The Ref is tested first because the raw pointers to the skill and its bomb are
                // no longer valid once it is destroyed.
                if (!ref.get() || g->index != 2) return false;
                bombShown = bomb->activeSelf();
                pitch = go->transform().eulerAngles().x;
                return true;
            },
            9));
        EXPECT_TRUE(bombShown);
        EXPECT_GE(pitch, 69.9f);
        EXPECT_LE(pitch, 109.1f);
        ASSERT_TRUE(w.RunUntil([&] { return ref.get() == nullptr; }, static_cast<int>(c.endsBy * 60.f)));
        // Only hitting the ground leaves a burst. With nothing below, the skill ends without one.
        EXPECT_EQ(Live(burst), c.ground ? 1 : 0);
    }
}

} // namespace
