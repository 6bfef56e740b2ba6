#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Sets its child's animator up when it is enabled, as an enemy does with its model's animator.
class AnimatorOwner : public Behaviour {
public:
    Animator* model = nullptr;
    bool playJump = false;
    void OnEnable() override {
        if (!model) return;
        model->SetBool("Move", true);
        model->SetFloat("Aim", 0.75f);
        if (playJump) model->Play("Jump", 0, 0.25f);
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // An animator whose controller is set after it was added, as game code does.
    Animator* Make(const std::string& controller, const std::string& name = "tank") {
        GameObject* go = w.Create(name);
        auto* a = go->AddComponent<Animator>();
        a->controller = AssetRef<AnimatorController>("Test/Animator/" + controller);
        return a;
    }
    static std::string State(const Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).name; }
    static float Time(const Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).normalizedTime; }
    int Warnings(std::string_view text) { return w.log().Count(LogLevel::Warning, text); }

    TestWorld w{TestWorldOptions::Fixtures()};
};

} // namespace

TEST_F(AnimatorTest, OneShotReachesTimeOneAfterItsLengthAndStaysOnItsState) {
    Animator* a = Make("Tank");
    a->Play("Die"); // one-shot, 0.5 s
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Die"));
    EXPECT_TRUE(info.IsName("Base.Die"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FALSE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Die"));
    EXPECT_EQ(a->GetCurrentClipName(0), "tank_die");

    w.Step(29);
    EXPECT_LT(Time(a), 1.f);
    w.Step(2);
    EXPECT_GE(Time(a), 1.f);
    w.Step(60);
    // The time keeps growing past the end; nothing leaves the state.
    EXPECT_NEAR(Time(a), 91.f / 30.f, 1e-3);
    EXPECT_EQ(State(a), "Die");
}

TEST_F(AnimatorTest, LoopingStateStartsAtEntryAndGrowsPastOne) {
    Animator* a = Make("Tank");
    EXPECT_EQ(State(a), "Idle"); // the entry, though not the first state listed
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("Calm"));
    w.Step(150);
    EXPECT_NEAR(Time(a), 2.5f, 1e-3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).loop);
    EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(AnimatorTest, BoolTransitionsWalkAChainOneStepPerFrame) {
    Animator* a = Make("Tank");
    w.Step();
    EXPECT_EQ(State(a), "Idle");
    a->SetBool("Move", true);
    w.Step();
    EXPECT_EQ(State(a), "Walk");
    EXPECT_NEAR(Time(a), 1.f / 60.f, 1e-5); // entered at 0 this frame
    a->SetBool("Fast", true);
    w.Step();
    EXPECT_EQ(State(a), "Run");
    a->SetBool("Move", false);
    w.Step();
    EXPECT_EQ(State(a), "Idle");

    // Both conditions at once still take one transition per frame.
    a->SetBool("Move", true);
    w.Step();
    EXPECT_EQ(State(a), "Walk");
    w.Step();
    EXPECT_EQ(State(a), "Run");
    EXPECT_TRUE(a->GetBool("Fast"));
}

TEST_F(AnimatorTest, FloatConditionAndLoopingExitTimeReachedInALaterPass) {
    Animator* a = Make("Tank");
    a->SetFloat("Aim", 0.8f);
    w.Step();
    ASSERT_EQ(State(a), "Aim");
    // Aim -> Idle needs Aim < 0.5 and the exit time 0.5 of a pass.
    w.Step(65); // time ~1.1: past the exit time of pass 0, before that of pass 1
    a->SetFloat("Aim", 0.2f);
    EXPECT_FLOAT_EQ(a->GetFloat("Aim"), 0.2f);
    w.Step(20);
    EXPECT_EQ(State(a), "Aim");
    w.Step(12);
    EXPECT_EQ(State(a), "Idle");

    // Frames longer than the window from the exit time to the end of a pass do not skip it.
    a->speed = 36; // 0.6 of a pass per frame
    a->SetFloat("Aim", 0.8f);
    w.Step(4); // Aim at time 2.4
    ASSERT_EQ(State(a), "Aim");
    a->SetFloat("Aim", 0.2f);
    w.Step(); // checked at 2.4, then to 3.0: the window 2.5..3 went by within the frame
    EXPECT_EQ(State(a), "Aim");
    w.Step();
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, IntParameterDrivesStatesThroughAnyStateTransitions) {
    Animator* a = Make("Modes");
    const struct {
        int value;
        const char* state;
    } cases[] = {{1, "S1"}, {2, "S2"}, {-3, "Neg"}, {0, "S0"}, {2, "S2"}};
    for (const auto& c : cases) {
        a->SetInteger("StateI", c.value);
        EXPECT_EQ(a->GetInteger("StateI"), c.value);
        w.Step();
        EXPECT_EQ(State(a), c.state) << "StateI " << c.value;
    }
    // The any-state transition whose condition still holds does not restart the current state.
    w.Step(30);
    EXPECT_NEAR(Time(a), 31.f / 60.f, 1e-4);
    EXPECT_EQ(State(a), "S2");
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Animator* a = Make("Tank");
    w.Step();
    a->SetTrigger("Fire");
    EXPECT_TRUE(a->GetBool("Fire"));
    w.Step();
    EXPECT_EQ(State(a), "Attack");
    EXPECT_FALSE(a->GetBool("Fire"));
    // Back to Idle by exit time, and no second attack.
    ASSERT_TRUE(w.RunUntil([&] { return State(a) == "Idle"; }, 40));
    w.Step(10);
    EXPECT_EQ(State(a), "Idle");

    // A trigger no transition of the current state tests waits until one does.
    a->SetBool("Move", true);
    w.Step();
    a->SetTrigger("Fire");
    w.Step(5);
    EXPECT_EQ(State(a), "Walk");
    EXPECT_TRUE(a->GetBool("Fire"));
    a->SetBool("Move", false);
    w.Step();
    EXPECT_EQ(State(a), "Idle");
    w.Step();
    EXPECT_EQ(State(a), "Attack");

    // A reset trigger fires nothing.
    ASSERT_TRUE(w.RunUntil([&] { return State(a) == "Idle"; }, 40));
    a->SetTrigger("Fire");
    a->ResetTrigger("Fire");
    w.Step(3);
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, TriggerOnAnyStateRestartsAStateThatMayTransitionToItself) {
    Animator* a = Make("Modes");
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->GetLayerName(1), "Upper");
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(State(a, 1), "Empty");
    a->SetTrigger("Hit");
    w.Step();
    EXPECT_EQ(State(a, 1), "Hurt");
    EXPECT_EQ(State(a, 0), "S0"); // layers run side by side
    EXPECT_FALSE(a->GetBool("Hit"));
    w.Step(10);
    a->SetTrigger("Hit");
    w.Step();
    EXPECT_EQ(State(a, 1), "Hurt");
    EXPECT_NEAR(Time(a, 1), 1.f / 30.f, 1e-5);
}

TEST_F(AnimatorTest, ExitTimeWaitsForItsTimeAndItsConditions) {
    Animator* a = Make("Tank");
    // Jump -> Land needs Grounded and time 0.5; Land -> Idle at time 1 with no conditions.
    a->SetTrigger("Jump");
    w.Step(25);
    EXPECT_EQ(State(a), "Jump");
    w.Step(10);
    EXPECT_EQ(State(a), "Land");
    ASSERT_TRUE(w.RunUntil([&] { return State(a) != "Land"; }, 30));
    EXPECT_EQ(State(a), "Idle");

    a->SetBool("Grounded", false);
    a->SetTrigger("Jump");
    w.Step(90); // the one-shot ended long ago but its way out is closed
    EXPECT_EQ(State(a), "Jump");
    EXPECT_GT(Time(a), 1.4f);
    a->SetBool("Grounded", true);
    w.Step();
    EXPECT_EQ(State(a), "Land");
}

TEST_F(AnimatorTest, SpeedTimeScaleUpdateModeAndEnabledDecideWhetherTimeMoves) {
    const struct {
        const char* name;
        float speed;
        float timeScale;
        AnimatorUpdateMode mode;
        bool enabled;
        float expected; // Idle's time after 30 frames
    } cases[] = {
        {"normal", 1, 1, AnimatorUpdateMode::Normal, true, 0.5f},
        {"double speed", 2, 1, AnimatorUpdateMode::Normal, true, 1.0f},
        {"speed 0", 0, 1, AnimatorUpdateMode::Normal, true, 0.f},
        {"time scale 0", 1, 0, AnimatorUpdateMode::Normal, true, 0.f},
        {"half time scale", 1, 0.5f, AnimatorUpdateMode::Normal, true, 0.25f},
        {"unscaled at time scale 0", 1, 0, AnimatorUpdateMode::UnscaledTime, true, 0.5f},
        {"disabled", 1, 1, AnimatorUpdateMode::Normal, false, 0.f},
    };
    for (const auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        Animator* a = Make("Tank", c.name);
        a->speed = c.speed;
        a->updateMode = c.mode;
        a->SetEnabled(c.enabled);
        w.Step(30);
        EXPECT_EQ(State(a), "Idle") << c.name;
        EXPECT_NEAR(Time(a), c.expected, 1e-4) << c.name;
        Object::Destroy(&a->gameObject());
    }
}

TEST_F(AnimatorTest, PlayJumpsToAStateByNameOrPathAtAGivenTime) {
    Animator* a = Make("Tank");
    a->Play("Base.Die", -1, 0.25f);
    EXPECT_EQ(State(a), "Die");
    EXPECT_FLOAT_EQ(Time(a), 0.25f);
    w.Step(15);
    EXPECT_NEAR(Time(a), 0.75f, 1e-4);
    a->Play("Die"); // already playing: keeps its time
    EXPECT_NEAR(Time(a), 0.75f, 1e-4);
    a->Play("Die", 0, 0.f);
    EXPECT_FLOAT_EQ(Time(a), 0.f);
    a->CrossFade("Idle", 0.2f);
    EXPECT_EQ(State(a), "Idle");

    a->Play("Nowhere");
    a->Play("Nowhere");
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(Warnings("no state 'Nowhere'"), 1);

    Animator* m = Make("Modes", "modes");
    m->Play("Hurt"); // any layer: found in the second
    EXPECT_EQ(State(m, 1), "Hurt");
    EXPECT_EQ(State(m, 0), "S0");
    m->Play("Upper.Hurt", 1, 0.5f);
    EXPECT_FLOAT_EQ(Time(m, 1), 0.5f);
    m->Play("Hurt", 0);
    EXPECT_EQ(Warnings("no state 'Hurt'"), 1);
    EXPECT_EQ(State(m, 0), "S0");
}

TEST_F(AnimatorTest, ReenablingResetsStateAndParameters) {
    Animator* a = Make("Tank");
    a->SetBool("Move", true);
    a->SetBool("Fast", true);
    a->SetFloat("Aim", 0.1f);
    w.Step(2);
    ASSERT_EQ(State(a), "Run");
    a->gameObject().SetActive(false);
    const float t = Time(a);
    w.Step(5);
    EXPECT_EQ(State(a), "Run"); // inactive: neither advanced nor reset yet
    EXPECT_FLOAT_EQ(Time(a), t);
    a->gameObject().SetActive(true);
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FLOAT_EQ(Time(a), 0.f);
    EXPECT_FALSE(a->GetBool("Move"));
    EXPECT_FALSE(a->GetBool("Fast"));
    EXPECT_FLOAT_EQ(a->GetFloat("Aim"), 0.25f);
    EXPECT_TRUE(a->GetBool("Grounded"));

    // Disabling the component alone does the same.
    a->SetBool("Move", true);
    w.Step();
    ASSERT_EQ(State(a), "Walk");
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FALSE(a->GetBool("Move"));
}

// An owner enabled before its model's animator in the same activation sets it up; the animator's reset on being
// enabled again comes first, so what the owner set holds, on the first life and on every later one.
TEST_F(AnimatorTest, WhatAnOwnerSetsInTheActivationThatEnablesTheAnimatorAgainHolds) {
    for (bool playJump : {false, true}) {
        SCOPED_TRACE(playJump ? "play" : "parameters");
        GameObject* root = w.Create("enemy");
        root->SetActive(false);
        auto* owner = root->AddComponent<AnimatorOwner>();
        GameObject* body = w.Create("model", &root->transform());
        auto* a = body->AddComponent<Animator>();
        a->controller = AssetRef<AnimatorController>("Test/Animator/Tank");
        owner->model = a;
        owner->playJump = playJump;
        for (int life = 0; life < 3; ++life) {
            SCOPED_TRACE(life);
            root->SetActive(true);
            EXPECT_TRUE(a->GetBool("Move"));
            EXPECT_FLOAT_EQ(a->GetFloat("Aim"), 0.75f);
            EXPECT_TRUE(a->GetBool("Grounded")) << "the rest starts from the defaults";
            EXPECT_EQ(State(a), playJump ? "Jump" : "Idle");
            if (playJump) {
                EXPECT_FLOAT_EQ(Time(a), 0.25f);
            }
            w.Step();
            EXPECT_EQ(State(a), playJump ? "Jump" : "Walk");
            a->SetBool("Fast", true);
            a->SetBool("Dead", true);
            w.Step(2);
            ASSERT_EQ(State(a), "Die");
            root->SetActive(false);
        }
        // Set while it is off, the parameters are reset when it is enabled again.
        owner->model = nullptr;
        a->SetBool("Dead", true);
        root->SetActive(true);
        EXPECT_FALSE(a->GetBool("Dead"));
        EXPECT_EQ(State(a), "Idle");
    }
}

TEST_F(AnimatorTest, SwappingTheControllerStartsOverWithTheNewOne) {
    Animator* a = Make("Tank");
    a->SetBool("Move", true);
    w.Step(3);
    ASSERT_EQ(State(a), "Walk");
    a->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Test/Animator/Modes"));
    ASSERT_NE(a->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(a->runtimeAnimatorController()->name(), "Test/Animator/Modes");
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_EQ(State(a), "S0");
    EXPECT_FLOAT_EQ(Time(a), 0.f);
    a->SetBool("Move", true);
    a->SetBool("Move", false);
    EXPECT_EQ(Warnings("has no parameter 'Move'"), 1);
    a->SetInteger("StateI", 1);
    w.Step();
    EXPECT_EQ(State(a), "S1");

    // Assigning the field swaps too, picked up at the next use.
    a->controller = AssetRef<AnimatorController>("Test/Animator/Tank");
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FALSE(a->GetBool("Move"));
    EXPECT_EQ(a->layerCount(), 1);
}

TEST_F(AnimatorTest, ParameterMisuseWarnsOnceAndReadsZero) {
    Animator* a = Make("Tank");
    EXPECT_FALSE(a->GetBool("Nope"));
    a->SetBool("Nope", true);
    EXPECT_EQ(a->GetInteger("Aim"), 0); // a float read as an int
    a->SetInteger("Aim", 3);
    EXPECT_FLOAT_EQ(a->GetFloat("Aim"), 0.25f);
    EXPECT_EQ(Warnings("has no parameter 'Nope'"), 1);
    EXPECT_EQ(Warnings("parameter 'Aim' of controller 'Test/Animator/Tank' is not an int parameter"), 1);

    GameObject* bare = w.Create("bare");
    auto* none = bare->AddComponent<Animator>();
    none->SetBool("Move", true);
    none->SetTrigger("Fire");
    none->Play("Idle");
    w.Step();
    EXPECT_EQ(Warnings("Animator on 'bare' has no controller"), 1);
    EXPECT_EQ(none->layerCount(), 0);
    EXPECT_EQ(State(none), "");
    EXPECT_TRUE(none->GetCurrentAnimatorClipInfo(0).empty());
}
