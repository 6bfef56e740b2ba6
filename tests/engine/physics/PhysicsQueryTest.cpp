/*
 * Casts rays and spheres and runs overlap queries against small hand-placed scenes, then compares
 * the results with distances, points and normals worked out by hand. A fixture creates the
 * colliders in a fresh world for each test, so a scene holds just what its test puts there. Most
 * scenes line boxes up along z from an origin at zero, where a unit box at z = 5 has its near face
 * at 4.5. Most queries run with no physics step first, so the colliders must be visible to them as
 * soon as they are created or moved.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;

namespace {

class PhysicsQueryTest : public ::testing::Test {
protected:
    // Size is the full edge length, so a box reaches half of it to each side of pos. The layer
    // goes by name because the tests build their masks from the same names.
    GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size = Vector3::one(),
                    const std::string& layer = "Default") {
        GameObject* go = w.Create(name);
        go->transform().SetPosition(pos);
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    // Sorted, so that a comparison doesn't depend on the order in which an overlap query reports
    // its colliders.
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs)
            out.push_back(c->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    }

    TestWorld w;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << a << " vs " << b;
    EXPECT_NEAR(a.y, b.y, eps) << a << " vs " << b;
    EXPECT_NEAR(a.z, b.z, eps) << a << " vs " << b;
}

} // namespace

TEST_F(PhysicsQueryTest, ARayReturnsTheNearestHitOfItsMask) {
    Box("enemy near", {0, 0, 5}, Vector3::one(), "Enemy");
    GameObject* scene = Box("scene", {0, 0, 10}, {2, 2, 2}, "Scene");
    Box("enemy far", {0, 0, 15}, Vector3::one(), "Enemy");

    RaycastHit hit;
    // The near enemy box stands in the way with its face at 4.5, but the mask leaves it out, so
    // the ray goes on to the scene box: centre 10 less half of 2 gives 9. The 0.2 offset in y
    // shows that the point lies on the ray and not at the centre of the face.
    ASSERT_TRUE(Physics::Raycast({0, 0.2f, 0}, {0, 0, 1}, hit, 100.f, LayerMask::GetMask({"Scene"})));
    EXPECT_EQ(hit.collider, scene->GetComponent<Collider>());
    EXPECT_EQ(hit.transform, &scene->transform());
    // Without a rigidbody the hit's transform is the collider's own; the last test covers the
    // other case.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FLOAT_EQ(hit.distance, 9.f);
    ExpectNear(hit.point, {0, 0.2f, 9.f});
    ExpectNear(hit.normal, {0, 0, -1});

    // The direction has length 3, yet the distance is still 4.5 world units and not 1.5, so
    // callers needn't normalise it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit, 100.f, LayerMask::GetMask({"Enemy", "Scene"})));
    EXPECT_EQ(hit.collider->gameObject().name(), "enemy near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    // From behind, the far one is nearest.
    ASSERT_TRUE(Physics::Raycast({0, 0, 30}, {0, 0, -1}, hit, 100.f, LayerMask::GetMask({"Enemy"})));
    // Its far face is at 15.5, 14.5 from the start, while the near enemy's is at 5.5, 24.5 away.
    EXPECT_EQ(hit.collider->gameObject().name(), "enemy far");

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, LayerMask::GetMask({"Player"})));
    // The limits 4.4 and 4.6 bracket the near enemy's face at 4.5: the length is measured to the
    // surface, not to the centre at 5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f, LayerMask::GetMask({"Enemy"})));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, LayerMask::GetMask({"Enemy"})));
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1})); // passes above everything
    // A zero direction counts as a miss, not an error.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero(), hit));
}

TEST_F(PhysicsQueryTest, RaycastAllIsSortedByDistanceAndHonoursTheMask) {
    // Created out of order along the ray, so creation order can't pass for sorting by distance.
    for (float z : {12.f, 3.f, 20.f, 7.f, 16.f})
        Box("at " + std::to_string(static_cast<int>(z)), {0, 0, z});
    Box("skipped", {0, 0, 9}, Vector3::one(), "Ignore Raycast"); // left out of the default mask
    // The limit of 17 takes in the box at 16, whose face is at 15.5, and leaves out the one at 20,
    // whose face is at 19.5.
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 17.f);
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(h.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"at 3", "at 7", "at 12", "at 16"}));
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    // The five boxes plus the one on the layer that the default mask omits.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.f, Physics::kAllLayers).size(), 6u);
}

TEST_F(PhysicsQueryTest, CastsSkipTheColliderTheyStartInAndFollowTheTriggerSetting) {
    // Spans -1 to 1 on each axis, so every ray below starts inside it and must not report it.
    Box("around", {0, 0, 0}, {2, 2, 2});
    GameObject* zone = Box("zone", {0, 0, 4});
    zone->GetComponent<Collider>()->isTrigger = true;
    Box("wall", {0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "zone");
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");

    // Changes the default for queries that pass no trigger setting. An explicit Ignore or Collide
    // wins over it, as the calls before and after this one show.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, Physics::kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name(), "zone");
    // Overlaps obey the same default: the sphere sits at the zone's centre and still finds
    // nothing.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 4}, 0.1f)), std::vector<std::string>{});
}

TEST_F(PhysicsQueryTest, RaysMeetRoundShapesOnTheirSurface) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 dir;
        // Negative when the ray must miss; the loop then checks only the return value.
        float distance;
        Vector3 normal;
    };
    // A ball of radius 1 at (0, 0, 10); a capsule along z (radius 0.5, 4 long) at (0, 5, 10),
    // its core from z = 8.5 to 11.5.
    GameObject* ball = w.Create("ball");
    ball->transform().SetPosition({0, 0, 10});
    ball->AddComponent<SphereCollider>()->radius = 1.f;
    GameObject* pill = w.Create("pill");
    pill->transform().SetPosition({0, 5, 10});
    auto* cap = pill->AddComponent<CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 4.f;
    // Axis 2 is z; the default is y.
    cap->direction = 2;
    // Off the axis, the distance follows from the circle. At 0.6 from the centre of the ball the
    // surface lies sqrt(1 - 0.36) = 0.8 before it, so 9.2. At 0.3 from the pill's axis the cap
    // lies sqrt(0.25 - 0.09) = 0.4 before the end of the core, so 8.1, and the normal is (0.3,
    // 0.4) / 0.5. The side ray falls from y = 20 to the top of the pill at 5.5.
    const Case cases[] = {
        {"ball head on", {0, 0, 0}, {0, 0, 1}, 9.f, {0, 0, -1}},
        {"ball off centre", {0, 0.6f, 0}, {0, 0, 1}, 10.f - 0.8f, {0, 0.6f, -0.8f}},
        {"ball from below", {0, -20, 10}, {0, 1, 0}, 19.f, {0, -1, 0}},
        {"pill side", {0, 20, 11}, {0, -1, 0}, 14.5f, {0, 1, 0}},
        {"pill end", {0, 5, 0}, {0, 0, 1}, 8.f, {0, 0, -1}},
        {"pill end cap off axis", {0, 5.3f, 0}, {0, 0, 1}, 8.5f - 0.4f, {0, 0.6f, -0.8f}},
        {"no direction", {0, 5, 0}, {0, 0, 0}, -1.f, {}},
        {"starts inside", {0, 5, 11}, {0, 1, 0}, -1.f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool got = Physics::Raycast(c.origin, c.dir, hit);
        ASSERT_EQ(got, c.distance >= 0.f);
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        ExpectNear(hit.point, c.origin + c.dir.normalized() * c.distance);
    }
}

TEST_F(PhysicsQueryTest, ShapesFollowScaleAndQuarterTurns) {
    GameObject* root = w.Create("root");
    root->transform().SetLocalScale({2, 2, 2});
    root->transform().SetPosition({0, 0, 10});
    GameObject* crate = w.Create("crate", &root->transform());
    auto* box = crate->AddComponent<BoxCollider>();
    box->size = {1, 2, 3};
    box->center = {0, 0.5f, 0};
    // The centre offset is scaled by the parent too: 0.5 * 2 = 1 in y, added to the root's
    // position.
    ExpectNear(box->bounds().center, {0, 1, 10});
    ExpectNear(box->bounds().size(), {2, 4, 6});
    // A quarter turn about y swaps its x and z sizes.
    crate->transform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(box->bounds().size(), {6, 4, 2});

    GameObject* ball = w.Create("ball");
    ball->transform().SetLocalScale({1, 3, 2});
    auto* sphere = ball->AddComponent<SphereCollider>();
    // A sphere can't stretch, so the default radius 0.5 takes the scale 3 and gives a diameter of
    // 3.
    ExpectNear(sphere->bounds().size(), {3, 3, 3}); // the largest axis

    GameObject* pill = w.Create("pill");
    auto* cap = pill->AddComponent<CapsuleCollider>(); // 2 high along y, radius 0.5
    ExpectNear(cap->bounds().size(), {1, 2, 1});
    pill->transform().SetLocalEulerAngles({90, 0, 0}); // y turns onto z
    ExpectNear(cap->bounds().size(), {1, 1, 2});
    cap->direction = 7;
    // An axis outside the known ones falls back to y, which this pill's rotation turns onto z, and
    // logs a warning.
    ExpectNear(cap->bounds().size(), {1, 1, 2});
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "direction 7"), 1);
}

TEST_F(PhysicsQueryTest, OverlapsFindWhatTouchesTheShapeOnTheMaskLayers) {
    Box("inside", {0, 0, 0}, Vector3::one(), "Enemy");
    Box("edge", {0, 0, 2.5f}, Vector3::one(), "Enemy");          // its face touches the sphere
    Box("corner", {1.5f, 1.5f, 0}, Vector3::one(), "Enemy");     // nearest corner 1.41 away
    Box("far corner", {2.2f, 2.2f, 0}, Vector3::one(), "Enemy"); // nearest corner 2.4 away
    Box("player", {0, 0, -1}, Vector3::one(), "Player");
    const int enemies = LayerMask::GetMask({"Enemy"});
    // Touching counts as overlap: the edge box's face is exactly at z = 2, the sphere's radius.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.f, enemies)),
              (std::vector<std::string>{"corner", "edge", "inside"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.f)),
              (std::vector<std::string>{"corner", "edge", "inside", "player"}));
    // The second argument is half the size. Reaching 2 in x and y, it finds the far corner at 1.7,
    // which a full size of 2 would miss; only 0.1 deep, it leaves out the edge box.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {2.f, 2.f, 0.1f}, Quaternion::identity(), enemies)),
              (std::vector<std::string>{"corner", "far corner", "inside"}));
    // The sphere reaches z = -1.4, just into the player box that starts at -1.5. The nearest enemy
    // box starts at -0.5, so the masked check below fails.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, -2}, 0.6f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, -2}, 0.6f, enemies));
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, 1.f));
}

TEST_F(PhysicsQueryTest, ASphereCastRoundsTheCornersOfABox) {
    Box("block", {0, 0, 5}); // faces at z = 4.5 and y = 0.5
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // The distance is how far the centre travels: the face at 4.5 less the radius 0.5. The point
    // is where the surfaces meet, not where the centre stops.
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    // Grazing the top front edge: the ball touches it when 0.3 above and 0.4 short of it.
    ASSERT_TRUE(Physics::SphereCast({0, 0.8f, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.1f, 1e-4f);
    ExpectNear(hit.point, {0, 0.5f, 4.5f});
    // The normal runs from the edge to the ball's centre: (0, 0.3, -0.4) / 0.5.
    ExpectNear(hit.normal, {0, 0.6f, -0.8f});
    // The lowest point of the ball passes at y = 0.51, 0.01 above the box.
    EXPECT_FALSE(Physics::SphereCast({0, 1.01f, 0}, 0.5f, {0, 0, 1}, hit));
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    GameObject* target = Box("target", {0, 0, 5});
    auto* rb = target->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // Steps once with the target at z = 5, so the moves that follow test whether a query picks up
    // changes made after a step.
    w.Step();
    target->transform().SetPosition({0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 19.5f);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform, &target->transform());
    // Disabling takes effect at once as well, with no step in between.
    target->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsQueryTest, AHitOnAChildColliderNamesTheBodysTransform) {
    GameObject* tank = w.Create("tank");
    auto* rb = tank->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    GameObject* turret = Box("turret", {0, 0, 6});
    // Parented after its collider was added, so the body has to be found through the current
    // parent and not one noted at creation.
    turret->transform().SetParent(&tank->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, turret->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, rb);
    // The body's transform, not the turret's; hit.collider still tells which part was struck.
    EXPECT_EQ(hit.transform, &tank->transform());
}
