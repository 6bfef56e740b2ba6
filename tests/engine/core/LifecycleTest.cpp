#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe();
        Probe::Journal().clear();
    }
    TestWorld w;
};

// Runs first among updates whatever its creation order.
class EarlyProbe : public Behaviour {
public:
    void Update() override { Probe::Journal().push_back(gameObject().name() + ":EarlyUpdate"); }
};

} // namespace

TEST_F(LifecycleTest, CallbacksRunInOrderThroughAnObjectsLife) {
    GameObject* go = w.Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(Probe::Joined(), "a:Awake a:OnEnable");
    w.Step();
    EXPECT_EQ(Probe::Joined(), "a:Awake a:OnEnable a:Start a:Update a:LateUpdate");
    Probe::Journal().clear();
    go->SetActive(false);
    w.Step();
    go->SetActive(true);
    Object::Destroy(go);
    EXPECT_EQ(Probe::Joined(), "a:OnDisable a:OnEnable");
    w.Step();
    // Destroy is deferred: the object still updates this frame, then is disabled and destroyed.
    EXPECT_EQ(Probe::Joined(), "a:OnDisable a:OnEnable a:Update a:LateUpdate a:OnDisable a:OnDestroy");
}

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
    Probe::Journal().clear();
    int frames = 0;
    p->onUpdate = [&](Probe&) {
        if (frames++ == 0) w.Create("late")->AddComponent<Probe>();
    };
    w.Step();
    EXPECT_EQ(Probe::Joined(), "late:Awake late:OnEnable");
    w.Step();
    EXPECT_EQ(Probe::Joined(), "late:Awake late:OnEnable late:Start late:Update late:LateUpdate");
}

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
    EXPECT_EQ(Probe::Joined(), "c:Update c:LateUpdate c:OnDisable c:OnDestroy");
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    Object::Destroy(&go->transform()); // refused: an object keeps its transform
    w.Step();
    EXPECT_NE(Ref<GameObject>(go).get(), nullptr);
}

TEST_F(LifecycleTest, ExecutionOrderPutsLowerPriorityTypesFirst) {
    TypeRegistry::Register<EarlyProbe>("EarlyProbe", [](TypeBuilder<EarlyProbe>& t) { t.order(-100); });
    w.Create("first")->AddComponent<Probe>()->quiet = false;
    w.Create("second")->AddComponent<EarlyProbe>();
    w.Step();
    Probe::Journal().clear();
    w.Step();
    EXPECT_EQ(Probe::Joined(), "second:EarlyUpdate first:Update first:LateUpdate");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeOnce) {
    GameObject* root = w.Create("root");
    GameObject* kid = w.Create("kid", &root->transform());
    GameObject* off = w.Create("off", &root->transform());
    off->SetActive(false);
    kid->AddComponent<Probe>();
    off->AddComponent<Probe>();
    w.Step();
    Probe::Journal().clear();
    root->SetActive(false);
    root->SetActive(false);
    EXPECT_EQ(Probe::Joined(), "kid:OnDisable");
    EXPECT_FALSE(kid->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("kid"), nullptr);
    root->SetActive(true);
    EXPECT_EQ(GameObject::Find("root/kid"), kid);
    EXPECT_EQ(root->transform().Find("off")->gameObject().name(), "off");
}

TEST_F(LifecycleTest, SendMessageCallsByNameAndReportsAMissingReceiverOnce) {
    GameObject* go = w.Create("m");
    auto* p = go->AddComponent<Probe>();
    go->SendMessage("Add", 5);
    go->SendMessage("Add", 2.f);
    EXPECT_EQ(p->value, 7);
    go->SendMessage("NoSuchMethod");
    go->SendMessage("NoSuchMethod");
    EXPECT_EQ(w.log().Count("NoSuchMethod"), 1);
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
    GameObject* a = w.Create("a");
    GameObject* b = w.Create("b");
    a->transform().SetPosition(Vector3(1, 2, 3));
    a->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    a->transform().SetLocalScale(Vector3(2, 2, 2));
    b->transform().SetPosition(Vector3(5, 0, 0));
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(b->transform().position(), Vector3(5, 0, 0));
    // Parent's +z is world +x after 90 degrees about y; scale 2 doubles local offsets.
    EXPECT_EQ(a->transform().TransformPoint(Vector3(0, 0, 1)), Vector3(3, 2, 3));
    EXPECT_EQ(a->transform().InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0, 0, 1));
    b->transform().SetParent(nullptr, false);
    EXPECT_EQ(b->transform().position(), b->transform().localPosition());
    EXPECT_NEAR(Quaternion::Angle(a->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.f, 1e-3f);
}
