/*
 * Checks how a camera maps between world, screen and viewport space, and which camera counts as
 * the main one. Points and rays go through the conversions and are compared with the inverse
 * conversion, with the camera's matrices or with values worked out by hand. In screen and viewport
 * points x and y give the place in the view and z the distance in front of the camera in world
 * units, so a point can be turned back into a world position. The fixture makes each camera from a
 * pose, and the poses cover both projections, straight and turned.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace eng;

namespace {

constexpr float kTol = 1e-3f;

void ExpectNear(const Vector3& a, const Vector3& b, float tol = kTol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct Pose {
    const char* what;
    bool ortho;
    Vector3 pos;
    Vector3 euler;
};

const Pose kPoses[] = {
    {"perspective at the origin", false, {0, 0, 0}, {0, 0, 0}},
    {"perspective moved and turned", false, {3, -2, -12}, {15, -30, 5}},
    {"orthographic at the origin", true, {0, 0, -10}, {0, 0, 0}},
    {"orthographic turned", true, {5, 1, -4}, {0, 40, 10}},
};

class CameraProjectionTest : public ::testing::Test {
protected:
    // Field of view, orthographic size, depth and clip planes stay at their defaults unless a test
    // changes them.
    Camera* Make(const std::string& name, const Pose& p) {
        GameObject* go = w.Create(name);
        go->transform().SetPosition(p.pos);
        go->transform().SetEulerAngles(p.euler);
        auto* c = go->AddComponent<Camera>();
        c->orthographic = p.ortho;
        return c;
    }
    TestWorld w;
};

} // namespace

TEST_F(CameraProjectionTest, WorldScreenAndViewportRoundTrip) {
    const Vector3 points[] = {{0, 0, 5}, {1.5f, -2, 8}, {-4, 3, 20}, {0.1f, 0.2f, 0.5f}};
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.what);
        Camera* cam = Make(pose.what, pose);
        for (const Vector3& local : points) {
            // The camera has no scale, so the local z of the point is also its depth, whatever the
            // pose.
            const Vector3 world = cam->transform().TransformPoint(local); // in front of the camera
            const Vector3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, kTol); // the distance in front
            ExpectNear(cam->ScreenToWorldPoint(screen), world);
            const Vector3 vp = cam->WorldToViewportPoint(world);
            ExpectNear(cam->ViewportToWorldPoint(vp), world);
            ExpectNear(cam->ViewportToScreenPoint(vp), screen);
        }
    }
}

TEST_F(CameraProjectionTest, ProjectionAgreesWithTheMatrices) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.what);
        Camera* cam = Make(pose.what, pose);
        // Applied right to left: world to camera, then camera to clip space.
        const Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
        const Vector3 world = cam->transform().TransformPoint(Vector3(1, -1, 7));
        const Vector3 ndc = vp.MultiplyPoint(world);
        const Vector3 viewport = cam->WorldToViewportPoint(world);
        // The matrices give -1 to 1 across the view and the viewport 0 to 1, hence the half scale
        // and half offset.
        EXPECT_NEAR(viewport.x, ndc.x * 0.5f + 0.5f, kTol);
        EXPECT_NEAR(viewport.y, ndc.y * 0.5f + 0.5f, kTol);
        // Camera space here has +z ahead: the matrix takes (1, -1, 7) to the same place as
        // TransformPoint, with no flip of z.
        ExpectNear(cam->cameraToWorldMatrix().MultiplyPoint3x4(Vector3(1, -1, 7)), world);
    }
}

TEST_F(CameraProjectionTest, PointAheadIsAtTheScreenCentreAndTheCentreRayIsForward) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.what);
        Camera* cam = Make(pose.what, pose);
        const Transform& t = cam->transform();
        const Vector3 ahead = t.position() + t.forward() * 25.f;
        // Half of the 960 by 540 screen that these tests start with; other pixel values in this
        // test rest on that size too.
        ExpectNear(cam->WorldToScreenPoint(ahead), Vector3(480, 270, 25));
        ExpectNear(cam->WorldToViewportPoint(ahead), Vector3(0.5f, 0.5f, 25));

        const Ray centre = cam->ScreenPointToRay(Vector3(480, 270, 0));
        ExpectNear(centre.direction, t.forward());
        // Rays start on the near clip plane, not at the camera's position.
        ExpectNear(centre.origin, t.position() + t.forward() * cam->nearClipPlane);

        // Any pixel's ray passes through that pixel's points at every depth.
        const Ray corner = cam->ScreenPointToRay(Vector3(100, 400, 0));
        for (float d : {2.f, 30.f}) {
            const Vector3 onRay = cam->ScreenToWorldPoint(Vector3(100, 400, d));
            const Vector3 to = onRay - corner.origin;
            // The cross product of two unit vectors is zero when they are parallel. Measuring from
            // the ray's own origin makes this hold for orthographic cameras too, whose rays don't
            // start from one shared point.
            ExpectNear(Vector3::Cross(to.normalized(), corner.direction), Vector3::zero());
        }
        const Ray vpRay = cam->ViewportPointToRay(Vector3(0.25f, 0.75f, 0));
        // 0.25 * 960 = 240 and 0.75 * 540 = 405.
        ExpectNear(vpRay.direction, cam->ScreenPointToRay(Vector3(240, 405, 0)).direction);
    }
}

TEST_F(CameraProjectionTest, ViewportCornersSpanTheView) {
    Camera* persp = Make("persp", {"", false, {0, 0, 0}, {0, 0, 0}});
    persp->fieldOfView = 90.f;
    // The screen size is shared by all cameras, so the orthographic camera made below gets the 2:1
    // aspect as well.
    Camera::SetScreenSize(800, 400);
    // At 10 m a 90 degree view is 20 m high and, at 2:1, 40 m wide.
    ExpectNear(persp->ViewportToWorldPoint(Vector3(0, 0, 10)), Vector3(-20, -10, 10));
    ExpectNear(persp->ViewportToWorldPoint(Vector3(1, 1, 10)), Vector3(20, 10, 10));
    // The bottom right corner at half the depth, so half the extent: 10 across and 5 down.
    ExpectNear(persp->ScreenToWorldPoint(Vector3(800, 0, 5)), Vector3(10, -5, 5));

    Camera* ortho = Make("ortho", {"", true, {2, 3, -10}, {0, 0, 0}});
    ortho->orthographicSize = 4.f;
    // orthographicSize is half the height, 4, and the 2:1 aspect makes half the width 8. These add
    // to the camera's x and y, and the depth of 10 leads from z = -10 to 0.
    ExpectNear(ortho->ViewportToWorldPoint(Vector3(1, 1, 10)), Vector3(2 + 8, 3 + 4, 0));
    // The extent stays the same at depth 3; only z changes with it.
    ExpectNear(ortho->ViewportToWorldPoint(Vector3(0, 0, 3)), Vector3(2 - 8, 3 - 4, -7));
    const Ray r = ortho->ViewportPointToRay(Vector3(0, 0, 0));
    ExpectNear(r.direction, Vector3::forward());
    ExpectNear(r.origin, Vector3(-6, -1, -10 + ortho->nearClipPlane));

    // A viewport rect: the right half of the screen.
    ortho->SetRect(Rect(0.5f, 0.f, 0.5f, 1.f));
    EXPECT_EQ(ortho->pixelWidth(), 400);
    EXPECT_FLOAT_EQ(ortho->aspect(), 1.f);
    // Screen points count from the whole screen's corner, not the rect's: 400 + 400 / 2 = 600.
    ExpectNear(ortho->WorldToScreenPoint(Vector3(2, 3, 0)), Vector3(600, 200, 10));
    // A set aspect replaces the one taken from the 400 by 400 pixels, so half the width is 8 again
    // and the right edge lies at 2 + 8 = 10.
    ortho->SetAspect(2.f);
    ExpectNear(ortho->ViewportToWorldPoint(Vector3(1, 0.5f, 10)), Vector3(10, 3, 0));
}

TEST_F(CameraProjectionTest, HiddenCameraStillProjects) {
    const Pose pose{"", false, {1, 2, -8}, {10, 20, 0}};
    Camera* shown = Make("shown", pose);
    Camera* hidden = Make("hidden", pose);
    // Deactivated after it was set up, unlike the second camera below.
    hidden->gameObject().SetActive(false);

    // One never woken, under a parent that was inactive from the start.
    GameObject* parent = w.Create("hud");
    parent->SetActive(false);
    GameObject* go = w.Create("asleep", &parent->transform());
    go->transform().SetPosition(pose.pos);
    go->transform().SetEulerAngles(pose.euler);
    Camera* asleep = go->AddComponent<Camera>();

    const Vector3 world(3, -1, 6);
    // The active camera has the same pose and serves as the reference for both inactive ones.
    const Vector3 expected = shown->WorldToScreenPoint(world);
    for (Camera* c : {hidden, asleep}) {
        SCOPED_TRACE(c->name());
        ExpectNear(c->WorldToScreenPoint(world), expected);
        ExpectNear(c->ScreenToWorldPoint(expected), world);
        ExpectNear(c->ScreenPointToRay(expected).direction, shown->ScreenPointToRay(expected).direction);
    }
    EXPECT_EQ(Camera::FindByName("asleep"), asleep);
    // Only the shown camera counts here, though FindByName does reach inactive ones.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraProjectionTest, MainIsTheTaggedCameraElseTheLowestDepth) {
    // With no camera at all the result is null, so callers have to check it.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = Make("UICamera", {"", true, {0, 0, 0}, {0, 0, 0}});
    ui->gameObject().SetLayer(LayerMask::NameToLayer("UI"));
    ui->depth = 5.f;
    Camera* back = Make("Back", {"", false, {0, 0, 0}, {0, 0, 0}});
    back->depth = 1.f;
    EXPECT_EQ(Camera::main(), back); // nothing tagged: least depth

    Camera* tagged = Make("Main Camera", {"", false, {0, 0, 0}, {0, 0, 0}});
    tagged->gameObject().SetTag("MainCamera");
    tagged->depth = 3.f;
    // The tag wins over depth: 3 here against 1 for the untagged camera.
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    // A disabled camera is passed over even when tagged, and the choice falls back to the least
    // depth.
    EXPECT_EQ(Camera::main(), back);
    tagged->SetEnabled(true);

    const auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    // Ordered by rising depth, 1, 3, 5, though they were created as 5, 1, 3.
    EXPECT_EQ(all[0], back);
    EXPECT_EQ(all[1], tagged);
    EXPECT_EQ(all[2], ui);

    Object::Destroy(&tagged->gameObject());
    // The lookups are checked after a step, by which time the destroyed camera must be gone from
    // them.
    w.Step();
    EXPECT_EQ(Camera::main(), back);
    EXPECT_EQ(Camera::FindByName("UICamera"), ui);
    EXPECT_EQ(Camera::FindByName("Main Camera"), nullptr);
}
