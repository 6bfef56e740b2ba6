/*
 * Edits the points of the line, ignoring indices out of range, and measures the box around them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace eng {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0 before the cast, which would otherwise make it a huge size.
    const size_t n = static_cast<size_t>(std::max(count, 0));
    // Read before the resize: going from 2 points to 4, the new ones at 2 and 3 equal the one at
    // 1.
    const Vector3 fill = positions.empty() ? Vector3::zero() : positions.back();
    positions.resize(n, fill);
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero();
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds(transform().position(), Vector3::zero());
    auto world = [&](const Vector3& p) { return useWorldSpace ? p : transform().TransformPoint(p); };
    // Starts at the first point, so the box does not stretch to an origin the line never visits.
    Bounds b(world(positions.front()), Vector3::zero());
    for (const Vector3& p : positions)
        b.Encapsulate(world(p));
    // Absolute values keep negative widths from shrinking the box: widths -2 and 1 with multiplier
    // -3 give 6.
    b.Expand(std::max(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier));
    return b;
}

void LineRenderer::Register(TypeBuilder<LineRenderer>& t) {
    t.base<Renderer>()
        .field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("widthMultiplier", &LineRenderer::widthMultiplier)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
}

} // namespace eng
