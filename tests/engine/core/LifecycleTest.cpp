/*
 * Runs small worlds frame by frame and checks when behaviours wake, start, update and go away, and
 * what happens when callbacks change the object tree midway. Probe writes its callbacks to a
 * shared journal, which tests clear to look at one stretch of time alone. Other behaviours count
 * calls or run a hook given by the test. Creation, activation and deactivation act at once, while
 * Start, updates and deferred destruction need a Step, so the place of the Step calls decides what
 * a check can see.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Waits.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe();
        // The journal is shared by the tests, and the comparisons below take it as a whole.
        Probe::Journal().clear();
    }
    TestWorld w;
};

// Runs first among updates whatever its creation order.
class EarlyProbe : public Behaviour {
public:
    // Writes to the same journal as Probe, so one list shows the order between the two types.
    void Update() override { Probe::Journal().push_back(gameObject().name() + ":EarlyUpdate"); }
};

} // namespace

// Adding the component wakes and enables it at once, while Start waits for the first frame.
// Switching the object off and on again repeats only OnDisable and OnEnable, not Awake or Start.
TEST_F(LifecycleTest, CallbacksRunInOrderThroughAnObjectsLife) {
    GameObject* go = w.Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(Probe::Joined(), "a:Awake a:OnEnable");
    w.Step();
    EXPECT_EQ(Probe::Joined(), "a:Awake a:OnEnable a:Start a:Update a:LateUpdate");
    Probe::Journal().clear();
    go->SetActive(false);
    // Adds nothing to the journal, because an inactive object gets no updates.
    w.Step();
    go->SetActive(true);
    Object::Destroy(go);
    EXPECT_EQ(Probe::Joined(), "a:OnDisable a:OnEnable");
    w.Step();
    // Destroy is deferred: the object still updates this frame, then is disabled and destroyed.
    EXPECT_EQ(Probe::Joined(), "a:OnDisable a:OnEnable a:Update a:LateUpdate a:OnDisable a:OnDestroy");
}

// Under an inactive parent the child is active itself but not in the hierarchy, so its component
// sleeps until the parent is switched on.
TEST_F(LifecycleTest, ObjectCreatedInactiveWakesAtItsFirstActivation) {
    GameObject* parent = w.Create("parent");
    parent->SetActive(false);
    GameObject* child = w.Create("child", &parent->transform());
    auto* p = child->AddComponent<Probe>();
    w.Step(3);
    EXPECT_TRUE(Probe::Journal().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Probe::Joined(), "child:Awake child:OnEnable");
    w.Step();
    EXPECT_EQ(Probe::Joined(), "child:Awake child:OnEnable child:Start child:Update child:LateUpdate");
    // A disabled behaviour wakes with its object but is neither enabled nor started.
    Probe::Journal().clear();
    GameObject* other = w.Create("other");
    other->SetActive(false);
    auto* q = other->AddComponent<Probe>();
    // Has to come before the activation, which would otherwise enable the behaviour along with
    // waking it.
    q->SetEnabled(false);
    other->SetActive(true);
    w.Step();
    EXPECT_EQ(Probe::Joined(), "other:Awake child:Update child:LateUpdate");
    (void)p;
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateIsFirstUpdatedNextFrame) {
    GameObject* spawner = w.Create("spawner");
    auto* p = spawner->AddComponent<Probe>();
    p->quiet = true;
    // The spawner was made quiet only after it had woken, so its first entries are removed here
    // and the journal shows the late object alone.
    Probe::Journal().clear();
    int frames = 0;
    p->onUpdate = [&](Probe&) {
        // The counter lets only the first frame spawn, so the second step adds no further object.
        if (frames++ == 0) w.Create("late")->AddComponent<Probe>();
    };
    w.Step();
    EXPECT_EQ(Probe::Joined(), "late:Awake late:OnEnable");
    w.Step();
    EXPECT_EQ(Probe::Joined(), "late:Awake late:OnEnable late:Start late:Update late:LateUpdate");
}

// Destroying from within Update only marks the object. Its Update and LateUpdate still run, and
// OnDisable and OnDestroy follow in the same step.
TEST_F(LifecycleTest, ObjectDestroyingItselfInUpdateFinishesThatUpdate) {
    GameObject* go = w.Create("self");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    bool after = false;
    p->onUpdate = [&](Probe& me) {
        Object::Destroy(&me.gameObject());
        after = me.gameObject().name() == "self"; // still readable within the frame
    };
    w.Step();
    EXPECT_TRUE(after);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Probe::Joined(), "self:Awake self:OnEnable self:Start self:Update self:LateUpdate self:OnDisable "
                               "self:OnDestroy");
}

TEST_F(LifecycleTest, RefReadsNullOnceItsObjectIsDestroyed) {
    GameObject* go = w.Create("r");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> goRef(go);
    Ref<Probe> pRef(p);
    // A handle converted to the base type must follow the same object and turn null along with the
    // others.
    Ref<Behaviour> asBase = pRef;
    Object::Destroy(go);
    EXPECT_TRUE(goRef); // deferred to the end of the frame
    w.Step();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(pRef);
    EXPECT_FALSE(asBase);
    // The freed slot is reused by a new object without reviving the old handle.
    GameObject* fresh = w.Create("fresh");
    EXPECT_FALSE(goRef);
    EXPECT_EQ(Ref<GameObject>(fresh).get(), fresh);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = w.Create("c");
    auto* p = go->AddComponent<Probe>();
    w.Step();
    Probe::Journal().clear();
    Object::Destroy(p);
    w.Step();
    // The component is destroyed at the end of the frame, so it still gets its last updates.
    EXPECT_EQ(Probe::Joined(), "c:Update c:LateUpdate c:OnDisable c:OnDestroy");
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    Object::Destroy(&go->transform()); // refused: an object keeps its transform
    w.Step();
    // The object still has a live handle a frame after the request to destroy its transform.
    EXPECT_NE(Ref<GameObject>(go).get(), nullptr);
}

TEST_F(LifecycleTest, ExecutionOrderPutsLowerPriorityTypesFirst) {
    // The behaviour created second has to run first: order -100 goes ahead of Probe in spite of
    // the order of creation.
    TypeRegistry::Register<EarlyProbe>("EarlyProbe", [](TypeBuilder<EarlyProbe>& t) { t.order(-100); });
    w.Create("first")->AddComponent<Probe>()->quiet = false;
    w.Create("second")->AddComponent<EarlyProbe>();
    w.Step();
    // Drops the waking and starting entries, so that the next step shows one ordinary frame.
    Probe::Journal().clear();
    w.Step();
    EXPECT_EQ(Probe::Joined(), "second:EarlyUpdate first:Update first:LateUpdate");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeOnce) {
    GameObject* root = w.Create("root");
    GameObject* kid = w.Create("kid", &root->transform());
    GameObject* off = w.Create("off", &root->transform());
    // Switched off before it gets its component, so that Probe never wakes and has no disable to
    // hear when the root goes off.
    off->SetActive(false);
    kid->AddComponent<Probe>();
    off->AddComponent<Probe>();
    w.Step();
    Probe::Journal().clear();
    root->SetActive(false);
    // Repeating the call must not send OnDisable a second time.
    root->SetActive(false);
    EXPECT_EQ(Probe::Joined(), "kid:OnDisable");
    EXPECT_FALSE(kid->activeInHierarchy());
    // The search by name skips inactive objects, while Find on a transform, used at the end, does
    // reach an inactive child.
    EXPECT_EQ(GameObject::Find("kid"), nullptr);
    root->SetActive(true);
    EXPECT_EQ(GameObject::Find("root/kid"), kid);
    EXPECT_EQ(root->transform().Find("off")->gameObject().name(), "off");
}

TEST_F(LifecycleTest, SendMessageCallsByNameAndReportsAMissingReceiverOnce) {
    GameObject* go = w.Create("m");
    auto* p = go->AddComponent<Probe>();
    go->SendMessage("Add", 5);
    // The float argument reaches the same method as the integer before it: 5 + 2 gives 7.
    go->SendMessage("Add", 2.f);
    EXPECT_EQ(p->value, 7);
    go->SendMessage("NoSuchMethod");
    go->SendMessage("NoSuchMethod");
    // Sent twice but logged once, so a message repeated each frame does not flood the log.
    EXPECT_EQ(w.log().Count("NoSuchMethod"), 1);
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
    GameObject* a = w.Create("a");
    GameObject* b = w.Create("b");
    a->transform().SetPosition(Vector3(1, 2, 3));
    a->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    a->transform().SetLocalScale(Vector3(2, 2, 2));
    b->transform().SetPosition(Vector3(5, 0, 0));
    // By default the world position is kept, so the local position is recalculated against the
    // parent's move, turn and scale.
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(b->transform().position(), Vector3(5, 0, 0));
    // Parent's +z is world +x after 90 degrees about y; scale 2 doubles local offsets.
    EXPECT_EQ(a->transform().TransformPoint(Vector3(0, 0, 1)), Vector3(3, 2, 3));
    // The way back from world to local: (3, 2, 3) less the parent's position is (2, 0, 0), turned
    // back it is (0, 0, 2), and divided by the scale of 2 it is (0, 0, 1).
    EXPECT_EQ(a->transform().InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0, 0, 1));
    b->transform().SetParent(nullptr, false);
    // With no parent frame to apply, world and local position are the same numbers.
    EXPECT_EQ(b->transform().position(), b->transform().localPosition());
    EXPECT_NEAR(Quaternion::Angle(a->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.f, 1e-3f);
}

namespace {

// Runs a test's hook from its destroy or disable callback.
class Hooked : public Behaviour {
public:
    std::function<void(Hooked&)> onDisable;
    std::function<void(Hooked&)> onDestroy;
    void OnDisable() override {
        // The hooks are optional, and calling an empty std::function would throw.
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

} // namespace

// Each case builds a fresh tree, lets a destroy callback change it while it is being taken apart,
// and then looks for links to freed objects. Root, child and grandchild must be gone in each case,
// and the outsider must survive.
TEST_F(LifecycleTest, DestroyingATreeWhileItsCallbacksRearrangeItLeavesNothingLinkedToFreedObjects) {
    // root > child > grandchild, and an outsider root of its own.
    struct Tree {
        GameObject* root;
        GameObject* child;
        GameObject* grandchild;
        GameObject* outsider;
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> arrange; // hooks callbacks and starts the destroy
        std::function<void(Tree&, const Ref<GameObject>& outsider)> check;
    };
    const Case cases[] = {
        {"grandchild moves to an outsider while its tree is destroyed",
         [](Tree& t) {
             Transform* to = &t.outsider->transform();
             // The hook runs in a later step, after this lambda has returned, so it holds a copy
             // of the pointer and no reference to the local variable.
             t.grandchild->AddComponent<Hooked>()->onDestroy = [to](Hooked& h) { h.transform().SetParent(to); };
             Object::Destroy(t.root);
         },
         [](Tree&, const Ref<GameObject>& outsider) {
             ASSERT_TRUE(outsider);
             EXPECT_EQ(outsider->transform().childCount(), 0);
         }},
        {"child destroys its parent at once from its own destroy",
         [](Tree& t) {
             GameObject* parent = t.root;
             // The parent is destroyed from inside its child's destruction, so the same child is
             // reached a second time on the way down.
             t.child->AddComponent<Hooked>()->onDestroy = [parent](Hooked&) { Object::DestroyImmediate(parent); };
             Object::Destroy(t.child);
         },
         [](Tree&, const Ref<GameObject>& outsider) { EXPECT_TRUE(outsider); }},
        {"outsider moves under the dying root and survives as a root",
         [](Tree& t) {
             Transform* into = &t.root->transform();
             GameObject* outsider = t.outsider;
             t.root->AddComponent<Hooked>()->onDestroy = [into, outsider](Hooked&) {
                 outsider->transform().SetParent(into);
             };
             Object::Destroy(t.root);
         },
         [](Tree&, const Ref<GameObject>& outsider) {
             ASSERT_TRUE(outsider);
             // It was moved under a root that was already dying, so it has to be detached again
             // and not destroyed with it.
             EXPECT_EQ(outsider->transform().parent(), nullptr);
             EXPECT_TRUE(outsider->activeInHierarchy());
             EXPECT_EQ(GameObject::Find("outsider"), outsider.get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = w.engine().ObjectCount();
        Tree t;
        t.root = w.Create("root");
        t.child = w.Create("child", &t.root->transform());
        t.grandchild = w.Create("grandchild", &t.child->transform());
        t.outsider = w.Create("outsider");
        // The raw pointers in the tree dangle after the destroy, so the checks for survival go
        // through these handles.
        const Ref<GameObject> root(t.root), child(t.child), grandchild(t.grandchild), outsider(t.outsider);
        w.Step();
        c.arrange(t);
        // The first step carries out the deferred destroy, and the second runs a whole frame over
        // what remains.
        w.Step(2);
        EXPECT_FALSE(root);
        EXPECT_FALSE(child);
        EXPECT_FALSE(grandchild);
        c.check(t, outsider);
        // A survivor may have no parent or a living one. A parent that was freed would show here
        // as a null handle.
        for (GameObject* g : w.engine().AllObjects()) {
            if (Transform* p = g->transform().parent()) {
                EXPECT_NE(Ref<GameObject>(&p->gameObject()).get(), nullptr);
            }
        }
        // Removes the outsider at once, so the count returns to its start and the next case can
        // use the same names.
        if (GameObject* o = outsider.get()) Object::DestroyImmediate(o);
        EXPECT_EQ(w.engine().ObjectCount(), before);
    }
}

// The spawned object misses the rest of its first frame. In the next one Start has to come first,
// ahead of the trigger and the fixed step, though both run before Update.
TEST_F(LifecycleTest, BehaviourSpawnedInUpdateStartsBeforeItsFirstFixedStepAndTrigger) {
    // One fixed step per frame, so every frame after the spawn has one.
    Time::SetFixedDeltaTime(w.step());
    struct Watcher : Behaviour {
        std::vector<std::string> seen;
        void Start() override { seen.push_back("Start"); }
        void FixedUpdate() override { seen.push_back("Fixed"); }
        void Update() override { seen.push_back("Update"); }
        void OnTriggerEnter(Collider&) override { seen.push_back("Enter"); }
    };
    GameObject* zone = w.Create("zone");
    // Neither object is moved, so the two boxes overlap from the moment the second one appears.
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->size = Vector3(2, 2, 2);
    zoneBox->isTrigger = true;
    GameObject* spawner = w.Create("spawner");
    auto* p = spawner->AddComponent<Probe>();
    p->quiet = true;
    Watcher* spawned = nullptr;
    p->onUpdate = [&](Probe&) {
        // Spawns once only, since this hook runs in each frame.
        if (spawned) return;
        GameObject* go = w.Create("spawned");
        go->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);
        spawned = go->AddComponent<Watcher>();
    };
    w.Step();
    ASSERT_NE(spawned, nullptr);
    // Still empty after the spawning frame: no Start, no trigger and no update.
    EXPECT_TRUE(spawned->seen.empty());
    w.Step();
    EXPECT_EQ(spawned->seen, (std::vector<std::string>{"Start", "Enter", "Fixed", "Update"}));
}

// Whether a behaviour is updated depends on its type overriding the callback. Calling the
// empty-handed base version from an override must not take it off the lists.
TEST_F(LifecycleTest, UpdateListsFollowTheTypeNotTheBaseCall) {
    struct CallsBase : Behaviour {
        int updates = 0, lates = 0, fixeds = 0;
        void Update() override {
            ++updates;
            Behaviour::Update();
        }
        void LateUpdate() override {
            ++lates;
            Behaviour::LateUpdate();
        }
        void FixedUpdate() override {
            ++fixeds;
            Behaviour::FixedUpdate();
        }
    };
    // Inherits its parent's overrides without declaring its own.
    struct Inherits : CallsBase {};
    class Hidden : public Behaviour {
    public:
        int updates = 0;

    private:
        // A private override has to be found as well, since virtual calls do not depend on the
        // access of the overriding method.
        void Update() override { ++updates; }
    };
    // With a fixed step as long as a frame, four steps give four fixed updates, to match the other
    // counts.
    Time::SetFixedDeltaTime(w.step());
    auto* base = w.Create("base")->AddComponent<CallsBase>();
    auto* inherits = w.Create("inherits")->AddComponent<Inherits>();
    auto* hidden = w.Create("hidden")->AddComponent<Hidden>();
    w.Step(4);
    // A braced list needs one common element type, hence the cast.
    for (CallsBase* b : {base, static_cast<CallsBase*>(inherits)}) {
        EXPECT_EQ(b->updates, 4);
        EXPECT_EQ(b->lates, 4);
        EXPECT_EQ(b->fixeds, 4);
    }
    EXPECT_EQ(hidden->updates, 4);
}

namespace {

// Counts its frames in a routine, its disables and the triggers it hears.
class Ticker : public Behaviour {
public:
    int ticks = 0, disables = 0, triggers = 0;
    void Start() override { StartRoutine(Tick()); }
    void OnDisable() override { ++disables; }
    void OnTriggerEnter(Collider&) override { ++triggers; }

private:
    Routine Tick() {
        // Never ends by itself: it counts once, waits for the next frame and goes on, so the count
        // stands still only when the engine stops resuming it.
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

} // namespace

// Switching an object on inside its own deactivation must leave no part of it disabled. The
// collider count, the ticks and the trigger each check a different part.
TEST_F(LifecycleTest, AnObjectSwitchedBackOnByItsOwnDisableEndsWhollyActive) {
    // The reactivating behaviour comes first, so the collider and the ticker after it are still to be disabled.
    GameObject* go = w.Create("shell");
    // Only the first disable is turned back, so the last deactivation in this test can go through.
    bool reactivated = false;
    go->AddComponent<Hooked>()->onDisable = [&reactivated](Hooked& h) {
        if (reactivated) return;
        reactivated = true;
        h.gameObject().SetActive(true);
    };
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* ticker = go->AddComponent<Ticker>();
    GameObject* wall = w.Create("wall");
    wall->transform().SetPosition({0, 0, 10});
    wall->AddComponent<BoxCollider>();
    w.Step(2);
    // Taken after two frames, when the routine is running and the colliders are in place, as the
    // values to compare with later.
    const int ticksBefore = ticker->ticks;
    const size_t colliders = w.engine().Module<PhysicsWorld>().colliderCount();

    go->SetActive(false);
    ASSERT_TRUE(reactivated);
    EXPECT_TRUE(go->activeInHierarchy());
    // The deactivation has to stop once the hook has reversed it, before it reaches the ticker.
    EXPECT_EQ(ticker->disables, 0) << "a behaviour of an active object heard its disable";
    EXPECT_EQ(w.engine().Module<PhysicsWorld>().colliderCount(), colliders);

    w.Step(2);
    EXPECT_GT(ticker->ticks, ticksBefore) << "the routines of an object that stayed active stopped";
    // Moves the trigger onto the wall; one enter event proves that its collider still takes part
    // in physics.
    go->transform().SetPosition({0, 0, 10});
    w.Step(2);
    EXPECT_EQ(ticker->triggers, 1) << "the collider left the physics world";

    // Off for good, everything stops as usual.
    go->SetActive(false);
    EXPECT_EQ(ticker->disables, 1);
    // Read after the deactivation, so even one more resumed frame would change the count.
    const int ticksOff = ticker->ticks;
    w.Step(2);
    EXPECT_EQ(ticker->ticks, ticksOff);
}
