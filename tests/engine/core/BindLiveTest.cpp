/*
 * Exercises BindLive, which makes a callable from an object and a member function that may be
 * called after the object is gone. Targets are behaviours in a test world or a plain object behind
 * a weak pointer. The classes record what reaches them, so a dropped call shows as a missing entry
 * or an unchanged count.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace eng;

namespace {

class Listener : public Behaviour {
public:
    std::vector<std::string> heard;
    void Ping() { heard.push_back("ping"); }
    // Bound values come first, the call's own after them.
    void Pair(const std::string& bound, int arg) { heard.push_back(bound + ":" + std::to_string(arg)); }
    virtual void Back() { heard.push_back("base back"); }
};

class LoudListener : public Listener {
public:
    void Back() override { heard.push_back("loud back"); }
};

class Shared {
public:
    int calls = 0;
    void Add(int n) { calls += n; }
};

class BindLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test of the fixture, so the same names can be registered again
        // within one run.
        TypeRegistry::Register<Listener>("BindLiveListener");
        TypeRegistry::Register<LoudListener>("BindLiveLoudListener");
    }
    TestWorld w;
};

} // namespace

TEST_F(BindLiveTest, CallsTheMemberWithBoundThenCallArgumentsAndDispatchesVirtually) {
    auto* a = w.Create("a")->AddComponent<Listener>();
    auto* loud = w.Create("loud")->AddComponent<LoudListener>();
    std::function<void()> ping = BindLive(a, &Listener::Ping);
    std::function<void(int)> pair = BindLive(a, &Listener::Pair, std::string("x"));
    // The member is named through the base class, but the object is a LoudListener, so its
    // override has to answer.
    std::function<void()> back = BindLive(static_cast<Listener*>(loud), &Listener::Back);
    ping();
    pair(3);
    pair(4);
    back();
    EXPECT_EQ(a->heard, (std::vector<std::string>{"ping", "x:3", "x:4"}));
    EXPECT_EQ(loud->heard, (std::vector<std::string>{"loud back"}));
}

// The callable outlives its target: once the object is gone a call is dropped, and a new object in the same
// slot is not reached.
TEST_F(BindLiveTest, ACallAfterTheTargetIsDestroyedDoesNothing) {
    GameObject* go = w.Create("a");
    auto* a = go->AddComponent<Listener>();
    std::function<void(int)> pair = BindLive(a, &Listener::Pair, std::string("x"));
    Object::Destroy(go);
    // Destroy is deferred, so the target is really gone only after this step.
    w.Step();
    pair(1);
    auto* next = w.Create("b")->AddComponent<Listener>();
    pair(2);
    EXPECT_TRUE(next->heard.empty());

    // Binding a null target is allowed and gives a callable that does nothing.
    std::function<void()> none = BindLive(static_cast<Listener*>(nullptr), &Listener::Ping);
    none();
}

TEST(BindLiveWeak, CallsWhileAnOwnerHoldsTheObjectAndNotAfter) {
    auto shared = std::make_shared<Shared>();
    // The callable gets only a weak pointer and must not keep the object alive; the expired check
    // after the reset proves that it does not.
    std::function<void(int)> add = BindLive(std::weak_ptr<Shared>(shared), &Shared::Add);
    add(2);
    add(3);
    EXPECT_EQ(shared->calls, 5);
    std::weak_ptr<Shared> watch = shared;
    shared.reset();
    EXPECT_TRUE(watch.expired());
    add(4); // dropped, no crash
}
