// The script runner with its real commands, against the engine's test scenes. Once the world has run for a
// while, the rest of the script is hurried: every tick counts as a long time, so any wait that can end, ends.
#include "app/ScriptRunner.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/TestWorld.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {
constexpr int kWorldFrames = 2000;
constexpr int kHurriedTicks = 20000;
constexpr float kHurriedStep = 1e6f;

// True when the script's frame waits add up to more than the hurried ticks give (they are not hurried).
bool WaitsManyFrames(const std::string& script) {
    double frames = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command, count;
        if (!(words >> command)) continue;
        if (command == "tap" || command == "back") frames += 2;
        if (command != "frames" || !(words >> count)) continue;
        try {
            frames += std::stod(count);
        } catch (...) {
        }
    }
    return !(frames < kHurriedTicks / 2);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TestWorld* world = new TestWorld(TestWorldOptions::Fixtures());
    const FuzzInput input(data, size);
    ScriptRunner runner;
    runner.LoadText(input.text());
    bool running = true;
    for (int frame = 0; frame < kWorldFrames && (running = runner.Tick(world->step())); ++frame)
        world->Step();
    for (int tick = 0; tick < kHurriedTicks && running; ++tick)
        running = runner.Tick(kHurriedStep);
    if (running && !WaitsManyFrames(input.text())) FuzzCheck(false, "a script ends once its waits are over");
    if (runner.failed()) FuzzCheck(runner.error().rfind("line ", 0) == 0, "a script error names its line");
    return 0;
}
