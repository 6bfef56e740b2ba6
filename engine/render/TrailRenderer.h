#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace eng {

// The path an object left behind over the last `time` seconds of game time. The render
// module samples the object's position after LateUpdate while `emitting`, adding a point
// whenever it moved `minVertexDistance` from the last one.
class TrailRenderer : public Renderer {
public:
    float time = 5.f;
    float startWidth = 1.f;
    float endWidth = 0.f;
    float minVertexDistance = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool emitting = true;

    TrailRenderer();
    ~TrailRenderer() override;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; the origin when out of range.
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;

    // Drops expired points and samples the position; called by the render module.
    void Sample(double now);

    static void Register(TypeBuilder<TrailRenderer>& t);

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> points_;
};

} // namespace eng
