#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}
std::string Joined() {
    std::string s;
    for (auto& e : Journal())
        s += (s.empty() ? "" : " ") + e;
    return s;
}

// Receives animation events.
class EventSink : public Behaviour {
public:
    int hits = 0;
    int lastHit = 0;
    void Hit(int n) {
        ++hits;
        lastHit = n;
    }
    void Mark(std::string what) { Journal().push_back("event:" + what); }
    void Vanish() { gameObject().SetActive(false); }
    void PlayState(std::string state) { GetComponent<Animator>()->Play(state); }
    void SwapTo(std::string path) {
        GetComponent<Animator>()->SetRuntimeAnimatorController(AssetRef<AnimatorController>(path));
    }
    static void Register(TypeBuilder<EventSink>& t) {
        t.method("Hit", &EventSink::Hit)
            .method("Mark", &EventSink::Mark)
            .method("Vanish", &EventSink::Vanish)
            .method("SwapTo", &EventSink::SwapTo)
            .method("PlayState", &EventSink::PlayState);
    }
};

// A second receiver of the same method on the same object.
class EventEcho : public Behaviour {
public:
    int hits = 0;
    void Hit(int) { ++hits; }
    static void Register(TypeBuilder<EventEcho>& t) { t.method("Hit", &EventEcho::Hit); }
};

class Recorder : public StateMachineBehaviour {
public:
    Recorder() : id(++made) {}
    static inline int made = 0;
    int id;
    void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int layer) override { Note("enter", a, info, layer); }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& info, int layer) override {
        if (!quietUpdates) Note("update", a, info, layer);
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo& info, int layer) override { Note("exit", a, info, layer); }
    static inline bool quietUpdates = false;

private:
    void Note(const char* what, Animator& a, const AnimatorStateInfo& info, int layer) {
        Journal().push_back(std::string(what) + ":" + info.name);
        EXPECT_EQ(layer, 0);
        EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).name.empty(), false);
        ids.push_back(id);
    }

public:
    static inline std::vector<int> ids;
};

// Swaps its animator's controller from its enter callback, dropping its own instance.
class Swapper : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        a.SetRuntimeAnimatorController(AssetRef<AnimatorController>(std::string("Test/Animator/Tank")));
        // Still alive here, though the animator dropped its instances.
        ++swaps;
        Journal().push_back("swapped");
    }
    int swaps = 0;
};

class AnimatorEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Register<EventSink>("AnimatorTestEventSink");
        TypeRegistry::Register<EventEcho>("AnimatorTestEventEcho");
        StateMachineBehaviour::Register<Recorder>("TestRecorder");
        StateMachineBehaviour::Register<Swapper>("TestSwapper");
        Journal().clear();
        Recorder::ids.clear();
        Recorder::quietUpdates = false;
    }
    Animator* Make(const std::string& controller, const std::string& name = "tank") {
        GameObject* go = w.Create(name);
        sink = go->AddComponent<EventSink>();
        auto* a = go->AddComponent<Animator>();
        a->controller = AssetRef<AnimatorController>("Test/Animator/" + controller);
        return a;
    }
    static std::string State(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }

    TestWorld w{TestWorldOptions::Fixtures()};
    EventSink* sink = nullptr;
};

} // namespace

TEST_F(AnimatorEventTest, EventFiresOncePerPassOnEveryLoopWithItsArgument) {
    Animator* a = Make("Events");
    auto* echo = a->gameObject().AddComponent<EventEcho>();
    a->Play("Spin"); // 0.5 s loop, event at 0.25
    w.Step(7);       // time 0.233
    EXPECT_EQ(sink->hits, 0);
    w.Step(1);
    EXPECT_EQ(sink->hits, 1);
    EXPECT_EQ(sink->lastHit, 7);
    w.Step(64); // time 2.4: passes 0, 1 and 2 crossed 0.25
    EXPECT_EQ(sink->hits, 3);
    EXPECT_EQ(echo->hits, 3); // every behaviour that has the method
    w.Step(30);
    EXPECT_EQ(sink->hits, 4);
}

TEST_F(AnimatorEventTest, OneShotFiresItsEventsOnceIncludingTheEnds) {
    Animator* a = Make("Events");
    a->Play("Once"); // events at 1 and at 0, listed out of order
    w.Step();
    EXPECT_EQ(Joined(), "event:start");
    w.Step(120); // time 4: the one-shot ended and fires nothing more
    EXPECT_EQ(Joined(), "event:start event:end");
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.9f);
}

TEST_F(AnimatorEventTest, EventWithoutReceiverIsLoggedOnce) {
    Animator* a = Make("Events");
    a->Play("Silent");
    w.Step(60); // four passes
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "animation event 'Nobody' has no receiver"), 1);
}

// The shortest loop at the highest speed crosses 1667 passes a frame, and a fast animator carries its time past
// every integer: each frame fires the events of a few passes only, and a missing receiver is warned about once.
TEST_F(AnimatorEventTest, AFrameFiresTheEventsOfAFewPassesAtMost) {
    Animator* a = Make("Events");
    a->Play("Blur");
    w.Step();
    EXPECT_GE(sink->hits, 1);
    EXPECT_LE(sink->hits, 5);
    a->speed = 1e30f;
    w.Step(3);
    EXPECT_GE(sink->hits, 4);
    EXPECT_LE(sink->hits, 20);
    EXPECT_EQ(sink->lastHit, 2);
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "animation event 'Ghost' has no receiver"), 1);
}

TEST_F(AnimatorEventTest, EventThatChangesTheAnimatorStopsTheEventsAfterIt) {
    // Each state fires its first event, then Hit, both at 0.5.
    const struct {
        const char* state;
        bool activeAfter;
        const char* stateAfter;
    } cases[] = {
        {"Deadly", false, "Deadly"}, // deactivates the object
        {"Swapper", true, "Idle"},   // swaps the controller
        {"Jumper", true, "Spin"},    // plays another state
    };
    for (const auto& c : cases) {
        Animator* a = Make("Events", c.state);
        a->Play(c.state);
        w.Step(20);
        EXPECT_EQ(sink->hits, 0) << c.state;
        EXPECT_EQ(a->gameObject().activeSelf(), c.activeAfter) << c.state;
        EXPECT_EQ(State(a), c.stateAfter) << c.state;
        Object::Destroy(&a->gameObject());
    }
}

TEST_F(AnimatorEventTest, AnimatorDeactivatedByItsEventResetsWhenActivatedAgain) {
    Animator* a = Make("Events");
    a->Play("Deadly");
    w.Step(20);
    ASSERT_FALSE(a->gameObject().activeSelf());
    w.Step(5);
    a->gameObject().SetActive(true);
    EXPECT_EQ(State(a), "Rest");
    w.Step(20);
    EXPECT_EQ(State(a), "Rest");
}

TEST_F(AnimatorEventTest, StateCallbacksRunEnterUpdateAndExitInOrder) {
    Animator* a = Make("Callbacks");
    EXPECT_TRUE(Journal().empty()); // the entry state's enter waits for the first frame
    w.Step();
    EXPECT_EQ(Joined(), "enter:A update:A");
    Journal().clear();
    w.Step();
    EXPECT_EQ(Joined(), "update:A");
    Journal().clear();
    a->SetTrigger("Go");
    w.Step();
    // Exit and enter on the change, then the new state's events, then its update.
    EXPECT_EQ(Joined(), "exit:A enter:B event:event update:B");
    Journal().clear();
    a->Play("A");
    EXPECT_EQ(Joined(), "exit:B enter:A");

    // Instances belong to one animator and one state.
    Journal().clear();
    Recorder::ids.clear();
    Recorder::quietUpdates = true;
    Animator* b = Make("Callbacks", "other");
    w.Step();
    a->SetTrigger("Go");
    b->SetTrigger("Go");
    w.Step();
    ASSERT_EQ(Joined(), "enter:A exit:A enter:B event:event exit:A enter:B event:event");
    const auto& ids = Recorder::ids;
    EXPECT_EQ(ids[0], ids[3]); // b's A
    EXPECT_NE(ids[1], ids[3]); // a's A is another instance
    EXPECT_NE(ids[2], ids[4]); // and so is a's B
    EXPECT_NE(ids[1], ids[2]); // states do not share theirs
}

TEST_F(AnimatorEventTest, CallbackThatSwapsTheControllerStopsTheRest) {
    Animator* a = Make("Callbacks");
    w.Step();
    Journal().clear();
    a->Play("C"); // Swapper, then a Recorder that must not run
    EXPECT_EQ(Joined(), "exit:A swapped");
    EXPECT_EQ(State(a), "Idle");
    w.Step(3);
    EXPECT_EQ(Joined(), "exit:A swapped");
}

TEST_F(AnimatorEventTest, PlayBeforeTheFirstActivationEntersAtTheFirstFrame) {
    GameObject* go = w.Create("late");
    go->SetActive(false);
    go->AddComponent<EventSink>();
    auto* a = go->AddComponent<Animator>();
    a->controller = AssetRef<AnimatorController>("Test/Animator/Callbacks");
    a->Play("B");
    EXPECT_EQ(State(a), "B");
    w.Step(3);
    EXPECT_TRUE(Journal().empty());
    go->SetActive(true);
    EXPECT_EQ(State(a), "B"); // a first activation is no reset
    w.Step();
    EXPECT_EQ(Joined(), "enter:B event:event update:B");
}
