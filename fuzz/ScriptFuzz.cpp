// The script runner with its real commands, against the engine's test scenes, and show-saved's entry of each word. Once
// the world has run for a while, the rest of the script is hurried: every tick counts as a long time, so any wait that
// can end, ends.
#include "app/ScriptRunner.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/TestWorld.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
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

// The line of the first `wait` whose word is no decimal number (hexadecimal, "inf", a sign), or 0.
int FirstOddWait(const std::string& script) {
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string command, word, more;
        if (!(words >> command >> word) || command != "wait" || (words >> more)) continue;
        for (char c : word)
            if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return number;
        if (word[0] == '+' || word[0] == '-') return number;
    }
    return 0;
}

// show-saved's entry of a word: one line, whose first '=' ends the key.
void CheckSavedEntry(const std::string& word) {
    const std::string entry = ScriptRunner::SavedEntry(word, std::nullopt);
    for (char c : entry)
        FuzzCheck(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "a saved entry holds no control byte");
    FuzzCheck(entry.substr(entry.find('=')) == "=none", "a saved entry's first '=' ends its key");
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
    // A wait of an odd number is refused on its line: the script stops there or before.
    if (const int odd = FirstOddWait(input.text()); odd > 0 && !running)
        FuzzCheck(runner.failed() && std::atoi(runner.error().c_str() + 5) <= odd, "a wait takes decimal seconds only");
    for (const std::string& line : input.Split('\n')) {
        std::istringstream words(line);
        for (std::string word; words >> word;)
            CheckSavedEntry(word);
    }
    return 0;
}
