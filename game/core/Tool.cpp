/*
 * Shared helpers for delayed actions, single-axis moves, distances, curves and view tests. The
 * delay helpers wrap an action in a routine run by the given behaviour. The view tests build on
 * GetCorners, which gives the visible rectangle at a distance from the camera, and compare only z
 * and y, so they suit a camera whose right side points towards larger z. The path helpers turn
 * waypoints into line segments, the curved one by sampling GetPointOnCurve.
 */
#include "game/core/Tool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "engine/input/Screen.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace eng;

float Tool::deltaTime = 0.f;
float Tool::unscaledDeltaTime = 0.f;
float Tool::frameCount = 0.f;
float Tool::time = 0.f;
float Tool::unscaledTime = 0.f;
float Tool::timeScale = 0.f;

// Without a behaviour to run it, the action is dropped and an empty handle returned.
RoutineHandle Tool::SetCoroutine(Behaviour* m, std::function<void()> action, float delayTime, bool isIgnoreTimeScale) {
    if (!m) return {};
    return m->StartRoutine(StartDelay(std::move(action), delayTime, isIgnoreTimeScale));
}

RoutineHandle Tool::SetCoroutine(Behaviour* m, Routine routine) {
    if (!m) return {};
    return m->StartRoutine(std::move(routine));
}

// The action is taken by value so that it lives in the coroutine's own frame across the waits.
// With a delay of 0 the scaled branch still waits one frame, while the unscaled one goes straight
// to the action.
Routine Tool::StartDelay(std::function<void()> action, float delayTime, bool isIgnoreTimeScale) {
    if (!isIgnoreTimeScale) {
        if (delayTime <= 0.f)
            co_await NextFrame{};
        else
            co_await WaitSeconds{delayTime};
    } else {
        // The end is fixed once and compared with Tool::unscaledTime, so this wait finishes only
        // as that field advances, whatever the time scale.
        const float end = Tool::unscaledTime + delayTime;
        while (Tool::unscaledTime < end)
            co_await NextFrame{};
    }
    if (action) action();
}

// The position is copied, changed on one axis and written back whole; the five setters below work
// the same way.
void Tool::SetPositionX(Transform* t, float newX) {
    if (!t) return;
    Vector3 p = t->position();
    p.x = newX;
    t->SetPosition(p);
}

void Tool::SetPositionY(Transform* t, float newY) {
    if (!t) return;
    Vector3 p = t->position();
    p.y = newY;
    t->SetPosition(p);
}

void Tool::SetPositionZ(Transform* t, float newZ) {
    if (!t) return;
    Vector3 p = t->position();
    p.z = newZ;
    t->SetPosition(p);
}

void Tool::SetLocalPositionX(Transform* t, float newX) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.x = newX;
    t->SetLocalPosition(p);
}

void Tool::SetLocalPositionY(Transform* t, float newY) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.y = newY;
    t->SetLocalPosition(p);
}

void Tool::SetLocalPositionZ(Transform* t, float newZ) {
    if (!t) return;
    Vector3 p = t->localPosition();
    p.z = newZ;
    t->SetLocalPosition(p);
}

float Tool::GetAngleToRadian(float angle) {
    return angle * angleToRadianConstant;
}

float Tool::GetRadianToAngle(float radian) {
    return radian / angleToRadianConstant;
}

// Width over height, about 1.78 for 1920 by 1080; a height of 0 gives 0 instead of a division by
// zero.
float Tool::GetScreen() {
    const int h = Screen::height();
    return h != 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 0.f;
}

// The gap between two round bodies: centres 10 apart with radii 3 and 2 leave 5. Overlapping
// bodies give a negative result.
float Tool::GetDistanceDisBody(const Vector3& targetV3, const Vector3& selfV3, float targetBodyRadius,
                               float selfBodyRadius) {
    return Vector3::Distance(targetV3, selfV3) - targetBodyRadius - selfBodyRadius;
}

float Tool::GetDistanceDisBody(const Vector3& targetV3, const Vector3& selfV3, float targetBodyRadius) {
    return Vector3::Distance(targetV3, selfV3) - targetBodyRadius;
}

int Tool::WholeNumber(float v) {
    // Written as a negated test so that NaN gives 0 along with negatives.
    if (!(v > 0.f)) return 0;
    // The float literal rounds up to 2147483648, so every value that reaches the cast fits an int;
    // 3.9 becomes 3.
    return v >= 2147483647.f ? 2147483647 : static_cast<int>(v);
}

// Below 2, negatives included, the result is a fixed 1 with no random draw.
int Tool::GetAddRandom(int num) {
    return num >= 2 ? num + Random::Range(0, 10) : 1;
}

bool Tool::CheckObject(const Object*) {
    return true;
}

// A Catmull-Rom curve over t from 0 to 1. With four or more points the first and last only shape
// the curve, which runs from the second point to the last but one.
Vector3 Tool::GetPointOnCurve(const std::vector<Vector3>& gizmoPoints, float t) {
    if (gizmoPoints.empty()) return Vector3::zero();
    if (gizmoPoints.size() == 1) return gizmoPoints[0];
    if (gizmoPoints.size() < 4) {
        // Repeating the ends makes the curve run through every given point.
        std::vector<Vector3> padded;
        padded.reserve(gizmoPoints.size() + 2);
        padded.push_back(gizmoPoints.front());
        padded.insert(padded.end(), gizmoPoints.begin(), gizmoPoints.end());
        padded.push_back(gizmoPoints.back());
        // Two or three points become four or five, so this recurses only once.
        return GetPointOnCurve(padded, t);
    }
    if (!(t >= 0.f)) t = 0.f; // NaN too
    if (t > 1.f) t = 1.f;
    const int n = static_cast<int>(gizmoPoints.size());
    const float s = t * static_cast<float>(n - 3);
    // Five points make two spans: t 0.75 gives s 1.5, span 1 and u 0.5. At t 1, s is 2, and the
    // cap keeps span 1 with u 1, its end point, instead of reading past the list.
    const int i = std::min(static_cast<int>(std::floor(s)), n - 4);
    const float u = s - static_cast<float>(i);
    const Vector3& p0 = gizmoPoints[i];
    const Vector3& p1 = gizmoPoints[i + 1];
    const Vector3& p2 = gizmoPoints[i + 2];
    const Vector3& p3 = gizmoPoints[i + 3];
    const Vector3 a = -p0 + p1 * 3.f - p2 * 3.f + p3;
    const Vector3 b = p0 * 2.f - p1 * 5.f + p2 * 4.f - p3;
    const Vector3 c = -p0 + p2;
    return (a * (u * u * u) + b * (u * u) + c * u + p1 * 2.f) * 0.5f;
}

// Corners come in the order upper left, upper right, lower left, lower right, which the view tests
// rely on.
std::array<Vector3, 4> Tool::GetCorners(const Camera* thisCamera, float distance) {
    std::array<Vector3, 4> corners{};
    if (!thisCamera) return corners;
    const Transform& tf = thisCamera->transform();
    // Half the height of the view: a field of view of 90 degrees at distance 10 gives 10. The
    // width below is likewise a half.
    const float h = std::tan(thisCamera->fieldOfView * 0.5f * angleToRadianConstant) * distance;
    const float w = h * thisCamera->aspect();
    const Vector3 right = tf.right();
    const Vector3 up = tf.up();
    const Vector3 centre = tf.position() + tf.forward() * distance;
    corners[0] = centre - right * w + up * h;
    corners[1] = centre + right * w + up * h;
    corners[2] = centre - right * w - up * h;
    corners[3] = centre + right * w - up * h;
    return corners;
}

// True means the target's z lies within the band around the camera's z, widened by distance at
// both ends. No main camera also gives true, a missing target false.
bool Tool::CheckIsOutOfCamera(const Transform* target, float distance) {
    const Camera* cam = Camera::main();
    if (!cam) return true;
    if (!target) return false;
    const Vector3 c = cam->transform().position();
    const Vector3 p = target->position();
    // The arc tangent of the half angle, as the game has always measured it: a band narrower than the view.
    const float band = std::fabs(c.x - p.x) * std::atan(cam->fieldOfView * 0.5f * angleToRadianConstant);
    // With an x offset of 10, a 90 degree view and distance 5, the band is about 6.7, so z may
    // differ by up to about 11.7.
    return c.z - band - distance <= p.z && p.z <= c.z + band + distance;
}

bool Tool::CheckInCameraRect(const Transform* target, float disCamera) {
    if (!target) return false;
    // The margins are signed offsets: x for the top, y for the bottom, z for the left and w for
    // the right. With the fallback, a view from z 20 to 60 accepts 10 to 90.
    const Vector4 v = Data::self ? Data::self->ObjOutCameraRectV4 : Vector4(30.f, -30.f, -10.f, 30.f);
    const auto corners = GetCorners(Camera::main(), disCamera);
    const Vector3 p = target->position();
    return corners[0].z + v.z <= p.z && p.z <= corners[1].z + v.w && corners[3].y + v.y <= p.y &&
           p.y <= corners[1].y + v.x;
}

bool Tool::CheckInCamera(const Transform* target, float distance) {
    return CheckInCamera(target, distance, 50.f);
}

// Unlike the signed margins of CheckInCameraRect, range widens all four sides equally.
bool Tool::CheckInCamera(const Transform* target, float disCamera, float range) {
    if (!target) return false;
    const auto corners = GetCorners(Camera::main(), disCamera);
    const Vector3 p = target->position();
    return corners[0].z - range <= p.z && p.z <= corners[1].z + range && corners[3].y - range <= p.y &&
           p.y <= corners[1].y + range;
}

// Logs the total seconds for all runs, not the time per run. The calls run in place, so the caller
// is blocked until they finish.
void Tool::SetCheckEfficiency(const std::function<void()>& action, int Num) {
    const auto start = std::chrono::steady_clock::now();
    if (action)
        for (int i = 0; i < Num; ++i)
            action();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Log::Debug("效率检测", took.count());
}

void Tool::SetCheckEfficiency(const std::function<void()>& action) {
    SetCheckEfficiency(action, 100000);
}

std::vector<Tool::Segment> Tool::GetGizmosStraight(const std::vector<Vector3>& wayPoints) {
    std::vector<Segment> out;
    // Starting at 1 makes an empty or single-point path yield no segments.
    for (size_t i = 1; i < wayPoints.size(); ++i)
        out.emplace_back(wayPoints[i - 1], wayPoints[i]);
    return out;
}

std::vector<Tool::Segment> Tool::GetGizmosCurved(const std::vector<Vector3>& waypoints) {
    std::vector<Segment> out;
    if (waypoints.size() < 2) return out;
    std::vector<Vector3> padded;
    padded.reserve(waypoints.size() + 2);
    // The added end points only steer the curve, which still starts at the first waypoint and ends
    // at the last.
    padded.push_back(waypoints[1]);
    padded.insert(padded.end(), waypoints.begin(), waypoints.end());
    padded.push_back(waypoints.back());
    // Three waypoints are padded to five points and give 50 segments.
    const int steps = 10 * static_cast<int>(padded.size());
    Vector3 prev = GetPointOnCurve(padded, 0.f);
    for (int k = 1; k <= steps; ++k) {
        const Vector3 next = GetPointOnCurve(padded, static_cast<float>(k) / static_cast<float>(steps));
        out.emplace_back(prev, next);
        // Each segment starts where the previous one ended, so the line has no gaps.
        prev = next;
    }
    return out;
}

void Tool::SetDrawGizmosStraight(const std::vector<Vector3>& wayPoints) {
    (void)GetGizmosStraight(wayPoints);
}

void Tool::SetDrawGizmosCurved(const std::vector<Vector3>& waypoints) {
    (void)GetGizmosCurved(waypoints);
}
