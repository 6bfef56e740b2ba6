/*
 * Checks which trigger and collision callbacks objects receive, in what order and how often. A
 * recording behaviour turns each callback into a short token, and tests compare counts or whole
 * token strings after stepping the world. Cases cover moving through a zone, leaving it by being
 * disabled or destroyed, landing and taking off, child colliders, ignored layers and pairs, and
 * handlers that destroy objects while events are being sent. The rule behind most of them is that
 * a side which heard an enter hears exactly one exit.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Writes the physics callbacks it gets, and the fixed steps between them, as short tokens.
class ContactLog : public Behaviour {
public:
    // Each event is kind, colon, other object's name, such as "E:zone" or "CE:ground"; a fixed
    // step is a bare "F".
    std::vector<std::string> lines;
    // Runs inside the callback, which lets a test change the world in the middle of dispatch.
    std::function<void(const std::string& kind, Collider& other)> onEvent;
    // A copy, so a test can read it after the callback has returned. Each later enter or exit
    // overwrites it.
    Collision lastCollision;
    bool markSteps = false;

    void FixedUpdate() override {
        if (markSteps) lines.push_back("F");
    }
    void OnTriggerEnter(Collider& o) override { Note("E", o); }
    void OnTriggerStay(Collider& o) override { Note("S", o); }
    void OnTriggerExit(Collider& o) override { Note("X", o); }
    void OnCollisionEnter(Collision& c) override {
        lastCollision = c;
        Note("CE", *c.collider);
    }
    void OnCollisionExit(Collision& c) override {
        lastCollision = c;
        Note("CX", *c.collider);
    }

    // With no name given, counts every event of that kind by its prefix. The colon is part of the
    // prefix, and matching starts at the first character, so "E" does not count "CE:ground".
    int Count(const std::string& kind, const std::string& other = {}) const {
        int n = 0;
        for (auto& l : lines)
            if (l == kind + ":" + other || (other.empty() && l.rfind(kind + ":", 0) == 0)) ++n;
        return n;
    }
    // The events alone, without step marks, joined by spaces.
    std::string Events() const {
        std::string s;
        for (auto& l : lines)
            if (l != "F") s += (s.empty() ? "" : " ") + l;
        return s;
    }

private:
    // The token is stored before the handler runs, because the handler may destroy either object.
    void Note(const std::string& kind, Collider& other) {
        lines.push_back(kind + ":" + other.gameObject().name());
        if (onEvent) onEvent(kind, other);
    }
};

// Boxes start without a Rigidbody; a test that wants a moving or kinematic body adds one itself.
class PhysicsEventTest : public ::testing::Test {
protected:
    GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size, bool trigger) {
        GameObject* go = w.Create(name);
        go->transform().SetPosition(pos);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return go;
    }
    // Returns the object's first log if it has one, so asking twice does not add a second
    // receiver.
    static ContactLog* Log(GameObject* go) {
        auto* log = go->GetComponent<ContactLog>();
        return log ? log : go->AddComponent<ContactLog>();
    }

    TestWorld w;
};

} // namespace

TEST_F(PhysicsEventTest, ATriggerSeesEnterOnceStayEachStepAndExitOnLeaving) {
    GameObject* zone = Box("zone", {0, 0, 5}, {2, 2, 2}, true);
    ContactLog* zoneLog = Log(zone);
    zoneLog->markSteps = true;
    // A plain collider with no body, moved by its transform as game code does.
    GameObject* shell = Box("shell", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
    ContactLog* shellLog = Log(shell);
    // The zone spans z from 4 to 6, so the 0.5 wide shell touches it while its centre is between
    // 3.75 and 6.25. At 0.1 a frame that takes about 25 frames, enough for several stays.
    for (int frame = 0; frame < 120; ++frame) {
        shell->transform().Translate({0, 0, 0.1f});
        w.Step();
    }
    ASSERT_GT(shell->transform().position().z, 10.f);
    // Every fixed step between enter and exit carries exactly one stay.
    std::string tokens;
    for (auto& l : zoneLog->lines)
        tokens += l.substr(0, 1);
    // FixedUpdate comes before the contacts of its step, so each step reads as F and then its
    // event. The enter step and the exit step carry no stay of their own.
    EXPECT_TRUE(std::regex_match(tokens, std::regex("F*EF(SF)+XF*"))) << tokens;
    EXPECT_EQ(zoneLog->Count("E", "shell"), 1);
    EXPECT_EQ(zoneLog->Count("X", "shell"), 1);
    EXPECT_EQ(shellLog->Count("E", "zone"), 1);
    // Both sides of a pair are told about the same steps.
    EXPECT_EQ(shellLog->Count("S", "zone"), zoneLog->Count("S", "shell"));
    EXPECT_EQ(shellLog->Count("X", "zone"), 1);
}

TEST_F(PhysicsEventTest, LeavingByDisableDeactivateOrDestroySendsOneExit) {
    struct Case {
        const char* name;
        // Some of these act at once and others only mark the object for destruction; both must
        // give the same single exit.
        std::function<void(GameObject*)> leave;
        std::function<void(GameObject*)> comeBack; // null when it cannot
    };
    const Case cases[] = {
        {"disable collider", [](GameObject* g) { g->GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject* g) { g->GetComponent<Collider>()->SetEnabled(true); }},
        {"deactivate object", [](GameObject* g) { g->SetActive(false); }, [](GameObject* g) { g->SetActive(true); }},
        {"deactivate parent", [](GameObject* g) { g->transform().parent()->gameObject().SetActive(false); },
         [](GameObject* g) { g->transform().parent()->gameObject().SetActive(true); }},
        {"destroy object", [](GameObject* g) { Object::Destroy(g); }, nullptr},
        {"destroy collider", [](GameObject* g) { Object::Destroy(g->GetComponent<Collider>()); }, nullptr},
        {"destroy parent", [](GameObject* g) { Object::Destroy(&g->transform().parent()->gameObject()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        ContactLog* zoneLog = Log(zone);
        GameObject* holder = w.Create("holder");
        // One case destroys the holder itself. The Ref then reads as null, where a raw pointer
        // would dangle in the cleanup below.
        const Ref<GameObject> holderRef(holder);
        GameObject* body = Box("body", {0, 0, 0.5f}, {1, 1, 1}, false);
        body->transform().SetParent(&holder->transform());
        w.Step(3);
        // Without a first enter the exit checks below would prove nothing.
        ASSERT_EQ(zoneLog->Count("E", "body"), 1);
        c.leave(body);
        // Several frames rather than one, so a repeated exit would also show up.
        w.Step(3);
        EXPECT_EQ(zoneLog->Count("X", "body"), 1);
        EXPECT_EQ(zoneLog->Count("E", "body"), 1);
        if (c.comeBack) {
            c.comeBack(body);
            w.Step(3);
            // Coming back counts as a new contact: a second enter, and still just the one exit
            // from before.
            EXPECT_EQ(zoneLog->Count("E", "body"), 2);
            EXPECT_EQ(zoneLog->Count("X", "body"), 1);
        }
        Object::Destroy(zone);
        Object::Destroy(holderRef.get());
        // Lets the destruction finish, so the next case's objects at the same place do not meet
        // the old ones.
        w.Step();
    }
}

TEST_F(PhysicsEventTest, ADisabledTriggerGivesTheOtherSideItsExit) {
    GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* body = Box("body", {0, 0, 0}, {1, 1, 1}, false);
    ContactLog* bodyLog = Log(body);
    w.Step(3);
    zone->GetComponent<Collider>()->SetEnabled(false);
    w.Step(3);
    // The three frames before the zone is disabled hold two fixed steps, one for the enter and one
    // for the stay.
    EXPECT_EQ(bodyLog->Events(), "E:zone S:zone X:zone");
    EXPECT_EQ(bodyLog->Count("S", "zone"), bodyLog->Count("S")); // nothing after the exit
}

TEST_F(PhysicsEventTest, ABodyLandingAndLeavingGetsCollisionEnterAndExit) {
    GameObject* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20}, false);
    ContactLog* groundLog = Log(ground);
    GameObject* crate = Box("crate", {0, 2, 0}, {1, 1, 1}, false);
    auto* rb = crate->AddComponent<Rigidbody>();
    ContactLog* crateLog = Log(crate);

    // Stops at the landing, while lastCollision still describes the enter.
    ASSERT_TRUE(w.RunUntil([&] { return crateLog->Count("CE") > 0; }, 200));
    // This is a reference to the live field, so it has to be read before the crate takes off and
    // the exit replaces it.
    const Collision& hit = crateLog->lastCollision;
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
    // The ground has no body, so the crate is given none. The ground's own record names the
    // crate's body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &ground->transform());
    // The normal points from the other object towards the receiver: up for the crate, down for the
    // ground.
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-5f);
    // The receiver's velocity minus the other's. A crate falling at 5 gets -5 and the ground gets
    // +5.
    EXPECT_LT(hit.relativeVelocity.y, -1.f); // it was falling onto the ground
    EXPECT_NEAR(hit.point.y, 0.f, 0.02f);
    EXPECT_EQ(groundLog->Events(), "CE:crate");
    EXPECT_NEAR(groundLog->lastCollision.normal.y, -1.f, 1e-5f);
    EXPECT_EQ(groundLog->lastCollision.rigidbody, rb);
    EXPECT_GT(groundLog->lastCollision.relativeVelocity.y, 1.f);

    // Resting is one long contact.
    w.RunFor(2.f);
    EXPECT_EQ(crateLog->Events(), "CE:ground");
    rb->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    // Short enough that the crate is still in the air, so no second landing is logged.
    w.RunFor(0.5f);
    EXPECT_EQ(crateLog->Events(), "CE:ground CX:ground");
    EXPECT_EQ(groundLog->Events(), "CE:crate CX:crate");
}

TEST_F(PhysicsEventTest, StaticAndKinematicSolidsMakeNoCollisions) {
    GameObject* wall = Box("wall", {0, 0, 0}, {2, 2, 2}, false);
    ContactLog* wallLog = Log(wall);
    GameObject* lift = Box("lift", {0, 0, 0.5f}, {1, 1, 1}, false);
    lift->AddComponent<Rigidbody>()->isKinematic = true;
    // With this box, each overlapping pair is static with static or static with kinematic. None
    // has a dynamic body, so none makes a collision.
    Box("plain", {0, 0.5f, 0}, {1, 1, 1}, false);
    w.Step(5);
    EXPECT_TRUE(wallLog->lines.empty());
    EXPECT_EQ(lift->transform().position(), Vector3(0, 0, 0.5f)); // nothing pushes a kinematic body
}

TEST_F(PhysicsEventTest, TheBodysObjectHearsWhatItsChildCollidersTouch) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20}, false);
    Box("pickup", {0, 3, 0}, {1, 1, 1}, true);
    GameObject* tank = w.Create("tank");
    tank->transform().SetPosition({0, 4, 0});
    tank->AddComponent<Rigidbody>();
    ContactLog* tankLog = Log(tank);
    // The collider sits on the child and the body on the parent, so neither object has both.
    GameObject* hull = Box("hull", {0, 4, 0}, {1, 1, 1}, false);
    hull->transform().SetParent(&tank->transform());
    ContactLog* hullLog = Log(hull);
    w.RunFor(2.f);
    // Both hear the same events in the same order, and the counts below show that neither gets one
    // twice.
    EXPECT_EQ(hullLog->Events(), tankLog->Events());
    EXPECT_EQ(tankLog->Count("E", "pickup"), 1);
    EXPECT_EQ(tankLog->Count("X", "pickup"), 1);
    EXPECT_EQ(tankLog->Count("CE", "ground"), 1);
}

TEST_F(PhysicsEventTest, DisabledBehavioursStillHearTheirObjectsContacts) {
    Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* body = Box("body", {0, 0, 0}, {1, 1, 1}, false);
    ContactLog* log = Log(body);
    // Disabling the behaviour stops its updates but not its contact callbacks.
    log->SetEnabled(false);
    w.Step(2);
    EXPECT_EQ(log->Count("E", "zone"), 1);
}

TEST_F(PhysicsEventTest, IgnoredLayersAndPairsMakeNoTriggersAndNoContacts) {
    const int player = LayerMask::NameToLayer("Player");
    const int enemy = LayerMask::NameToLayer("Enemy");
    // The layer names must exist in the project; a negative index would make the calls below
    // meaningless.
    ASSERT_GE(player, 0);
    ASSERT_GE(enemy, 0);
    Physics::IgnoreLayerCollision(player, enemy);
    // Asked in the reverse order, since ignoring applies to the pair and not to a direction. A
    // layer still meets itself.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, player));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(player, player));

    GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->SetLayer(enemy);
    ContactLog* zoneLog = Log(zone);
    GameObject* hero = Box("hero", {0, 0, 0}, {1, 1, 1}, false);
    hero->SetLayer(player);
    // A player body falls straight through an enemy floor.
    GameObject* floor = Box("floor", {5, -0.5f, 0}, {4, 1, 4}, false);
    floor->SetLayer(enemy);
    GameObject* faller = Box("faller", {5, 2, 0}, {1, 1, 1}, false);
    faller->SetLayer(player);
    faller->AddComponent<Rigidbody>();
    ContactLog* fallerLog = Log(faller);
    w.RunFor(1.5f);
    EXPECT_TRUE(zoneLog->lines.empty());
    EXPECT_TRUE(fallerLog->lines.empty());
    // The floor's underside is at -1, so a centre below -2 means the body went right through.
    EXPECT_LT(faller->transform().position().y, -2.f);

    Physics::IgnoreLayerCollision(player, enemy, false);
    // Hero and zone have overlapped all along without moving; lifting the rule alone must start
    // the contact.
    w.Step(2);
    EXPECT_EQ(zoneLog->Count("E", "hero"), 1);

    // One pair set aside: it ends as if the two had parted, and stays apart.
    Physics::IgnoreCollision(*zone->GetComponent<Collider>(), *hero->GetComponent<Collider>());
    // The pair is also found with its colliders swapped.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*hero->GetComponent<Collider>(), *zone->GetComponent<Collider>()));
    w.Step(3);
    EXPECT_EQ(zoneLog->Count("X", "hero"), 1);
    EXPECT_EQ(zoneLog->Count("E", "hero"), 1);
    // Changing a layer to an ignored pair also ends a contact.
    GameObject* other = Box("other", {0, 0, 0}, {1, 1, 1}, false);
    w.Step(2);
    // The contact has to exist before the layer change, or there would be nothing to end.
    ASSERT_EQ(zoneLog->Count("E", "other"), 1);
    Physics::IgnoreLayerCollision(enemy, LayerMask::NameToLayer("Scene"));
    other->SetLayer(LayerMask::NameToLayer("Scene"));
    w.Step(2);
    EXPECT_EQ(zoneLog->Count("X", "other"), 1);
}

TEST_F(PhysicsEventTest, BadLayersAndMissingCollidersAreRefusedWithAnError) {
    // Layer 40 is out of range, so the call must log an error and store nothing, as the query
    // below confirms.
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "IgnoreLayerCollision"), 1);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 40));
    GameObject* box = Box("box", Vector3::zero(), Vector3::one(), false);
    // This overload takes pointers and reports a null one in the log.
    Physics::IgnoreCollision(box->GetComponent<Collider>(), nullptr);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "IgnoreCollision: a collider is null"), 1);
}

// A handler that destroys or deactivates either side during dispatch; the side that is left
// still gets its enter and exactly one exit, and nothing reaches a dead or inactive object.
TEST_F(PhysicsEventTest, HandlersMayDestroyOrDeactivateEitherSideDuringDispatch) {
    struct Case {
        const char* name;
        // Self is the object whose handler runs, other is the one it touched.
        bool actOnSelf;
        std::function<void(GameObject*)> act;
    };
    const Case cases[] = {
        {"destroy self", true, [](GameObject* g) { Object::Destroy(g); }},
        {"destroy other", false, [](GameObject* g) { Object::Destroy(g); }},
        {"deactivate self", true, [](GameObject* g) { g->SetActive(false); }},
        {"deactivate other", false, [](GameObject* g) { g->SetActive(false); }},
        {"destroy other now", false, [](GameObject* g) { Object::DestroyImmediate(g); }},
        {"destroy self now", true, [](GameObject* g) { Object::DestroyImmediate(g); }},
        {"destroy own collider", true, [](GameObject* g) { Object::Destroy(g->GetComponent<Collider>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = Box("a", {0, 0, 0}, {1, 1, 1}, true);
        GameObject* b = Box("b", {0, 0, 0.5f}, {1, 1, 1}, false);
        // A bystander overlapping both; it shows whether a change to one pair disturbs the events
        // of another.
        GameObject* third = Box("third", {0, 0, 0.2f}, {1, 1, 1}, true);
        ContactLog* aLog = Log(a);
        // The first receiver's handler may remove the object before this one gets its turn, so
        // dispatch must cope with a receiver list that changes.
        a->AddComponent<ContactLog>(); // a second receiver on the same object
        ContactLog* bLog = Log(b);
        ContactLog* thirdLog = Log(third);
        const Ref<GameObject> aRef(a), bRef(b);
        GameObject* target = c.actOnSelf ? a : b;
        const Ref<GameObject> targetRef(target);
        bool acted = false;
        // The handler captures locals of this loop by reference, so its owner has to be gone
        // before the iteration ends.
        aLog->onEvent = [&](const std::string& kind, Collider& other) {
            // Acts once only, on the enter from b. The bystander also enters a and must not set it
            // off.
            if (kind != "E" || acted || other.gameObject().name() != "b") return;
            acted = true;
            c.act(target);
        };
        w.Step(4);
        ASSERT_TRUE(acted);
        // Whoever heard an enter hears one exit. Only a collider freed in the middle of its own
        // enter leaves the other side hearing neither.
        const std::string targetName = c.actOnSelf ? "a" : "b";
        // The survivor is the side that is not the target, so its log can still be read whatever
        // the case did.
        ContactLog* survivorLog = c.actOnSelf ? bLog : aLog;
        // When a frees itself, b has not been told yet and hears nothing. When b is freed instead,
        // a has already logged its enter and is owed an exit.
        const int enters = c.actOnSelf && std::string(c.name) == "destroy self now" ? 0 : 1;
        EXPECT_EQ(survivorLog->Count("E", targetName), enters) << survivorLog->Events();
        EXPECT_EQ(survivorLog->Count("X", targetName), enters) << survivorLog->Events();
        // Whether the bystander meets the target first depends on the order of dispatch, so either
        // no events or one matching pair is accepted.
        EXPECT_EQ(thirdLog->Count("X", targetName), thirdLog->Count("E", targetName)) << thirdLog->Events();
        EXPECT_LE(thirdLog->Count("E", targetName), 1);
        // Reached only if the target is still alive but inactive, since a destroyed target's log
        // cannot be read. It went inactive during its enter, so it must not hear a stay.
        if (GameObject* t = targetRef.get(); t && !t->activeInHierarchy()) {
            ContactLog* targetLog = c.actOnSelf ? aLog : bLog;
            EXPECT_EQ(targetLog->Count("S"), 0);
        }
        for (const Ref<GameObject>& r : {aRef, bRef, Ref<GameObject>(third)})
            if (GameObject* g = r.get()) Object::Destroy(g);
        // Completes the deferred destruction before the next case builds its boxes in the same
        // spot.
        w.Step();
    }
}
