#pragma once
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

// Loads scenes by name from assets/scenes/<name>.json. A load replaces the active scene: the new
// scene's objects are built first (a content fault is logged and keeps the old scene), then every
// object of the old scene not kept across loads is disabled and destroyed with its callbacks, then
// the new objects wake. Objects made during that unload belong to the new scene. Activation
// happens at the end of a frame.
class SceneManager {
public:
    static constexpr int kKeptScene = -1;

    explicit SceneManager(Engine& engine);

    // Activates at the end of the current frame; false when no such scene exists.
    static bool LoadScene(const std::string& name);
    // Progress grows over a few frames, is held at 0.9 while activation is not allowed, and
    // becomes 1 when the scene is active.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
    static bool Exists(const std::string& name);
    static int AddSceneLoadedListener(std::function<void(const Scene&)> fn);
    static void RemoveSceneLoadedListener(int id);

    int ActiveHandle() const { return active_.handle; }
    const Scene& active() const { return active_; }
    void ActivatePending();

private:
    struct Load {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        nlohmann::json doc;
        bool parsed = false;
        int frames = 0;
        bool immediate = false;
    };
    static SceneManager* Self();
    bool Parse(Load& load);
    void Activate(Load& load);

    Engine& engine_;
    Scene active_;
    int nextHandle_ = 2;
    std::deque<Load> queue_;
    std::vector<std::pair<int, std::function<void(const Scene&)>>> listeners_;
    int nextListener_ = 1;
};

} // namespace eng
