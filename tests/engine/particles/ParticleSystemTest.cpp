/*
 * Runs particle systems inside a live test world and checks their clock, particle count and play
 * state at chosen moments. The fixture turns a small settings struct into a configured system, the
 * test advances game time, and the state is then read back. Expected counts follow from rate,
 * lifetime and elapsed time, so most timings are picked to fall between two births or deaths.
 * Where a frame boundary may shift one birth or death, the check allows one particle of slack. The
 * last test loads a template from the test assets instead of building its system by hand.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

// The defaults describe a one-shot: 10 particles a second for 1 s, each living 0.5 s. Tests name
// just the fields they change, in declaration order, as designated initializers require.
struct Emitter {
    float duration = 1.f;
    bool loop = false;
    float lifetime = 0.5f;
    float rate = 10.f;
    int burst = 0;
    bool playOnAwake = true;
};

class ParticleSystemTest : public ::testing::Test {
protected:
    // Called while the world member is being initialized, so it must not touch that member.
    TestWorldOptions Options() {
        TestWorldOptions o;
        o.assetsDir = TANKGAME_TEST_DATA_DIR "/assets";
        return o;
    }
    // Configured while inactive, so play on awake starts it with these settings.
    ParticleSystem* Make(const std::string& name, const Emitter& s, Transform* parent = nullptr) {
        GameObject* go = w.Create(name, parent);
        go->SetActive(false);
        auto* p = go->AddComponent<ParticleSystem>();
        p->duration = s.duration;
        p->loop = s.loop;
        p->startLifetime = s.lifetime;
        p->emissionRate = s.rate;
        p->playOnAwake = s.playOnAwake;
        // With a burst of 0 no entry is added, so the system emits by rate alone.
        if (s.burst > 0) p->bursts.push_back({0.f, s.burst});
        go->SetActive(true);
        return p;
    }
    TestWorld w{Options()};
};

} // namespace

TEST_F(ParticleSystemTest, OneShotIsAliveThroughItsDurationAndLastLifetimeThenStops) {
    ParticleSystem* p = Make("shot", {});
    EXPECT_TRUE(p->isPlaying());
    // 10 a second for 0.5 s gives about 5 births, and none has yet outlived its 0.5 s.
    w.RunFor(0.5f);
    EXPECT_TRUE(p->isEmitting());
    EXPECT_NEAR(p->particleCount(), 5, 1);
    w.RunFor(0.7f); // t = 1.2: emission is over, the last particles live until 1.5
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(p->IsAlive());
    EXPECT_GT(p->particleCount(), 0);
    // Now t = 1.6, past the 1.5 at which the last possible particle dies.
    w.RunFor(0.4f);
    EXPECT_FALSE(p->IsAlive());
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsEmittingAtASteadyCount) {
    ParticleSystem* p = Make("loop", {.duration = 0.5f, .loop = true, .lifetime = 0.5f, .rate = 20.f});
    w.RunFor(3.f);
    EXPECT_TRUE(p->IsAlive());
    EXPECT_TRUE(p->isEmitting());
    // The clock wraps at the duration, so after 3 s it still reads less than one 0.5 s cycle.
    EXPECT_LT(p->time(), 0.5f);
    EXPECT_NEAR(p->particleCount(), 10, 1); // rate times lifetime
}

TEST_F(ParticleSystemTest, BurstAtTheStartIsCappedByMaxParticles) {
    ParticleSystem* p = Make("burst", {.duration = 0.2f, .lifetime = 1.f, .rate = 0.f, .burst = 12});
    EXPECT_EQ(p->particleCount(), 12); // out as soon as it plays
    // Clearing removes the first 12, so the capped burst starts from an empty system.
    p->Stop(true, true);
    p->maxParticles = 8;
    p->Play();
    EXPECT_EQ(p->particleCount(), 8);
    w.RunFor(0.5f);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_EQ(p->particleCount(), 8);
    EXPECT_TRUE(p->IsAlive());
    // Now 1.1 s after Play, just past the burst's 1 s lifetime.
    w.RunFor(0.6f);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, IsAliveCountsChildren) {
    Emitter quiet{.duration = 0.1f, .lifetime = 0.2f, .rate = 0.f, .burst = 2, .playOnAwake = false};
    ParticleSystem* parent = Make("parent", quiet);
    Emitter lasting = quiet;
    lasting.lifetime = 2.f;
    ParticleSystem* child = Make("child", lasting, &parent->transform());
    EXPECT_FALSE(parent->IsAlive());

    parent->Play(); // with its children
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 2);
    // The parent's burst died at 0.2 s, while the child's lives until 2 s. The flag decides
    // whether the child keeps the parent alive.
    w.RunFor(0.5f);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));
    w.RunFor(1.6f);
    EXPECT_FALSE(parent->IsAlive(true));

    // Play without children leaves them alone.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieUnlessItClears) {
    ParticleSystem* p = Make("stream", {.loop = true, .lifetime = 1.f, .rate = 20.f});
    // Running longer than one lifetime lets births and deaths balance, at 20 a second times 1 s.
    w.RunFor(1.5f);
    const int before = p->particleCount();
    EXPECT_NEAR(before, 20, 1);

    p->Stop(true, false);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isStopped()); // particles still out
    EXPECT_TRUE(p->IsAlive());
    EXPECT_EQ(p->particleCount(), before);
    // Half a lifetime after the stop, just the particles born in the last 0.5 s of emission
    // remain: 20 times 0.5 is 10.
    w.RunFor(0.5f);
    EXPECT_NEAR(p->particleCount(), 10, 1);
    w.RunFor(0.6f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());

    p->Play();
    w.RunFor(0.5f);
    EXPECT_TRUE(p->isEmitting());
    p->Stop(true, true);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
    EXPECT_TRUE(p->isStopped());
    EXPECT_EQ(p->time(), 0.f);
}

TEST_F(ParticleSystemTest, SimulateFastForwardsAndLeavesThePausedSystem) {
    ParticleSystem* p = Make("sim", {.playOnAwake = false});
    ParticleSystem* child = Make("simchild", {.playOnAwake = false}, &p->transform());
    p->Simulate(0.75f);
    // Born every 0.1 s from 0.1 to 0.7; those born at 0.3 and later are younger than 0.5.
    EXPECT_EQ(p->particleCount(), 5);
    EXPECT_EQ(child->particleCount(), 5);
    EXPECT_NEAR(p->time(), 0.75f, 1e-4f);
    EXPECT_TRUE(p->isPaused());
    EXPECT_FALSE(p->isPlaying());
    w.RunFor(1.f);
    EXPECT_EQ(p->particleCount(), 5); // paused
    EXPECT_NEAR(p->time(), 0.75f, 1e-4f);

    // The first false leaves the child at 0.75; the second continues from the current time instead
    // of restarting, so 0.75 + 0.1 = 0.85.
    p->Simulate(0.1f, false, false); // on from where it was
    EXPECT_NEAR(p->time(), 0.85f, 1e-4f);
    EXPECT_NEAR(child->time(), 0.75f, 1e-4f);

    p->Play();
    EXPECT_TRUE(p->isPlaying());
    // Runs from 0.85 to 1.65.
    w.RunFor(0.8f); // emission ends at 1.0, the last particle dies at 1.5
    EXPECT_FALSE(p->IsAlive(false));

    p->Simulate(0.3f); // restarts
    EXPECT_NEAR(p->time(), 0.3f, 1e-4f);
    // Births at 0.1, 0.2 and 0.3, with none old enough to die.
    EXPECT_EQ(p->particleCount(), 3);
}

TEST_F(ParticleSystemTest, PauseHoldsAndPlayResumes) {
    ParticleSystem* p = Make("pause", {.loop = true});
    w.RunFor(0.3f);
    p->Pause();
    const int held = p->particleCount();
    const float at = p->time();
    w.RunFor(1.f);
    EXPECT_TRUE(p->isPaused());
    EXPECT_TRUE(p->IsAlive());
    EXPECT_EQ(p->particleCount(), held);
    // Exact equality holds because a paused clock is not advanced at all, not even by a rounding
    // error.
    EXPECT_EQ(p->time(), at);
    p->Play();
    w.RunFor(0.1f);
    EXPECT_GT(p->time(), at);
}

TEST_F(ParticleSystemTest, GameTimeScaleFreezesAllButUnscaledSystems) {
    ParticleSystem* scaled = Make("scaled", {.loop = true});
    ParticleSystem* unscaled = Make("unscaled", {.loop = true});
    unscaled->useUnscaledTime = true;
    // Scaled frames now last zero seconds, so that system neither ages nor emits, while the
    // unscaled one still gets the full 0.5 s.
    Time::SetTimeScale(0.f);
    w.RunFor(0.5f);
    EXPECT_EQ(scaled->time(), 0.f);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_NEAR(unscaled->time(), 0.5f, 0.02f);
    EXPECT_NEAR(unscaled->particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationRestarts) {
    ParticleSystem* p = Make("cycle", {.loop = true, .lifetime = 2.f});
    w.RunFor(0.6f);
    EXPECT_GT(p->particleCount(), 0);
    p->gameObject().SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
    w.RunFor(0.5f);
    // Play on awake is on in the default settings, so activation starts the system again from time
    // zero.
    p->gameObject().SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->time(), 0.f);
}

TEST_F(ParticleSystemTest, TemplateSystemBurstsAndDestroysItselfWhenDone) {
    GameObject* go = w.Instantiate("Test/Render/Sparks");
    ASSERT_NE(go, nullptr);
    // The Ref turns false once the object is destroyed, which the raw pointer could not show.
    Ref<GameObject> ref(go);
    auto* sparks = go->GetComponent<ParticleSystem>();
    auto* smoke = go->transform().Find("Smoke")->gameObject().GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(smoke, nullptr);
    // Six leave at once; four more at 0.1 make the 10 checked below, before any of the first have
    // died.
    EXPECT_EQ(sparks->particleCount(), 6);
    EXPECT_EQ(sparks->stopAction, ParticleStopAction::Destroy);
    w.RunFor(0.15f);
    EXPECT_EQ(sparks->particleCount(), 10); // the second burst at 0.1
    w.RunFor(1.f);
    EXPECT_EQ(smoke->particleCount(), 3); // capped
    EXPECT_FALSE(sparks->IsAlive(false));
    EXPECT_TRUE(ref); // the stop action waits for the smoke
    w.RunFor(1.5f);
    EXPECT_FALSE(ref);
}
