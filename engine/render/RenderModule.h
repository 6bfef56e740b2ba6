#pragma once
#include "engine/core/EngineModule.h"

#include <vector>

namespace eng {

class Camera;
class Engine;
class TrailRenderer;

// Knows every camera (in creation order, active or not) and samples trails after LateUpdate.
class RenderModule : public EngineModule {
public:
    explicit RenderModule(Engine& engine);
    ~RenderModule() override;

    void AddCamera(Camera* camera) { cameras_.push_back(camera); }
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    void AddTrail(TrailRenderer* trail) { trails_.push_back(trail); }
    void RemoveTrail(TrailRenderer* trail);

private:
    void Tick();

    Engine& engine_;
    int hook_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<TrailRenderer*> trails_;
};

} // namespace eng
