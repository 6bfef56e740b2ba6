/*
 * Checks animator controllers from their JSON definition to the Animator that plays them. A
 * definition comes either from a resource file through Resources::Load or from inline text through
 * Parse; a faulty one gives null and a single logged error that names its source. The later tests
 * instantiate objects whose Animator refers to a controller, step the world frame by frame and
 * read the current state back. The test world supplies the fixtures, the frame steps and the log
 * that the counts rely on.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class AnimatorControllerTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each starts with its own world.
    TestWorld w{TestWorldOptions::Fixtures()};
};

} // namespace

TEST_F(AnimatorControllerTest, LoadsStatesTransitionsAndEventsFromItsFile) {
    auto c = Resources::Load<AnimatorController>("Test/Animator/Tank");
    ASSERT_NE(c, nullptr);
    // Comparing the pointers, not the contents, shows that both loads give the same object.
    EXPECT_EQ(c, Resources::Load<AnimatorController>("Test/Animator/Tank")); // cached, shared
    ASSERT_EQ(c->layers().size(), 1u);
    const auto& layer = c->layers()[0];
    // States refer to each other by index: entry and a transition's target are signed positions in
    // the layer's own list of states, hence the casts.
    EXPECT_EQ(layer.states[static_cast<size_t>(layer.entry)].name, "Idle");
    const int jump = c->FindState(0, "Jump");
    // The assertion must come before the cast below, which would turn a negative index into a huge
    // one.
    ASSERT_GE(jump, 0);
    const auto& t = layer.states[static_cast<size_t>(jump)].transitions.at(0);
    EXPECT_EQ(layer.states[static_cast<size_t>(t.to)].name, "Land");
    EXPECT_TRUE(t.hasExitTime);
    EXPECT_FLOAT_EQ(t.exitTime, 0.5f);
    EXPECT_EQ(c->parameters()[static_cast<size_t>(c->FindParameter("Aim"))].type, AnimatorController::ParamType::Float);

    auto events = Resources::Load<AnimatorController>("Test/Animator/Events");
    ASSERT_NE(events, nullptr);
    const auto& once = events->layers()[0].states[static_cast<size_t>(events->FindState(0, "Once"))];
    ASSERT_EQ(once.events.size(), 2u);
    // The argument of an event is a variant, and std::get throws if it holds anything but a
    // string.
    EXPECT_FLOAT_EQ(once.events[0].time, 0.f); // sorted by time
    EXPECT_EQ(std::get<std::string>(once.events[0].arg), "start");
}

TEST_F(AnimatorControllerTest, MalformedControllerIsAnErrorNamingTheFile) {
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"Test/Animator/BadJson", "BadJson.json:3:1: syntax error"},
        {"Test/Animator/UnknownParam", "unknown parameter \"Ghost\""},
        {"Test/Animator/MissingState", "no state \"Nowhere\" in layer \"Base\""},
        {"Test/Animator/NoSuchFile", "not found"},
    };
    for (const auto& c : cases) {
        // Without this, the errors of earlier cases would stay in the log and could satisfy the
        // message check of a later one.
        w.log().Clear();
        EXPECT_EQ(Resources::Load<AnimatorController>(c.path), nullptr) << c.path;
        // Exactly one error for the path: a failure must be neither silent nor reported a second
        // time on its way up through the loader.
        EXPECT_EQ(w.log().Count(LogLevel::Error, c.path), 1) << w.log().Dump();
        EXPECT_TRUE(w.log().Contains(c.message)) << w.log().Dump();
    }
}

TEST_F(AnimatorControllerTest, ParserNamesTheFaultyField) {
    // Each text has one fault, and the message leads to it by a path with indexes from 0:
    // states.1.length is the length of the second state, Blink. The misspelt key lenght is itself
    // a fault, since unknown keys are refused rather than ignored. Numbers are printed in short
    // form, so 1e5 comes back as 100000.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"states": [{"name": "A", "lenght": 1}]}]})", "field layers.0.states.0.lenght: unknown key"},
        {R"({"parameters": [{"name": "N", "type": "int"}],
             "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "N", "mode": "true"}]}]}]}]})",
         "mode \"true\" does not apply"},
        {R"({"parameters": [{"name": "N", "type": "int"}],
             "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "N", "mode": "equals"}]}]}]}]})",
         "conditions.0.value: missing"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "needs conditions or an exit time"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 1.5, "method": "M"}]}]}]})", "within 0..1"},
        {R"({"layers": [{"states": [{"name": "A", "behaviours": ["NobodyRegisteredThis"]}]}]})",
         "unknown state behaviour"},
        {R"({"layers": [{"entry": "B", "states": [{"name": "A"}]}]})", "field layers.0.entry: no state \"B\""},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "a second state named \"A\""},
        {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})",
         "length: state \"A\" has length 0; it must be from 0.001 to 3600 seconds"},
        // Out of these ranges one frame carries the state's time past every integer.
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "Blink", "length": 1e-30}]}]})",
         "states.1.length: state \"Blink\" has length 1e-30"},
        {R"({"layers": [{"states": [{"name": "Hours", "length": 1e5}]}]})", "state \"Hours\" has length 100000"},
        {R"({"layers": [{"states": [{"name": "Rush", "speed": 1e38}]}]})",
         "states.0.speed: state \"Rush\" has speed 1e+38; it must be from -100 to 100"},
        {R"({"layers": [{"states": [{"name": "Back", "speed": -101}]}]})", "state \"Back\" has speed -101"},
    };
    for (const auto& c : cases) {
        w.log().Clear();
        // The second argument is only the name that errors are reported under; no such file is
        // read.
        EXPECT_EQ(AnimatorController::Parse(c.text, "inline.json"), nullptr) << c.text;
        EXPECT_EQ(w.log().Count(LogLevel::Error, "inline.json"), 1) << c.text;
        EXPECT_TRUE(w.log().Contains(c.message)) << w.log().Dump();
    }
}

TEST_F(AnimatorControllerTest, AnimatorWithABrokenControllerStaysInert) {
    GameObject* go = w.Instantiate("Test/Animator/BrokenObject");
    ASSERT_NE(go, nullptr);
    auto* a = go->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    w.Step(5);
    // Calls on an Animator without a controller must be harmless, both before and between frames.
    a->SetBool("Move", true);
    a->SetBool("Move", false);
    a->Play("Idle");
    w.Step(5);
    EXPECT_EQ(a->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(a->layerCount(), 0);
    // The state info is an empty one instead of an error, and its IsName answers false even for
    // the empty name, so no caller can mistake it for a real state.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "");
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName(""));
    EXPECT_EQ(a->GetCurrentClipName(0), "");
    // Loaded once, not again every frame.
    EXPECT_EQ(w.log().Count(LogLevel::Error, "UnknownParam.json"), 1);
    // Two SetBool calls and one Play met the missing controller, yet the warning is logged once.
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "has no controller"), 1);
}

TEST_F(AnimatorControllerTest, TemplateSetsControllerSpeedAndUpdateMode) {
    GameObject* go = w.Instantiate("Test/Animator/TankObject");
    ASSERT_NE(go, nullptr);
    auto* a = go->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->controller.path(), "Test/Animator/Tank");
    EXPECT_FLOAT_EQ(a->speed, 2.f);
    EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
    // With a time scale of 0 scaled time stands still, so any progress below comes from the
    // UnscaledTime mode.
    Time::SetTimeScale(0);
    w.Step(15);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Idle");
    // 15 frames of 1/60 s are 0.25 s, doubled by the speed of 2 to 0.5 s, which is half of a state
    // one second long.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);

    // A copy of the live object gets the fields and starts from its entry state.
    GameObject* copy = GameObject::Instantiate(*go);
    auto* b = copy->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(b->speed, 2.f);
    EXPECT_FLOAT_EQ(b->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}
