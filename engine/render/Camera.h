#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <string_view>
#include <vector>

namespace eng {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the world. The camera looks down its local +z with +y up; screen points are
// pixels from the bottom-left corner of the screen, viewport points run 0..1 across the
// camera's rect, and the z of either is the distance in front of the camera. Projections use
// the transform whether or not the camera is active or enabled.
//
// The screen size is the engine's Screen (960x540 for each new engine).
class Camera : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view's height in world units
    float fieldOfView = 60.f;     // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f; // drawing order: higher draws later, on top
    LayerMask cullingMask{-1};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 0.f);

    Camera();
    ~Camera() override;

    // The viewport as a fraction of the screen.
    Rect rect() const { return Rect(rect_.x, rect_.y, rect_.z, rect_.w); }
    void SetRect(const Rect& r) { rect_ = Vector4(r.x, r.y, r.width, r.height); }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height: the pixel rect's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.f; }

    static constexpr int kDefaultScreenWidth = 960;
    static constexpr int kDefaultScreenHeight = 540;
    static void SetScreenSize(int width, int height);
    static void ResetScreenSize() { SetScreenSize(kDefaultScreenWidth, kDefaultScreenHeight); }
    static int screenWidth();
    static int screenHeight();

    // World to the camera's own space (scale ignored), and that space to clip space, in the
    // convention of Matrix4x4 (+z forward).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& p) const;
    Vector3 ViewportToWorldPoint(const Vector3& p) const;
    Vector3 WorldToScreenPoint(const Vector3& p) const;
    Vector3 ScreenToWorldPoint(const Vector3& p) const;
    Vector3 ViewportToScreenPoint(const Vector3& p) const;
    Vector3 ScreenToViewportPoint(const Vector3& p) const;
    // From the near plane through the point: away from the eye, or straight ahead when
    // orthographic. The point's z is not used.
    Ray ViewportPointToRay(const Vector3& p) const;
    Ray ScreenPointToRay(const Vector3& p) const;

    // True when the box meets the view volume between the clip planes.
    bool IsVisible(const Bounds& b) const;

    // The first active, enabled camera tagged "MainCamera"; failing that the active, enabled
    // camera of least depth; null when there is none.
    static Camera* main();
    // Active, enabled cameras by depth.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // Any camera whose object has this name, active or not.
    static Camera* FindByName(std::string_view name);

    static void Register(TypeBuilder<Camera>& t);

private:
    // Camera space to -1..1 across the view, z kept as the distance.
    Vector3 ViewToNdc(const Vector3& v) const;
    Vector3 NdcToView(const Vector3& n) const;

    Vector4 rect_ = Vector4(0.f, 0.f, 1.f, 1.f); // x, y, width, height
    float aspect_ = 0.f;                         // 0: from the pixel rect
};

} // namespace eng
