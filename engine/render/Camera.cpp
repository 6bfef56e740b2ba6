/*
 * Converts points between world, viewport and screen space, builds the matching matrices and finds
 * cameras in the RenderModule's list, which the constructor and destructor keep current. A world
 * point is turned into view space by the camera's position and rotation, then mapped to -1..1,
 * then to 0..1 and last to the pixels of pixelRect; the way back undoes these steps in reverse
 * order. The z stays the distance in front of the camera all the way, and a perspective point
 * could not be turned back without it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderModule.h"

#include "engine/input/Screen.h"
#include <algorithm>

#include <cmath>

namespace eng {

namespace {
// Keeps divisions finite for points on the camera's plane.
constexpr float kTiny = 1e-7f;
float NonZero(float v) {
    // Keeps the sign of a tiny negative value, so a point just behind the plane stays behind it;
    // zero itself becomes +kTiny.
    return std::fabs(v) < kTiny ? (v < 0.f ? -kTiny : kTiny) : v;
}
} // namespace

Camera::Camera() {
    if (Engine* e = Engine::Current()) e->Module<RenderModule>().AddCamera(this);
}

Camera::~Camera() {
    // Either the engine or the module may be null here, and then there is no list to leave.
    if (Engine* e = Engine::Current())
        if (auto* m = e->FindModule<RenderModule>()) m->RemoveCamera(this);
}

void Camera::SetScreenSize(int width, int height) {
    Screen::SetResolution(std::max(width, 1), std::max(height, 1), Screen::fullScreen());
}

int Camera::screenWidth() {
    return std::max(Screen::width(), 1);
}
int Camera::screenHeight() {
    return std::max(Screen::height(), 1);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
    return Rect(rect_.x * w, rect_.y * h, rect_.z * w, rect_.w * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (aspect_ > 0.f) return aspect_;
    const Rect r = pixelRect();
    // A rect without area falls back to 1, because ViewToNdc divides by this result.
    return r.height > 0.f && r.width > 0.f ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::ViewToNdc(const Vector3& v) const {
    if (orthographic) {
        const float h = NonZero(orthographicSize);
        return {v.x / (h * aspect()), v.y / h, v.z};
    }
    const float t = NonZero(std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f));
    // With a 90 degree view t is 1, so at aspect 1 a point with x 2 and z 4 lands at 0.5. A point
    // behind the camera keeps its negative z, so its x and y come out mirrored; callers must look
    // at z to tell.
    const float z = NonZero(v.z);
    return {v.x / (z * t * aspect()), v.y / (z * t), v.z};
}

Vector3 Camera::NdcToView(const Vector3& n) const {
    if (orthographic) return {n.x * orthographicSize * aspect(), n.y * orthographicSize, n.z};
    const float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Multiplies by the z that ViewToNdc divided by: x 0.5 at z 4, in a 90 degree view of aspect
    // 1, returns to 2.
    return {n.x * n.z * t * aspect(), n.y * n.z * t, n.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Transform& t = transform();
    // Only position and rotation are undone, as in worldToCameraMatrix, so scaling the camera's
    // object does not change what it sees.
    const Vector3 view = Quaternion::Inverse(t.rotation()) * (p - t.position());
    const Vector3 ndc = ViewToNdc(view);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, ndc.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
    const Vector3 view = NdcToView({p.x * 2.f - 1.f, p.y * 2.f - 1.f, p.z});
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    // NonZero keeps the result finite when the rect has no width or height.
    return {(p.x - r.x) / NonZero(r.width), (p.y - r.y) / NonZero(r.height), p.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

Ray Camera::ViewportPointToRay(const Vector3& p) const {
    const Vector3 origin = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform().forward());
    // The eye and the near-plane point lie on one line of sight, so their difference is the
    // direction. An orthographic view has no such common point, hence the parallel rays above.
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& p) const {
    return ViewportPointToRay(ScreenToViewportPoint(p));
}

bool Camera::IsVisible(const Bounds& b) const {
    // Planes of the view volume from the rows of the view-projection matrix; a box is out
    // when its corner furthest along a plane's inward normal is still behind it.
    const Matrix4x4 m = projectionMatrix() * worldToCameraMatrix();
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A point is inside when -w <= x <= w in clip space. So x + w >= 0 gives the plane r3 + r0 and
    // w - x >= 0 gives r3 - r0, and y and z follow the same way. The planes are left unnormalized,
    // as only the sign of the distance is used.
    const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (const Vector4& pl : planes) {
        const Vector3 far(b.center.x + (pl.x >= 0.f ? b.extents.x : -b.extents.x),
                          b.center.y + (pl.y >= 0.f ? b.extents.y : -b.extents.y),
                          b.center.z + (pl.z >= 0.f ? b.extents.z : -b.extents.z));
        // Strictly below 0, so a box that just touches a plane still counts as visible.
        if (pl.x * far.x + pl.y * far.y + pl.z * far.z + pl.w < 0.f) return false;
    }
    // True means that no single plane shuts the box out; a large box beyond an edge of the volume
    // can pass as well.
    return true;
}

Camera* Camera::main() {
    Engine* e = Engine::Current();
    auto* m = e ? e->FindModule<RenderModule>() : nullptr;
    if (!m) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : m->cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera ends the search at once, even when an untagged one is already held as
        // best. Among untagged ones of equal depth the earlier in the list stays.
        if (c->CompareTag("MainCamera")) return c;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* e = Engine::Current();
    auto* m = e ? e->FindModule<RenderModule>() : nullptr;
    if (!m) return out;
    for (Camera* c : m->cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order of the module's list.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::FindByName(std::string_view name) {
    Engine* e = Engine::Current();
    auto* m = e ? e->FindModule<RenderModule>() : nullptr;
    if (!m) return nullptr;
    for (Camera* c : m->cameras())
        if (c->name() == name) return c;
    return nullptr;
}

void Camera::Register(TypeBuilder<Camera>& t) {
    // The last two go straight to the private members, past SetRect and SetAspect: rect is a
    // Vector4 of x, y, width and height, and an aspect of 0 means the one of the pixel rect.
    t.field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("rect", &Camera::rect_)
        .field("aspect", &Camera::aspect_);
}

} // namespace eng
