#include "app/Program.h"

#include "app/ScriptRunner.h"
#include "app/Trace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ui/UiPanelEvents.h"

#include <cstdio>

void RegisterGameTypes();

int Program::Run() {
    eng::EngineConfig config;
    config.assetsDir = options_.assetsDir;
    config.dataDir = options_.dataDir;
    eng::Engine engine(config);
    // The game runs as the phone build against the simulated device unless asked otherwise.
    if (options_.platform == "editor")
        eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    else if (options_.platform == "desktop")
        eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    else {
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::RegisterSimulatedDevice();
    }
    RegisterGameTypes();

    ScriptRunner script;
    if (options_.script) {
        std::string error;
        if (!script.Load(*options_.script, error)) {
            std::fprintf(stderr, "tankgame: %s\n", error.c_str());
            return 2;
        }
    }

    eng::SceneManager::AddSceneLoadedListener([](const eng::Scene& s) { Trace::Line("scene", s.name); });
    UiPanelEvents::SetListener([](const std::string& kind, const std::string& text) { Trace::Line(kind, text); });
    if (!eng::SceneManager::LoadScene(options_.scene)) {
        std::fprintf(stderr, "tankgame: no scene %s under %s\n", options_.scene.c_str(),
                     (options_.assetsDir / "scenes").string().c_str());
        return 2;
    }

    int frame = 0;
    for (;;) {
        if (options_.script) {
            if (!script.Tick(options_.step)) break;
        } else if (frame >= options_.frames) {
            break;
        }
        engine.Step(options_.step);
        ++frame;
        if (eng::Application::quitRequested()) break;
    }
    if (!eng::Application::quitRequested()) eng::Application::Quit();
    eng::PlayerPrefs::Save();
    if (script.failed()) {
        Trace::Line("fail", script.error());
        return 1;
    }
    Trace::Line("end", std::to_string(frame) + " frames");
    return 0;
}
