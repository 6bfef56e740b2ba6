/*
 * Loads physics components from JSON templates and checks that their fields arrive intact, both on
 * the loaded object and on a copy made from it. Templates are parsed from text in the test itself,
 * then instantiated into the current world. Bad field names or values must give no object at all,
 * plus one logged error that quotes the offending word. Overlap queries at the end confirm which
 * colliders really reached the physics world.
 */
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Builds the prefab in memory; path and file are labels and no file is read here. Malformed JSON
// makes parse throw, which fails the calling test.
Prefab Template(const char* text) {
    Prefab p;
    p.path = "Test/Physics/Shell";
    p.file = "Test/Physics/Shell.json";
    p.doc = nlohmann::json::parse(text);
    return p;
}

} // namespace

TEST(PhysicsContentTest, CollidersAndBodiesLoadTheirFieldsAndCopyThem) {
    TestWorld w;
    // The axes of each vector hold different numbers, so swapped components would be noticed.
    const Prefab shell = Template(R"({
        "name": "shell",
        "components": [
            {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1, 2, 3], "isTrigger": true},
            {"type": "SphereCollider", "radius": 0.25, "enabled": false},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.5, "direction": 2},
            {"type": "Rigidbody", "mass": 3, "drag": 0.5, "useGravity": false, "isKinematic": true,
             "velocity": [1, 2, 3], "constraints": "FreezePositionZ"}
        ]})");
    GameObject* go = GameObject::Instantiate(shell);
    ASSERT_NE(go, nullptr) << w.log().Dump();
    // The first pass checks what the loader set, the second what cloning carried over. The clone
    // is made before either pass runs.
    for (GameObject* g : {go, GameObject::Instantiate(*go)}) {
        auto* box = g->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->center, Vector3(0, 0.5f, 0));
        EXPECT_EQ(box->size, Vector3(1, 2, 3));
        EXPECT_TRUE(box->isTrigger);
        auto* sphere = g->GetComponent<SphereCollider>();
        EXPECT_FLOAT_EQ(sphere->radius, 0.25f);
        EXPECT_FALSE(sphere->enabled());
        auto* cap = g->GetComponent<CapsuleCollider>();
        EXPECT_FLOAT_EQ(cap->radius, 0.3f);
        EXPECT_FLOAT_EQ(cap->height, 1.5f);
        EXPECT_EQ(cap->direction, 2);
        auto* rb = g->GetComponent<Rigidbody>();
        EXPECT_FLOAT_EQ(rb->mass, 3.f);
        EXPECT_FLOAT_EQ(rb->drag, 0.5f);
        EXPECT_FALSE(rb->useGravity);
        EXPECT_TRUE(rb->isKinematic);
        EXPECT_EQ(rb->velocity, Vector3(1, 2, 3));
        EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezePositionZ);
        EXPECT_EQ(box->attachedRigidbody(), rb);
    }
    // The disabled sphere is left out: only the box and the capsule of each copy are found.
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 0.1f).size(), 4u);
}

TEST(PhysicsContentTest, AnUnknownFieldIsALoadErrorNamingIt) {
    TestWorld w;
    const Prefab bad = Template(R"({"name": "shell", "components": [{"type": "BoxCollider", "sise": [1, 1, 1]}]})");
    EXPECT_EQ(GameObject::Instantiate(bad), nullptr);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "sise"), 1) << w.log().Dump();
    // Here the field name is known but its value is not, which must be refused in the same way.
    const Prefab badName =
        Template(R"({"name": "shell", "components": [{"type": "Rigidbody", "constraints": "FreezeEverything"}]})");
    EXPECT_EQ(GameObject::Instantiate(badName), nullptr);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "FreezeEverything"), 1) << w.log().Dump();
    // Neither failed load may leave a half-built object with a live collider behind.
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 1.f).size(), 0u);
}
