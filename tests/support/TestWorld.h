#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct TestWorldOptions {
    std::filesystem::path assetsDir = TANKGAME_ASSETS_DIR;
    float step = 1.f / 60.f;
    uint32_t seed = 12345;
    eng::DateTime now = eng::DateTime(2026, 3, 14, 10, 0, 0);

    // The engine's own test assets (tests/data/assets) instead of the game's.
    static TestWorldOptions Fixtures() {
        TestWorldOptions o;
        o.assetsDir = TANKGAME_TEST_DATA_DIR "/assets";
        return o;
    }
};

// An engine with a fixed step, a fake clock, a seeded random source, a temporary store and
// data folder, and log capture.
class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    eng::Engine& engine() { return *engine_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    float step() const { return options_.step; }

    // One frame of the fixed step; the fake clock moves with it.
    void Step(int frames = 1);
    void RunFor(float seconds);
    // Steps until the predicate holds; false when the frame limit comes first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000);
    // Steps until the predicate holds, for waits on background threads: false once `seconds` of real time pass.
    bool RunUntilReal(const std::function<bool()>& done, double seconds = 10.0);

    eng::GameObject* Create(const std::string& name, eng::Transform* parent = nullptr);
    eng::GameObject* Instantiate(const std::string& prefabPath, eng::Transform* parent = nullptr);
    // Loads a scene and steps until it is active; false when it does not load.
    bool LoadScene(const std::string& name, int maxFrames = 600);

private:
    TestWorldOptions options_;
    TempDir data_;
    LogCapture log_;
    std::unique_ptr<eng::Engine> engine_;
};
