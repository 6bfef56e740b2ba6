#pragma once
#include "engine/math/Keyframe.h"
#include "engine/math/WrapMode.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace eng {

// A scalar function of time through keyframes, cubic Hermite between keys. Outside the keyed range the wrap
// modes apply. An empty curve evaluates to 0.
class AnimationCurve {
public:
    // Sorted by time. Code that edits keys directly must keep them sorted (or call SortKeys).
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);
    AnimationCurve(std::initializer_list<Keyframe> k) : AnimationCurve(std::vector<Keyframe>(k)) {}

    float Evaluate(float time) const;

    // Inserts in time order and returns the index, or -1 when a key already sits at that time.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(const Keyframe& key);
    // Out-of-range indices are ignored.
    void RemoveKey(int index);
    // Stable, so keys sharing a time keep their order.
    void SortKeys();
    int length() const { return static_cast<int>(keys.size()); }
    const Keyframe& operator[](int index) const { return keys[static_cast<std::size_t>(index)]; }

    // Straight line; tangents are the slope. Equal times give a single key.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: an S shape.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
};

} // namespace eng
