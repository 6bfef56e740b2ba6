/*
 * Hands one clock reading per PostLate hook to each active, enabled trail. Both lists hold raw
 * pointers, so cameras and trails must be removed before they are destroyed.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>

namespace eng {

RenderModule::RenderModule(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::PostLate, [this] { Tick(); });
}

RenderModule::~RenderModule() {
    // The hook's lambda captures this, so it must not outlive the module.
    engine_.RemoveHook(hook_);
}

void RenderModule::RemoveCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

void RenderModule::RemoveTrail(TrailRenderer* trail) {
    std::erase(trails_, trail);
}

void RenderModule::Tick() {
    const double now = Time::timeAsDouble();
    for (TrailRenderer* t : trails_)
        if (t->isActiveAndEnabled()) t->Sample(now);
}

} // namespace eng
