/*
 * Keeps the settings and requests of the simulated device in one process-wide state. Paths come
 * from the current engine's config and are empty strings when there is no engine. Quit and Pause
 * record the new state and then pass it on to the engine, if there is one; the other setters just
 * store their value.
 */
#include "engine/device/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
struct AppState {
    RuntimePlatform platform = RuntimePlatform::Editor;
    std::string version = "1.0";
    std::string identifier = "com.example.app";
    int targetFrameRate = -1;
    bool runInBackground = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    bool paused = false;
    std::vector<std::string> openedURLs;
};
AppState& S() {
    static AppState s;
    return s;
}
} // namespace

RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}

std::string Application::persistentDataPath() {
    Engine* e = Engine::Current();
    return e ? e->config().dataDir.string() : std::string();
}

std::string Application::dataPath() {
    Engine* e = Engine::Current();
    return e ? e->config().assetsDir.string() : std::string();
}

std::string Application::streamingAssetsPath() {
    Engine* e = Engine::Current();
    return e ? (e->config().assetsDir / "device").string() : std::string();
}

const std::string& Application::version() {
    return S().version;
}
void Application::SetVersion(std::string version) {
    S().version = std::move(version);
}
const std::string& Application::identifier() {
    return S().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    S().identifier = std::move(identifier);
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
bool Application::runInBackground() {
    return S().runInBackground;
}
void Application::SetRunInBackground(bool run) {
    S().runInBackground = run;
}

NetworkReachability Application::internetReachability() {
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    S().reachability = reachability;
}

void Application::Quit() {
    AppState& s = S();
    // Repeated calls end here, so the quit message goes out once until Reset clears the flag.
    if (s.quitRequested) return;
    // Set before the message is sent, so a behaviour that calls Quit while handling it returns at
    // once instead of recursing.
    s.quitRequested = true;
    Log::Debug("Application quit requested");
    if (Engine* e = Engine::Current()) e->SendApplicationQuit();
}

bool Application::quitRequested() {
    return S().quitRequested;
}

void Application::Pause(bool paused) {
    AppState& s = S();
    // Only a change is passed on: Pause(true) called twice sends one message.
    if (s.paused == paused) return;
    s.paused = paused;
    if (Engine* e = Engine::Current()) e->SendApplicationPause(paused);
}

bool Application::isPaused() {
    return S().paused;
}

void Application::OpenURL(std::string url) {
    // Log before the move, which leaves url with unspecified contents.
    Log::Debug("Application opens ", url);
    S().openedURLs.push_back(std::move(url));
}

const std::vector<std::string>& Application::openedURLs() {
    return S().openedURLs;
}

void Application::Reset() {
    // Also clears the quit flag, the pause state and the opened addresses. References returned
    // earlier by version() or openedURLs() stay bound to the same objects and show the new
    // contents.
    S() = AppState{};
}

} // namespace eng
