#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs a script of steps against the running game, one step at a time between frames.
// A line is a command and its words; '#' starts a comment. See the README for the commands.
class ScriptRunner {
public:
    using Args = std::vector<std::string>;
    // A command runs at once; it may ask to wait before the next line, and returns an error
    // text (empty when it went well).
    using Command = std::function<std::string(const Args& args, ScriptRunner& runner)>;

    // Waits and frame counts beyond these are refused: they would never end in practice, or overflow.
    static constexpr double kMaxWaitSeconds = 3600;
    static constexpr int kMaxFrames = 10'000'000;

    // A number of seconds for a command's word: plain decimal digits with an optional fraction and exponent (no
    // sign, no hexadecimal), above 0 and at most kMaxWaitSeconds.
    static bool ParseSeconds(const std::string& word, double& seconds);
    // The refusal of a command that takes a number of seconds.
    static std::string SecondsRefusal(const std::string& command);
    // One key of show-saved, "KEY=VALUE" or "KEY=none". The key's control bytes, backslashes and '=' are written
    // as \xNN, so that the trace line stays one line and its first '=' ends the key.
    static std::string SavedEntry(const std::string& key, const std::optional<int>& value);

    ScriptRunner();
    bool Load(const std::filesystem::path& file, std::string& error);
    void LoadText(const std::string& text);
    void AddCommand(const std::string& name, Command command);
    // Runs one command line now (its name, then its words); answers the command's error text.
    std::string RunCommand(const Args& words);

    // Called once per frame before the frame is stepped. False once the script is over.
    bool Tick(float step);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    void WaitFrames(int frames) { waitFrames_ = frames; }
    void WaitSeconds(double seconds) { waitSeconds_ = seconds; }
    // Waits until the predicate holds; fails the script after `timeout` seconds.
    void WaitUntil(std::function<bool()> done, double timeout, std::string what);

private:
    struct Step {
        int line;
        Args words;
    };
    std::vector<Step> steps_;
    size_t next_ = 0;
    std::map<std::string, Command> commands_;
    int waitFrames_ = 0;
    // Counted in double: a float stops shrinking once the step is under half its precision (an hour less a
    // tenth of a millisecond is an hour in float).
    double waitSeconds_ = 0;
    std::function<bool()> until_;
    double untilLeft_ = 0;
    std::string untilWhat_;
    std::string error_;
};
