#pragma once
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace eng {
class Behaviour;
class Camera;
class Object;
class Transform;
} // namespace eng

// Shared helpers. Game code reads time from the cache below rather than from the engine, so every reader in a
// frame sees the same values; ToolUpdate refreshes it first thing each frame.
class Tool {
public:
    // The frame clock, copied from the engine once per frame (zeros until the first frame).
    static float deltaTime;
    static float unscaledDeltaTime;
    static float frameCount;
    static float time;
    static float unscaledTime;
    static float timeScale;
    static constexpr float angleToRadianConstant = 0.017453292f;

    // Runs `action` once after `delayTime` seconds as a routine of `m`: scaled time unless isIgnoreTimeScale.
    // The action is dropped with the routine when m's object is hidden or destroyed.
    static eng::RoutineHandle SetCoroutine(eng::Behaviour* m, std::function<void()> action, float delayTime,
                                           bool isIgnoreTimeScale);
    static eng::RoutineHandle SetCoroutine(eng::Behaviour* m, eng::Routine routine);
    // The delayed action as a routine, not yet started. A scaled delay of 0 or less waits one frame; an unscaled
    // one runs the action at once, inside the start.
    static eng::Routine StartDelay(std::function<void()> action, float delayTime, bool isIgnoreTimeScale);

    // One coordinate of a transform; the others keep their values. A null transform is ignored.
    static void SetPositionX(eng::Transform* t, float newX);
    static void SetPositionY(eng::Transform* t, float newY);
    static void SetPositionZ(eng::Transform* t, float newZ);
    static void SetLocalPositionX(eng::Transform* t, float newX);
    static void SetLocalPositionY(eng::Transform* t, float newY);
    static void SetLocalPositionZ(eng::Transform* t, float newZ);

    static float GetAngleToRadian(float angle);
    static float GetRadianToAngle(float radian);
    // Screen width over height.
    static float GetScreen();
    static float GetDistanceDisBody(const eng::Vector3& targetV3, const eng::Vector3& selfV3, float targetBodyRadius,
                                    float selfBodyRadius);
    static float GetDistanceDisBody(const eng::Vector3& targetV3, const eng::Vector3& selfV3, float targetBodyRadius);
    static int GetAddRandom(int num);
    // The whole part of a count or time: 0 for anything not above 0 (NaN too), at most the largest int.
    static int WholeNumber(float v);
    static bool CheckObject(const eng::Object* obj);
    // A Catmull-Rom point for t in 0..1, running from the second point to the one before last. t is clamped;
    // with fewer than four points the ends are repeated, so two points give their straight line.
    static eng::Vector3 GetPointOnCurve(const std::vector<eng::Vector3>& gizmoPoints, float t);

    // Corners of the view rectangle at `distance` in front of the camera: top left, top right, bottom left,
    // bottom right. Four zero points without a camera.
    static std::array<eng::Vector3, 4> GetCorners(const eng::Camera* thisCamera, float distance);
    // True when the target's z lies in the main camera's horizontal band widened by `distance`, or when there
    // is no main camera. Callers read true as in view.
    static bool CheckIsOutOfCamera(const eng::Transform* target, float distance);
    // Inside the view rectangle at disCamera widened by the margins of Data's ObjOutCameraRectV4.
    static bool CheckInCameraRect(const eng::Transform* target, float disCamera);
    // Inside the view rectangle at `distance` widened by 50 (or `range`) on every side.
    static bool CheckInCamera(const eng::Transform* target, float distance);
    static bool CheckInCamera(const eng::Transform* target, float disCamera, float range);

    // Debug aids. The efficiency check writes the real seconds `Num` runs took.
    static void SetCheckEfficiency(const std::function<void()>& action, int Num);
    static void SetCheckEfficiency(const std::function<void()>& action);
    using Segment = std::pair<eng::Vector3, eng::Vector3>;
    // The lines the waypoint drawings consist of; there is no debug drawing here, so the setters only build them.
    static std::vector<Segment> GetGizmosStraight(const std::vector<eng::Vector3>& wayPoints);
    static std::vector<Segment> GetGizmosCurved(const std::vector<eng::Vector3>& waypoints);
    static void SetDrawGizmosStraight(const std::vector<eng::Vector3>& wayPoints);
    static void SetDrawGizmosCurved(const std::vector<eng::Vector3>& waypoints);
};
