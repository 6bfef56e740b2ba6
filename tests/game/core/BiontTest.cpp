/*
 * Tests the actor base class in a small world, partly through two subclasses that open up its
 * virtual methods: one keeps the hits it is dealt, the other supplies an aim point. The cases
 * cover damage calls, the clamping of hit positions, the in-view flag, aiming and hiding. The view
 * test in Biont::inCameraView is static and would carry over into later tests, so the fixture's
 * destructor clears it.
 */
#include "game/core/Biont.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// The field order follows the parameters of the full SetReceiveAttack, because Target fills a Hit
// by position.
struct Hit {
    int attack;
    Vector3 force;
    bool isCrit;
    HurtType hurtType;
    float debuffTm;
    HurtEffectType effect;
};

// An actor that keeps every hit it is dealt.
class Target : public Biont {
public:
    std::vector<Hit> hits;
    using Biont::SetReceiveAttack;
    // Overriding one form would hide the base's other overloads from calls on a Target; the using
    // line above keeps them visible.
    void SetReceiveAttack(int attack, Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType effect) override {
        hits.push_back({attack, force, isCrit, hurtType, debuffTm, effect});
    }
};

// An actor with an aim point, as enemies have.
class Aimed : public Biont {
public:
    Ref<Transform> aim;

protected:
    // The address is non-null even while aim is empty, so an actor with an unset aim point differs
    // from one that has none.
    const Ref<Transform>* GetShootTargetPoint() const override { return &aim; }
};

class BiontTest : public ::testing::Test {
protected:
    BiontTest() {
        TypeRegistry::Register<Target>("BiontTestTarget");
        TypeRegistry::Register<Aimed>("BiontTestAimed");
    }
    ~BiontTest() override { Biont::inCameraView = nullptr; }

    // A side-view camera at x = 20 looking along -x: the view spans z -20.5 to 20.5 at the actors' depth.
    Camera* MakeCamera() {
        GameObject* go = w.Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(Vector3(20, 0, 0));
        go->transform().SetRotation(Quaternion::Euler(0, -90, 0));
        return go->AddComponent<Camera>();
    }

    TestWorld w;
};

} // namespace

TEST_F(BiontTest, TheShortDamageFormIsARedNonCriticalHitWithoutDebuff) {
    Target* t = w.Create("t")->AddComponent<Target>();
    // Calling through the base pointer shows that the short form, too, ends in Target's override,
    // with the missing arguments filled in.
    Biont* asBase = t;
    asBase->SetReceiveAttack(25, Vector3(0, 0, 3));
    // The largest int has to arrive unchanged.
    asBase->SetReceiveAttack(2147483647, Vector3::zero());
    asBase->SetReceiveAttack(7, Vector3(1, 0, 0), true, HurtType::Forzen, 2.5f, HurtEffectType::Normal);
    ASSERT_EQ(t->hits.size(), 3u);
    // Only the first two hits came through the short form; the third passed its own values.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(t->hits[i].isCrit);
        EXPECT_EQ(t->hits[i].hurtType, HurtType::Red);
        EXPECT_EQ(t->hits[i].debuffTm, 0.f);
        EXPECT_EQ(t->hits[i].effect, HurtEffectType::Normal);
    }
    EXPECT_EQ(t->hits[0].attack, 25);
    EXPECT_EQ(t->hits[0].force, Vector3(0, 0, 3));
    EXPECT_EQ(t->hits[1].attack, 2147483647);
    EXPECT_EQ(t->hits[2].hurtType, HurtType::Forzen);
    EXPECT_TRUE(t->hits[2].isCrit);

    // The base itself ignores hits and never touches the hit points.
    Biont* plain = w.Create("plain")->AddComponent<Biont>();
    plain->curHp = 10;
    plain->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(plain->curHp, 10);
    EXPECT_EQ(plain->GetDamage(), 1);
}

TEST_F(BiontTest, DamagePositionIsClampedToTheBodyCapsule) {
    GameObject* go = w.Create("actor");
    auto* body = go->AddComponent<CapsuleCollider>();
    body->radius = 0.5f;
    body->height = 2.f;
    Biont* b = go->AddComponent<Biont>();
    b->bodyCenterV3 = Vector3(0, 1, 4);
    // Half the height plus the radius above and below the centre, the radius to either side along z.
    struct Case {
        Vector3 in, out;
    };
    // The centre is y 1, z 4 and the reach is 1 + 0.5 in y and 0.5 in z, so y is held to -0.5..2.5
    // and z to 3.5..4.5. x passes through as given. The last point is outside on both axes, and
    // each is clamped by itself.
    const Case cases[] = {
        {{3, 9, 4}, {3, 2.5f, 4}},    {{0, -9, 4}, {0, -0.5f, 4}},
        {{0, 1, 10}, {0, 1, 4.5f}},   {{-2, 1.2f, 3.8f}, {-2, 1.2f, 3.8f}},
        {{0, 3, 0}, {0, 2.5f, 3.5f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b->GetDamagePosition(c.in), c.out) << c.in.x << "," << c.in.y << "," << c.in.z;
    // The test never assigns this field: the actor found the capsule on its own object and kept
    // it.
    EXPECT_EQ(b->myCapsuleCollider.get(), body);

    Biont* bare = w.Create("bare")->AddComponent<Biont>();
    EXPECT_EQ(bare->GetCapsuleCollider(), nullptr);
    // Without a capsule there is nothing to clamp to, so the point comes back as it was.
    EXPECT_EQ(bare->GetDamagePosition(Vector3(1, 2, 3)), Vector3(1, 2, 3));
}

TEST_F(BiontTest, AnActorScrollingIntoViewIsMarkedInViewInTheSameFrame) {
    Data* data = w.Create("Data")->AddComponent<Data>();
    w.Step();
    // Cleared after the first frame, so that a true value later on can only come from the view
    // check.
    data->bePlayerShieldStartTime = false;
    Camera* cam = MakeCamera();
    Biont* b = w.Create("enemy")->AddComponent<Biont>();
    b->transform().SetPosition(Vector3(0, 0, 30));
    // The view's right edge is at z 20.5, which leaves the enemy 9.5 outside it.
    b->SetBeInCamera();
    EXPECT_TRUE(b->BeInCamera); // true means out of view
    EXPECT_TRUE(b->GetBeInCamera());
    EXPECT_FALSE(data->bePlayerShieldStartTime);

    // The camera follows the player to the right; the enemy now stands within 5 of the view's right edge.
    cam->transform().SetPosition(Vector3(20, 0, 6));
    // The edge has moved to 26.5, so the gap is 3.5. No frame is stepped after the move, so the
    // check has to use the camera's new position at once.
    b->SetBeInCamera();
    EXPECT_FALSE(b->BeInCamera);
    EXPECT_TRUE(data->bePlayerShieldStartTime);

    // The camera manager's own test takes over when it is set.
    Biont::inCameraView = [](const Vector3& p) { return p.z < 0.f; };
    // At z 30 the enemy fails this test, so the flag turns back to true although the camera has
    // not moved.
    b->SetBeInCamera();
    EXPECT_TRUE(b->BeInCamera);
}

TEST_F(BiontTest, WithoutACameraEveryActorIsInView) {
    Biont* b = w.Create("enemy")->AddComponent<Biont>();
    b->transform().SetPosition(Vector3(0, 0, 1000));
    // Starts as out of view, so the false below has to come from the call.
    b->BeInCamera = true;
    b->SetBeInCamera();
    EXPECT_FALSE(b->BeInCamera);
}

TEST_F(BiontTest, ShotsAimAtTheAimPointTheBodyCentreOrNothing) {
    Biont* plain = w.Create("plain")->AddComponent<Biont>();
    plain->bodyCenterV3 = Vector3(0, 2, 5);
    EXPECT_EQ(plain->GetShootTarPos(), Vector3(0, 2, 5));

    Aimed* enemy = w.Create("enemy")->AddComponent<Aimed>();
    enemy->bodyCenterV3 = Vector3(0, 2, 5);
    // The aim point is still unset: the result is zero, not the body centre, even though that is
    // set.
    EXPECT_EQ(enemy->GetShootTarPos(), Vector3::zero());
    GameObject* point = w.Create("point", &enemy->transform());
    point->transform().SetPosition(Vector3(0, 3, 6));
    enemy->aim = &point->transform();
    EXPECT_EQ(enemy->GetShootTarPos(), Vector3(0, 3, 6));
}

TEST_F(BiontTest, DisappearOnlyHides) {
    Biont* b = w.Create("actor")->AddComponent<Biont>();
    b->curHp = 3;
    b->SetDisappear();
    EXPECT_FALSE(b->gameObject().activeSelf());
    // A frame passes so that a death or damage following the hiding would show up below.
    w.Step();
    EXPECT_EQ(b->curHp, 3);
    EXPECT_FALSE(b->isDead);
    b->gameObject().SetActive(true);
    EXPECT_TRUE(b->isActiveAndEnabled());
}
