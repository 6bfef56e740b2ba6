#pragma once
#include "engine/device/NetworkReachability.h"
#include "engine/device/RuntimePlatform.h"

#include <string>
#include <vector>

namespace eng {

// What the program knows of the device and itself. The settings belong to the running engine:
// they return to their defaults when an engine starts and ends (Editor, version "1.0",
// identifier "com.example.app", reachable over the local network). Main thread only.
class Application {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor() { return platform() == RuntimePlatform::Editor; }
    static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }

    // The engine's data folder (EngineConfig::dataDir): the store and the program's files.
    static std::string persistentDataPath();
    // The engine's assets folder (EngineConfig::assetsDir).
    static std::string dataPath();
    // Files shipped beside the content as they are: `<assets>/device`, where the simulated
    // device keeps its configuration.
    static std::string streamingAssetsPath();

    static const std::string& version();
    static void SetVersion(std::string version);
    // The package name.
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);

    // Stored for the front end; the engine itself runs at whatever rate it is stepped.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Asks the program to end: OnApplicationQuit reaches every active behaviour once, and
    // quitRequested() tells the main loop to stop.
    static void Quit();
    static bool quitRequested();

    // The device sends the program to the background (true) or brings it back (false).
    // OnApplicationPause reaches every active behaviour when the state changes.
    static void Pause(bool paused);
    static void Resume() { Pause(false); }
    static bool isPaused();

    // Records the address the program asked the device to open.
    static void OpenURL(std::string url);
    static const std::vector<std::string>& openedURLs();

    // Back to the defaults; the device module does it as an engine starts and ends.
    static void Reset();
};

} // namespace eng
