/*
 * Evaluates a keyed curve by bringing the time into the keyed range, finding the two keys around
 * it by binary search and blending their values and slopes. Both that search and the insertion in
 * AddKey need keys sorted by time. The constructor sorts, and the factories go through it, so they
 * also accept an end time before the start.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

bool KeyBefore(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Maps a time outside [start, end] back inside by the wrap mode; Clamp leaves it to the caller.
float Wrap(float t, float start, float end, WrapMode mode) {
    float span = end - start;
    switch (mode) {
    case WrapMode::Loop:
        return start + Mathf::Repeat(t - start, span);
    case WrapMode::PingPong:
        return start + Mathf::PingPong(t - start, span);
    case WrapMode::Clamp:
        break;
    }
    return t;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    SortKeys();
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    // With a single time there is no span to wrap over or divide by: the first value holds before
    // it, the last from it onwards.
    if (keys.size() == 1 || !(last.time > first.time)) return time < last.time ? first.value : last.value;

    if (time < first.time) {
        if (preWrapMode == WrapMode::Clamp) return first.value;
        time = Wrap(time, first.time, last.time, preWrapMode);
    } else if (time > last.time) {
        if (postWrapMode == WrapMode::Clamp) return last.value;
        // With keys at 0 and 2, Loop takes time 5 to 1 and time 4 to 0, yet time 2 itself is not
        // wrapped and gives the last value.
        time = Wrap(time, first.time, last.time, postWrapMode);
    }
    if (!(time < last.time)) return last.value; // also catches NaN

    // Finds the first key strictly later than time. Of several keys at one time the last becomes
    // k0, so dt below is never zero.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.begin()) return first.value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    float m0 = k0.outTangent, m1 = k1.inTangent;
    // Steps must leave before the blend, where an infinite tangent times a zero weight would give
    // NaN.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    // Tangents are per unit of time but s runs from 0 to 1, hence the factor dt on both. For
    // Linear(0, 0, 2, 4) at time 1, s is 0.5 and the terms are 0 + 0.5 + 2 - 0.5 = 2.
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    float h10 = s3 - 2.f * s2 + s;
    float h01 = -2.f * s3 + 3.f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The first key not earlier than the new one is both the insertion point and the only place a
    // duplicate time needs checking.
    auto at = std::lower_bound(keys.begin(), keys.end(), key, KeyBefore);
    if (at != keys.end() && at->time == key.time) return -1;
    auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(), KeyBefore);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

} // namespace eng
