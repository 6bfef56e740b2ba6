/*
 * Keeps a time-ordered list of past positions. The constructor enrols the trail with the render
 * module, which then drives Sample, and the destructor withdraws it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>

namespace eng {

TrailRenderer::TrailRenderer() {
    if (Engine* e = Engine::Current()) e->Module<RenderModule>().AddTrail(this);
}

TrailRenderer::~TrailRenderer() {
    // The engine or its module may already be gone at this point, so both are checked.
    if (Engine* e = Engine::Current())
        if (auto* m = e->FindModule<RenderModule>()) m->RemoveTrail(this);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)].position : Vector3::zero();
}

Bounds TrailRenderer::bounds() const {
    // With no points the box has no size and sits at the object.
    if (points_.empty()) return Bounds(transform().position(), Vector3::zero());
    Bounds b(points_.front().position, Vector3::zero());
    for (const Point& p : points_)
        b.Encapsulate(p.position);
    b.Expand(std::max(std::fabs(startWidth), std::fabs(endWidth)));
    return b;
}

void TrailRenderer::Sample(double now) {
    // Runs before the emitting test, so a stopped trail still fades. With time 5, a point from
    // second 10 lasts through second 15.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > static_cast<double>(time); });
    if (!emitting) return;
    const Vector3 here = transform().position();
    // Distance is measured from the last stored point, so slow movement adds up: steps of 0.04
    // against 0.1 add a point on the third, at 0.12.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Register(TypeBuilder<TrailRenderer>& t) {
    t.base<Renderer>()
        .field("time", &TrailRenderer::time)
        .field("startWidth", &TrailRenderer::startWidth)
        .field("endWidth", &TrailRenderer::endWidth)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .field("startColor", &TrailRenderer::startColor)
        .field("endColor", &TrailRenderer::endColor)
        .field("emitting", &TrailRenderer::emitting);
}

} // namespace eng
