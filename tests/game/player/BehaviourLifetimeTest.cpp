/*
 * Checks when timed effects hide, appear or get destroyed, and that a mirrored effect follows the
 * way the hero looks. Most tests build an object hidden, fill in its component, show it to start
 * the wait, then run the world to just before and just after the deadline. A pooled copy is
 * expected to survive hidden, while other objects are expected to be destroyed, so those are
 * watched through a Ref rather than a raw pointer.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/player/AutoDestroy.h"
#include "game/player/DealyHide.h"
#include "game/player/Delay.h"
#include "game/player/DelayAppear.h"
#include "game/player/ParticleAutoDestroy.h"
#include "game/player/ParticleMirror.h"
#include "game/player/Player.h"
#include "tests/game/player/BehaviourFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class BehaviourLifetimeTest : public BehaviourFixture {};

TEST_F(BehaviourLifetimeTest, DealyHideGivesPooledCopiesBackAndDestroysTheRest) {
    PrefabRef tpl = Template("Test/Hide", {{{"type", "DealyHide"}, {"beRecycleInPool", true}, {"delayHideTm", 0.5}}});
    GameObject* copy = pool->SetSpawn(tpl, Vector3(0.f, 0.f, 3.f));
    ASSERT_NE(copy, nullptr);
    Ref<GameObject> pooled(copy);
    GameObject* loose = w.Create("Loose");
    // Hidden while the component is added and filled in, so the wait begins with these values when
    // the object is shown.
    loose->SetActive(false);
    auto* h = loose->AddComponent<DealyHide>();
    // This object asks for the pool too, but it was not spawned from it, so it has to end
    // destroyed instead of hidden.
    h->beRecycleInPool = true;
    h->delayHideTm = 0.5f;
    Ref<GameObject> looseRef(loose);
    loose->SetActive(true);
    w.RunFor(0.4f);
    EXPECT_TRUE(pooled->activeSelf());
    EXPECT_NE(looseRef.get(), nullptr);
    w.RunFor(0.2f);
    ASSERT_NE(pooled.get(), nullptr);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(Live(tpl), 0);
    EXPECT_EQ(looseRef.get(), nullptr);
    // Spawned again, the copy starts its wait afresh.
    EXPECT_EQ(pool->SetSpawn(tpl, Vector3()), pooled.get());
    // By now 0.9 seconds have passed since the first spawn but only 0.3 since the second, so a
    // wait carried over from before would already have hidden the copy.
    w.RunFor(0.3f);
    EXPECT_TRUE(pooled->activeSelf());
}

TEST_F(BehaviourLifetimeTest, DealyHideWaitsInRealTimeDuringAPauseOnlyWhenAskedTo) {
    struct Case {
        bool ignoreTime;
        bool hiddenDuringPause;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        GameObject* go = w.Create("Hide");
        go->SetActive(false);
        auto* h = go->AddComponent<DealyHide>();
        h->delayHideTm = 0.2f;
        h->beIngoreTime = c.ignoreTime;
        Time::SetTimeScale(0.f);
        go->SetActive(true);
        const float start = Time::realtimeSinceStartup();
        // Game time stands still at scale 0, so the world is run by the real clock, well past the
        // 0.2 second delay.
        w.RunUntilReal([&] { return Time::realtimeSinceStartup() - start > 0.5f; }, 3.0);
        EXPECT_EQ(!go->activeSelf(), c.hiddenDuringPause) << c.ignoreTime;
        Time::SetTimeScale(1.f);
        // With time running again, the case that sat out the pause gets 0.3 seconds of game time,
        // enough for its whole 0.2 second wait. The scale must be back at 1 before the next case
        // and the next test.
        w.RunFor(0.3f);
        EXPECT_FALSE(go->activeSelf()) << c.ignoreTime;
    }
}

TEST_F(BehaviourLifetimeTest, DealyHideOnTheClipEndWaitsForAShownAnimator) {
    Animator* a = MakeAnimator("Clip", {{{"name", "Boom"}, {"length", 0.5}, {"loop", false}}});
    for (bool shown : {true, false}) {
        a->gameObject().SetActive(shown);
        GameObject* go = w.Create("Hide");
        go->SetActive(false);
        auto* h = go->AddComponent<DealyHide>();
        h->beDelayOnAniTM = true;
        h->myAnimator = a;
        go->SetActive(true);
        // The clip lasts 0.5 seconds, so 0.8 is past its end. With the animator hidden the object
        // must still be showing then.
        w.RunFor(0.8f);
        EXPECT_EQ(go->activeSelf(), !shown) << shown;
    }
}

TEST_F(BehaviourLifetimeTest, DelayedShowsAndTheTimedDestroy) {
    GameObject* target = w.Create("Target");
    GameObject* a = w.Create("Delay");
    a->SetActive(false);
    auto* d = a->AddComponent<Delay>();
    d->delayTime = 0.5f;
    d->obj = target;
    a->SetActive(true);
    // No frame has run yet: showing the Delay object hides its target within the same call.
    EXPECT_FALSE(target->activeSelf());
    w.RunFor(0.6f);
    EXPECT_TRUE(target->activeSelf());

    GameObject* late = w.Create("Late");
    GameObject* b = w.Create("Appear");
    b->SetActive(false);
    auto* ap = b->AddComponent<DelayAppear>();
    ap->appearObj = late;
    ap->delayAppearTM = 0.5f;
    b->SetActive(true);
    w.RunFor(0.3f);
    // Hidden mid-wait, the wait is dropped; the next showing starts it again.
    b->SetActive(false);
    b->SetActive(true);
    // The two showings add up to 0.6 seconds, more than the 0.5 delay, so this fails if the first
    // wait is not dropped. The next 0.3 seconds complete the second wait.
    w.RunFor(0.3f);
    EXPECT_FALSE(late->activeSelf());
    w.RunFor(0.3f);
    EXPECT_TRUE(late->activeSelf());

    GameObject* c = w.Create("Doomed");
    c->AddComponent<AutoDestroy>()->duration = 0.5f;
    Ref<GameObject> doomed(c);
    w.RunFor(0.4f);
    EXPECT_NE(doomed.get(), nullptr);
    w.RunFor(0.2f);
    EXPECT_EQ(doomed.get(), nullptr);
}

TEST_F(BehaviourLifetimeTest, ParticleEffectsEndAtTheFirstQuarterSecondCheckAfterTheirParticlesDie) {
    PrefabRef tpl = Template(
        "Test/Burst",
        {{{"type", "ParticleSystem"}, {"duration", 1.1}, {"loop", false}, {"startLifetime", 1.1}, {"emissionRate", 20}},
         {{"type", "ParticleAutoDestroy"}}});
    GameObject* copy = pool->SetSpawn(tpl, Vector3());
    ASSERT_NE(copy, nullptr);
    bool aliveSeen = false;
    float hiddenAt = 0.f;
    // A hiddenAt of zero means not hidden yet. The frame limit ends the loop if the effect never
    // goes, and the check after it then fails.
    for (int i = 1; i < 300 && hiddenAt == 0.f; ++i) {
        w.Step();
        if (auto* ps = copy->GetComponent<ParticleSystem>(); ps && ps->IsAlive(true)) aliveSeen = true;
        if (!copy->activeSelf()) hiddenAt = static_cast<float>(i) * w.step();
    }
    EXPECT_TRUE(aliveSeen);
    ASSERT_GT(hiddenAt, 0.f);
    // The particles are gone after their lifetime; the effect goes at a quarter-second check after that.
    EXPECT_GE(hiddenAt, 1.1f);
    // A particle emitted at the very end, at 1.1 seconds, lives until 2.2. A quarter second for
    // the next check and 0.05 of slack give 2.5.
    EXPECT_LE(hiddenAt, 2.2f + 0.25f + 0.05f);
    EXPECT_EQ(Live(tpl), 0);
}

TEST_F(BehaviourLifetimeTest, AMirroredEffectTakesTheLeftPoseInItsFirstFrameWhenTheHeroLooksLeft) {
    GameObject* hero = w.Create("Hero");
    Player* p = hero->AddComponent<Player>();
    Player::self = p;
    p->isLookRight = false;
    GameObject* go = w.Create("Mirror");
    go->SetActive(false);
    auto* m = go->AddComponent<ParticleMirror>();
    m->origanlPt = Vector3(0.f, 1.f, 2.f);
    m->leftPt = Vector3(0.f, 1.f, -2.f);
    m->leftAngle = Vector3(0.f, 180.f, 0.f);
    go->SetActive(true);
    w.Step();
    EXPECT_NEAR(go->transform().localPosition().z, -2.f, 1e-4f);
    EXPECT_FALSE(m->isLookRight);
    p->isLookRight = true;
    w.Step();
    EXPECT_NEAR(go->transform().localPosition().z, 2.f, 1e-4f);
    // The pointer is static and outlives this test's world, so it is cleared to keep later tests
    // from reaching a destroyed hero.
    Player::self = nullptr;
}

} // namespace
