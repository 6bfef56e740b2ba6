#pragma once
#include "engine/core/EngineModule.h"
#include "engine/input/ScreenOrientation.h"
#include "engine/input/SleepTimeout.h"

#include <functional>
#include <utility>
#include <vector>

namespace eng {

class Engine;

// The screen of one engine: resolution, density, orientation and the listeners that follow
// resolution changes.
class ScreenModule : public EngineModule {
public:
    explicit ScreenModule(Engine&) {}

    using Listener = std::function<void(int width, int height)>;

    int width = 960;
    int height = 540;
    bool fullScreen = true;
    float dpi = 160.f;
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

    int AddListener(Listener fn);
    void RemoveListener(int id);
    // Sets the size and tells the listeners when it changed.
    void Resize(int w, int h);

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

} // namespace eng
