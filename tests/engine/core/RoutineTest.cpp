/*
 * Checks when coroutines and named delayed calls of a behaviour run, and what stops them. A Runner
 * component appends a word to its log at each point of interest, and the tests step a TestWorld by
 * frames or by seconds and compare that log. Starting a routine runs it at once up to its first
 * wait, so entries can appear before any step. Later entries depend on frame count, scaled or real
 * time, or a predicate. Time scale, object activation and destruction are then changed between
 * steps to show which waits hold, resume or end.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Waits.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Supplies the routines and callbacks under test. Results stay in public fields, so a test reads
// them straight after stepping.
class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    int ticks = 0;
    bool flag = false;

    Routine Frames() {
        log.push_back("f0:" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("f1:" + std::to_string(Time::frameCount()));
        co_await WaitFrames{3};
        log.push_back("f4:" + std::to_string(Time::frameCount()));
    }
    Routine Seconds(float s) {
        co_await WaitSeconds{s};
        log.push_back("scaled");
    }
    Routine RealSeconds(float s) {
        co_await WaitRealSeconds{s};
        log.push_back("real");
    }
    Routine UntilFlag() {
        // The predicate reads flag afresh through this, so a test steers the routine by setting
        // the field between steps.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
        co_await WaitWhile{[this] { return flag; }};
        log.push_back("while");
    }
    Routine Child() {
        log.push_back("child-start");
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back("child-end");
    }
    // Awaiting Child() holds the parent until the child has finished, through both of the child's
    // frame waits.
    Routine Parent() {
        log.push_back("parent-start");
        co_await Child();
        log.push_back("parent-end");
    }
    Routine EndOfFrame() {
        co_await WaitEndOfFrame{};
        log.push_back("eof:" + std::to_string(lateSeen));
    }
    // Counts before it waits, so a start followed by n steps leaves ticks n + 1 higher.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine HideSelfAfter(float s) {
        co_await WaitSeconds{s};
        gameObject().SetActive(false);
        log.push_back("after-hide"); // runs on to the next wait, then stops
        co_await NextFrame{};
        log.push_back("never");
    }
    void LateUpdate() override { ++lateSeen; }
    void Tick() { log.push_back("tick"); }
    void Tock() { log.push_back("tock"); }
    Routine Named() {
        log.push_back("named");
        co_return;
    }
    // Lets EndOfFrame show whether LateUpdate had already run when it resumed.
    int lateSeen = 0;

    static void Register(TypeBuilder<Runner>& t) {
        // These strings are the names the tests hand to Invoke and InvokeRepeating. Named differs
        // from the other two in returning a Routine, which has to be started rather than just
        // called.
        t.method("Tick", &Runner::Tick).method("Tock", &Runner::Tock).method("Named", &Runner::Named);
    }
};

// Gives each test a fresh world with one active Runner that has already been through a frame. The
// type is registered before the component is added.
class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Register<Runner>("Runner");
        r = w.Create("runner")->AddComponent<Runner>();
        w.Step();
    }
    TestWorld w;
    Runner* r = nullptr;
};

} // namespace

TEST_F(RoutineTest, FrameWaitsResumeOnTheRightFrames) {
    // Frame numbers are compared relative to this one, since SetUp has already stepped. With f as
    // the start, NextFrame resumes at f + 1 and WaitFrames{3} three frames later, at f + 4. Five
    // steps go one frame past that.
    const int64_t f = Time::frameCount();
    r->StartRoutine(r->Frames());
    w.Step(5);
    ASSERT_EQ(r->log.size(), 3u);
    EXPECT_EQ(r->log[0], "f0:" + std::to_string(f));
    EXPECT_EQ(r->log[1], "f1:" + std::to_string(f + 1));
    EXPECT_EQ(r->log[2], "f4:" + std::to_string(f + 4));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    r->StartRoutine(r->Seconds(0.5f));
    r->StartRoutine(r->RealSeconds(0.5f));
    Time::SetTimeScale(0.f);
    // A full second passes in real time but none in scaled time, so only the real wait of 0.5
    // ends.
    w.RunFor(1.f);
    EXPECT_EQ(r->log, std::vector<std::string>{"real"});
    Time::SetTimeScale(1.f);
    // The scaled wait has used 0.4 of its 0.5 seconds here, so it still holds. The next 0.2 brings
    // it to 0.6 and past its end.
    w.RunFor(0.4f);
    EXPECT_EQ(r->log.size(), 1u);
    w.RunFor(0.2f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, PredicateWaitsAndEndOfFrame) {
    r->StartRoutine(r->UntilFlag());
    w.Step(3);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    w.Step();
    EXPECT_EQ(r->log, std::vector<std::string>{"until"});
    // With flag still true the routine now sits in WaitWhile, so these frames add nothing until
    // flag drops.
    w.Step(2);
    r->flag = false;
    w.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"until", "while"}));
    r->log.clear();
    // Taken as a base because earlier frames have counted too. The step below adds one LateUpdate
    // before the routine resumes.
    const int late = r->lateSeen;
    r->StartRoutine(r->EndOfFrame());
    w.Step();
    // Resumed at the end of the same frame, after LateUpdate.
    EXPECT_EQ(r->log, std::vector<std::string>{"eof:" + std::to_string(late + 1)});
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    r->StartRoutine(r->Parent());
    // No step has run yet: the start carried the parent into the child and on to the child's first
    // wait.
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start"}));
    w.Step();
    EXPECT_EQ(r->log.size(), 2u);
    // The second step ends the child's last wait, and the parent goes on in that same step without
    // costing another frame.
    w.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StopByHandleAndStopWhenDeactivatedOrDestroyed) {
    RoutineHandle h = r->StartRoutine(r->Forever());
    w.Step(3);
    // One tick from the start itself plus one for each of three steps.
    EXPECT_EQ(r->ticks, 4);
    r->StopRoutine(h);
    w.Step(3);
    EXPECT_EQ(r->ticks, 4);

    r->StartRoutine(r->HideSelfAfter(0.1f));
    w.RunFor(1.f);
    EXPECT_EQ(r->log, std::vector<std::string>{"after-hide"});
    EXPECT_EQ(w.engine().routines().Count(), 0u);
    // Reactivating the object does not bring the routine back. It was ended, not paused, so
    // "never" stays out of the log.
    r->gameObject().SetActive(true);
    w.Step(3);
    EXPECT_EQ(r->log, std::vector<std::string>{"after-hide"});

    r->StartRoutine(r->Forever());
    // Copied before the object is destroyed, so the check below need not read the component. The
    // value is 5: the 4 ticks from before plus the one made by this start.
    const int ticks = r->ticks;
    Object::Destroy(&r->gameObject());
    w.Step(3);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(w.engine().routines().Count(), 0u);
    // Starting a routine on an inactive object is refused with a log line.
    GameObject* off = w.Create("off");
    auto* other = off->AddComponent<Runner>();
    off->SetActive(false);
    EXPECT_FALSE(other->StartRoutine(other->Forever()));
    EXPECT_TRUE(w.log().Contains("inactive"));
}

TEST_F(RoutineTest, DelayedCallsByName) {
    // Tick is due at 0.5, Tock at 0.2 and then every 0.5, so next at 0.7. By 0.45 only Tock has
    // run, and by 0.55 Tick has joined it while the second Tock is still to come.
    r->Invoke("Tick", 0.5f);
    r->InvokeRepeating("Tock", 0.2f, 0.5f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    w.RunFor(0.45f);
    EXPECT_EQ(r->log, std::vector<std::string>{"tock"});
    w.RunFor(0.1f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"tock", "tick"}));
    // A single call is no longer pending once it has run, while a repeating one stays pending
    // until cancelled.
    EXPECT_FALSE(r->IsInvoking("Tick"));
    EXPECT_TRUE(r->IsInvoking("Tock"));
    r->CancelInvoke("Tock");
    w.RunFor(1.f);
    EXPECT_EQ(r->log.size(), 2u);
    // A method returning a routine is started.
    r->Invoke("Named", 0.f);
    w.Step();
    EXPECT_EQ(r->log.back(), "named");
    // Time scale 0 holds delayed calls.
    r->log.clear();
    r->Invoke("Tick", 0.1f);
    Time::SetTimeScale(0.f);
    w.RunFor(1.f);
    EXPECT_TRUE(r->log.empty());
    Time::SetTimeScale(1.f);
    w.RunFor(0.2f);
    EXPECT_EQ(r->log, std::vector<std::string>{"tick"});
}

TEST_F(RoutineTest, DelayedCallOfADeactivatedOrDestroyedObjectNeverRuns) {
    r->Invoke("Tick", 0.2f);
    // Switching off drops the pending call for good. Switching on again before it was due does not
    // restore it.
    r->gameObject().SetActive(false);
    r->gameObject().SetActive(true);
    w.RunFor(0.5f);
    EXPECT_TRUE(r->log.empty());
    r->Invoke("Tick", 0.2f);
    Object::Destroy(&r->gameObject());
    w.RunFor(0.5f);
    EXPECT_EQ(w.engine().delayedCalls().IsPending(*r), false);
}

TEST_F(RoutineTest, DelayedCallOfAnUnknownNameIsLoggedOnce) {
    r->Invoke("Missing", 0.1f);
    // Asked for twice under the same unknown name, yet the log gets one line.
    r->Invoke("Missing", 0.1f);
    w.RunFor(0.5f);
    EXPECT_EQ(w.log().Count("Missing"), 1);
    EXPECT_FALSE(r->IsInvoking("Missing"));
}

TEST_F(RoutineTest, DelayedCallsAreRefusedOnAnInactiveObject) {
    struct Case {
        const char* name;
        std::function<void(Runner&)> invoke;
    };
    const Case cases[] = {
        {"Invoke", [](Runner& x) { x.Invoke("Tick", 0.1f); }},
        {"InvokeRepeating", [](Runner& x) { x.InvokeRepeating("Tick", 0.1f, 0.1f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->log.clear();
        // Cleared for each case, so the refusal logged for Invoke cannot pass for the one expected
        // from InvokeRepeating.
        w.log().Clear();
        r->gameObject().SetActive(false);
        c.invoke(*r);
        EXPECT_FALSE(r->IsInvoking());
        EXPECT_TRUE(w.log().Contains("inactive")) << w.log().Dump();
        // Time runs both while the object is off and after it is on again, which tells a refused
        // call from one merely held back.
        w.RunFor(0.5f);
        r->gameObject().SetActive(true);
        w.RunFor(0.5f);
        EXPECT_TRUE(r->log.empty());
    }
    // A disabled behaviour on an active object still takes delayed calls, as it takes routines.
    r->SetEnabled(false);
    r->Invoke("Tick", 0.1f);
    w.RunFor(0.3f);
    EXPECT_EQ(r->log, std::vector<std::string>{"tick"});
}

TEST_F(RoutineTest, StopRoutineStopsOnlyTheCallersOwnRoutine) {
    auto* other = w.Create("other")->AddComponent<Runner>();
    w.Step();
    RoutineHandle mine = r->StartRoutine(r->Forever());
    RoutineHandle theirs = other->StartRoutine(other->Forever());
    // Each runner tries to stop the other's routine and nothing happens: both reach 3, one tick
    // from the start and two from the steps. The same handles work once their owners use them.
    other->StopRoutine(mine);
    r->StopRoutine(theirs);
    w.Step(2);
    EXPECT_EQ(r->ticks, 3);
    EXPECT_EQ(other->ticks, 3);
    r->StopRoutine(mine);
    other->StopRoutine(theirs);
    w.Step(2);
    EXPECT_EQ(r->ticks, 3);
    EXPECT_EQ(other->ticks, 3);
}
