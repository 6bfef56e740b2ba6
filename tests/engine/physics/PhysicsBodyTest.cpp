/*
 * Checks how bodies fall, rest, slide, stack and get pushed out of solid shapes, and how forces,
 * drag, constraints and kinematic moves change their velocity and position. Tests place boxes with
 * the fixture's helpers and then either run whole frames through the test world or call the
 * physics world directly with a chosen step length. Direct steps make the result computable by
 * hand, so those expectations are worked out from speed times time and half sizes. Frame runs are
 * used where a body needs time to settle.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

class PhysicsBodyTest : public ::testing::Test {
protected:
    // A collider without a Rigidbody does not move, so this box acts as fixed scenery.
    GameObject* StaticBox(const std::string& name, const Vector3& pos, const Vector3& size) {
        GameObject* go = w.Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    // Hands back the body rather than its object; tests reach the object through gameObject() when
    // they need to destroy it.
    Rigidbody* BodyBox(const std::string& name, const Vector3& pos, const Vector3& size = Vector3::one()) {
        GameObject* go = w.Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider>()->size = size;
        return go->AddComponent<Rigidbody>();
    }
    // Gives access to single steps of a chosen length and to the gravity setting, without running
    // a whole frame.
    PhysicsWorld& world() { return w.engine().Module<PhysicsWorld>(); }

    TestWorld w;
};

enum class Shape { Box, Sphere, Capsule };

// Each shape keeps its default size, so halfHeight must match those defaults: 0.5 for box and
// sphere, 1 for the capsule.
struct RestCase {
    const char* name;
    Shape shape;
    float halfHeight; // from the centre to the bottom of the shape
};

class PhysicsRestTest : public PhysicsBodyTest, public ::testing::WithParamInterface<RestCase> {};

} // namespace

TEST_P(PhysicsRestTest, FallsOntoABoxAndStaysOnTop) {
    const RestCase& c = GetParam();
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20}); // top at y = 0
    GameObject* go = w.Create("body");
    // The offsets in x and z would reveal any sideways drift while falling or resting.
    go->transform().SetPosition({0.3f, 4.f, 1.f});
    switch (c.shape) {
    case Shape::Box:
        go->AddComponent<BoxCollider>();
        break;
    case Shape::Sphere:
        go->AddComponent<SphereCollider>();
        break;
    case Shape::Capsule:
        go->AddComponent<CapsuleCollider>();
        break;
    }
    auto* rb = go->AddComponent<Rigidbody>();

    // The bound of 300 makes a body that never lands fail the test instead of looping for ever.
    ASSERT_TRUE(w.RunUntil([&] { return go->transform().position().y < c.halfHeight + 0.01f; }, 300));
    // It lands, then stays put: never sinks, never bounces, keeps no speed.
    for (int frame = 0; frame < 180; ++frame) {
        w.Step();
        ASSERT_NEAR(go->transform().position().y, c.halfHeight, 1e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(rb->velocity.magnitude(), 0.f, 1e-4f);
    EXPECT_NEAR(go->transform().position().x, 0.3f, 1e-5f);
    EXPECT_NEAR(go->transform().position().z, 1.f, 1e-5f);
}

// The last argument names each case by its shape. GoogleTest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsRestTest,
                         ::testing::Values(RestCase{"Box", Shape::Box, 0.5f}, RestCase{"Sphere", Shape::Sphere, 0.5f},
                                           RestCase{"Capsule", Shape::Capsule, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The face is chosen by the smallest push. Starting at x = 1.5, the body's centre must reach 2 +
// 0.5 = 2.5, a move of 1, while leaving by the far side would take 4. In the last case the top
// needs 0.6, less than along x or z.
TEST_F(PhysicsBodyTest, ABodyInsideAStaticBoxLeavesByTheNearestFace) {
    struct Case {
        Vector3 start;
        Vector3 end;
    };
    // The box spans -2..2 on every axis; a unit body leaves by the face it is nearest to.
    const Case cases[] = {
        {{1.5f, 0, 0}, {2.5f, 0, 0}},
        {{0, -1.7f, 0}, {0, -2.5f, 0}},
        {{0, 0, -1.2f}, {0, 0, -2.5f}},
        {{0.5f, 1.9f, 1.f}, {0.5f, 2.5f, 1.f}},
    };
    StaticBox("block", Vector3::zero(), {4, 4, 4});
    for (const Case& c : cases) {
        Rigidbody* rb = BodyBox("body", c.start);
        // Without gravity the push-out is the only thing that moves the body, so a single step
        // shows it alone.
        rb->useGravity = false;
        world().Simulate(Time::fixedDeltaTime());
        const Vector3 p = rb->transform().position();
        EXPECT_NEAR(p.x, c.end.x, 1e-4f) << c.start;
        EXPECT_NEAR(p.y, c.end.y, 1e-4f) << c.start;
        EXPECT_NEAR(p.z, c.end.z, 1e-4f) << c.start;
        // Removed at once, so the next case's body does not collide with this one.
        Object::DestroyImmediate(&rb->gameObject());
    }
}

TEST_F(PhysicsBodyTest, PushOutStopsTheMotionIntoTheContactOnly) {
    StaticBox("wall", {0, 0, 3}, {1, 10, 1}); // faces at z = 2.5 and 3.5
    Rigidbody* rb = BodyBox("body", {0, 0, 1.9f});
    rb->useGravity = false;
    rb->velocity = {0, 1.f, 10.f};
    // In 0.02 s the body moves 0.2 along z, to 2.1. Its front face is then at 2.6, 0.1 inside the
    // wall, so it is pushed back to 2.0. The y motion runs along the wall and must survive: 1
    // times 0.02 is 0.02.
    world().Simulate(0.02f);
    EXPECT_NEAR(rb->transform().position().z, 2.f, 1e-4f);
    EXPECT_NEAR(rb->velocity.z, 0.f, 1e-6f);
    EXPECT_NEAR(rb->velocity.y, 1.f, 1e-6f);
    EXPECT_NEAR(rb->transform().position().y, 0.02f, 1e-5f);
}

TEST_F(PhysicsBodyTest, SlidesOverTheSeamBetweenTwoBoxes) {
    StaticBox("left", {0, -0.5f, 0}, {1, 1, 5});  // z from -2.5 to 2.5
    StaticBox("right", {0, -0.5f, 5}, {1, 1, 5}); // z from 2.5 to 7.5
    // Timed so that after ten steps its back face is just past the seam, by less than gravity
    // sinks it in one step: the left box is then shallower along z than along y.
    Rigidbody* rb = BodyBox("body", {0, 0.5f, 3.599f});
    // Lets the body settle on the boxes before it gets its speed.
    for (int i = 0; i < 5; ++i)
        world().Simulate(0.02f);
    rb->velocity = {0, 0, -3.f};
    // The first ten steps cover 0.6, putting the back face at 2.499, just 0.001 past the seam.
    // Choosing the left box's shallowest axis there would push the body back along z and kill its
    // speed, which the velocity check would catch. After all 40 steps z is about 1.2.
    for (int i = 0; i < 40; ++i)
        world().Simulate(0.02f);
    EXPECT_NEAR(rb->velocity.z, -3.f, 1e-4f);
    EXPECT_LT(rb->transform().position().z, 1.5f);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 1e-3f);
}

TEST_F(PhysicsBodyTest, ForceModesChangeTheVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        float afterCall; // velocity z right after AddForce
        float afterStep; // and after one step of 0.02 s
    };
    // mass 2, a push of 4 along z
    const Case cases[] = {
        {ForceMode::Force, 0.f, 4.f / 2.f * 0.02f},
        {ForceMode::Acceleration, 0.f, 4.f * 0.02f},
        {ForceMode::Impulse, 2.f, 2.f},
        {ForceMode::VelocityChange, 4.f, 4.f},
    };
    // Force and acceleration wait for the step, so the velocity is still zero right after the
    // call; the other two act at once. Mass divides force and impulse only: 4 / 2 * 0.02 = 0.04
    // and 4 / 2 = 2, against 0.08 and 4 for the modes that ignore it.
    for (const Case& c : cases) {
        Rigidbody* rb = BodyBox("body", {0, 50, 0});
        rb->mass = 2.f;
        rb->useGravity = false;
        rb->AddForce({0, 0, 4.f}, c.mode);
        EXPECT_FLOAT_EQ(rb->velocity.z, c.afterCall) << static_cast<int>(c.mode);
        world().Simulate(0.02f);
        EXPECT_FLOAT_EQ(rb->velocity.z, c.afterStep) << static_cast<int>(c.mode);
        world().Simulate(0.02f); // a force lasts one step only
        EXPECT_FLOAT_EQ(rb->velocity.z, c.afterStep) << static_cast<int>(c.mode);
        Object::DestroyImmediate(&rb->gameObject());
    }
}

TEST_F(PhysicsBodyTest, KinematicBodiesIgnoreGravityAndForcesAndFollowMovePosition) {
    Rigidbody* rb = BodyBox("platform", {0, 5, 0});
    rb->isKinematic = true;
    rb->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    w.Step(10);
    EXPECT_EQ(rb->transform().position(), Vector3(0, 5, 0));
    // This only records a target; the transform moves when the next physics step runs.
    rb->MovePosition({0, 5, 2});
    EXPECT_EQ(rb->transform().position(), Vector3(0, 5, 0)); // at the next fixed step
    world().Simulate(0.02f);
    EXPECT_EQ(rb->transform().position(), Vector3(0, 5, 2));
}

TEST_F(PhysicsBodyTest, AMovingKinematicBodyShovesADynamicOne) {
    StaticBox("ground", {0, -0.5f, 0}, {2, 1, 40});
    Rigidbody* crate = BodyBox("crate", {0, 0.5f, 3});
    Rigidbody* pusher = BodyBox("pusher", {0, 1.f, 0}, {1, 2, 1});
    pusher->isKinematic = true;
    w.Step(5);
    float z = 0.f;
    // The pusher ends at z = 5. Its front face first reaches the crate's back face, at 2.5, when z
    // is 2, and from then on it carries the crate along.
    for (int i = 0; i < 100; ++i) {
        z += 0.05f;
        pusher->MovePosition({0, 1.f, z});
        world().Simulate(0.02f);
    }
    // The crate's back face stays at the pusher's front face, and it still sits on the ground.
    EXPECT_NEAR(crate->transform().position().z, z + 1.f, 1e-3f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 1e-2f);
}

TEST_F(PhysicsBodyTest, FrozenAxesNeitherMoveNorGetPushed) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* rb = BodyBox("body", {0, 3, 0});
    rb->constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
    // The speed given along the frozen axis must be dropped, while x keeps its motion.
    rb->velocity = {1, 0, 5};
    w.RunFor(2.f);
    EXPECT_FLOAT_EQ(rb->transform().position().z, 0.f);
    EXPECT_FLOAT_EQ(rb->velocity.z, 0.f);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 1e-3f);
    EXPECT_GT(rb->transform().position().x, 1.5f);

    // Frozen on y, a body inside the ground is not lifted out.
    Rigidbody* stuck = BodyBox("stuck", {5, -0.2f, 5});
    stuck->constraints = RigidbodyConstraints::FreezePosition;
    w.Step(5);
    EXPECT_EQ(stuck->transform().position(), Vector3(5, -0.2f, 5));
}

TEST_F(PhysicsBodyTest, DragSlowsAndGravityIsTheWorlds) {
    Rigidbody* rb = BodyBox("body", {0, 100, 0});
    rb->useGravity = false;
    rb->drag = 5.f;
    rb->velocity = {0, 0, 10};
    world().Simulate(0.02f);
    // One step of drag scales the speed by 1 - 5 * 0.02 = 0.9, from 10 to 9.
    EXPECT_FLOAT_EQ(rb->velocity.z, 10.f * (1.f - 5.f * 0.02f));

    world().SetGravity({0, 0, -2.f});
    rb->useGravity = true;
    rb->drag = 0.f;
    rb->velocity = Vector3::zero();
    world().Simulate(0.5f);
    // Half a second at -2 gives -1. The zero on y shows that the new gravity replaces the old one
    // instead of adding to it.
    EXPECT_NEAR(rb->velocity.z, -1.f, 1e-6f);
    EXPECT_NEAR(rb->velocity.y, 0.f, 1e-6f);
}

TEST_F(PhysicsBodyTest, AColliderOnAChildMovesWithItsParentsBody) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* tank = w.Create("tank");
    tank->transform().SetPosition({0, 3, 0});
    auto* rb = tank->AddComponent<Rigidbody>();
    GameObject* hull = w.Create("hull", &tank->transform());
    hull->transform().SetLocalPosition({0, -0.5f, 0});
    auto* box = hull->AddComponent<BoxCollider>();
    box->size = {2, 1, 3};
    // The collider finds its body on the parent, as the hull has none of its own.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    w.RunFor(2.f);
    // The hull's bottom lies 0.5 + 0.5 = 1 below the tank's origin, so the tank rests at y = 1 and
    // the hull's centre at 0.5.
    EXPECT_NEAR(tank->transform().position().y, 1.f, 1e-3f);
    EXPECT_NEAR(hull->transform().position().y, 0.5f, 1e-3f);
}

TEST_F(PhysicsBodyTest, TwoDynamicBodiesStackOnTheGround) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* lower = BodyBox("lower", {0, 0.5f, 0});
    Rigidbody* upper = BodyBox("upper", {0.2f, 3.f, 0});
    w.RunFor(4.f);
    EXPECT_NEAR(lower->transform().position().y, 0.5f, 0.02f);
    // The upper box rests on the lower one's top at 1, plus its own half height. Tolerances are
    // wider than on static ground because both bodies can shift as contacts are resolved.
    EXPECT_NEAR(upper->transform().position().y, 1.5f, 0.02f);
    EXPECT_NEAR(upper->velocity.magnitude(), 0.f, 0.2f);
}
