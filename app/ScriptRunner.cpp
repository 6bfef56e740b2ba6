/*
 * Runs a text script against the game, one command per line. LoadText cuts the text into steps,
 * and Tick, called before each engine frame, runs steps until one has to wait. A command doesn't
 * block: it looks at its words, sets up a wait if it needs one and returns an empty string, or a
 * message that ends the script. Program adds its own commands through AddCommand.
 */
#include "app/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPointer.h"
#include "game/ui/UiPanelEvents.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, an optional fraction and an optional exponent: what strtod reads besides holds signs, hexadecimal,
// "inf" and "nan", which no script means.
bool IsDecimal(const std::string& s) {
    size_t i = 0, digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i)
            ++digits;
    // At least one digit is needed around the point: ".5" and "5." pass, "." and "e5" do not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // An exponent needs a digit of its own: "1e-2" passes, "1e" and "1e+" do not.
        if (i == s.size() || !IsDigit(s[i])) return false;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
    }
    return i == s.size();
}

// A whole count of frames, 1 to kMaxFrames, in plain digits.
bool ToFrames(const std::string& s, int& out) {
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // `out` is written before the range check, so it means something only when the result is true.
    out = std::stoi(s);
    return out >= 1 && out <= ScriptRunner::kMaxFrames;
}
} // namespace

bool ScriptRunner::ParseSeconds(const std::string& word, double& seconds) {
    if (!IsDecimal(word)) return false;
    errno = 0;
    seconds = std::strtod(word.c_str(), nullptr);
    // "1e999" is well formed but overflows, which errno and isfinite catch. `seconds` has been
    // overwritten by then, so a caller's default does not survive a refusal.
    return errno == 0 && std::isfinite(seconds) && seconds > 0 && seconds <= kMaxWaitSeconds;
}

std::string ScriptRunner::SecondsRefusal(const std::string& command) {
    return command + " takes a number of seconds above 0 and up to " +
           std::to_string(static_cast<int>(kMaxWaitSeconds));
}

std::string ScriptRunner::SavedEntry(const std::string& key, const std::optional<int>& value) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : key) {
        // Where char is signed, a byte of 0x80 or more is negative: it would pass for a control
        // character and give a negative index into kHex. As unsigned, such bytes are copied
        // unchanged.
        const auto u = static_cast<unsigned char>(c);
        // Escaping "=" leaves the first one in the entry as the separator, and escaping the
        // backslash keeps escapes distinct from plain text. Key "a=b" with value 5 gives
        // "a\x3db=5".
        if (u < 0x20 || u == 0x7f || c == '\\' || c == '=') {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "=" + (value ? std::to_string(*value) : std::string("none"));
}

ScriptRunner::ScriptRunner() {
    AddCommand("wait", [](const Args& a, ScriptRunner& r) -> std::string {
        double s = 0;
        if (a.size() != 1 || !ParseSeconds(a[0], s)) return SecondsRefusal("wait");
        r.WaitSeconds(s);
        return {};
    });
    AddCommand("frames", [](const Args& a, ScriptRunner& r) -> std::string {
        int n = 0;
        if (a.size() != 1 || !ToFrames(a[0], n))
            return "frames takes a whole number of frames from 1 to " + std::to_string(kMaxFrames);
        r.WaitFrames(n);
        return {};
    });
    AddCommand("load", [](const Args& a, ScriptRunner&) -> std::string {
        if (a.size() != 1) return "load takes a scene name";
        return eng::SceneManager::LoadScene(a[0]) ? "" : "no scene " + a[0];
    });
    AddCommand("expect-scene", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.size() != 1) return "expect-scene takes a scene name";
        const std::string name = a[0];
        // The condition runs in later ticks, when the argument list is gone, so it holds its own
        // copy of the name. The 10 seconds are game time, counted in steps.
        r.WaitUntil([name] { return eng::SceneManager::GetActiveScene().name == name; }, 10.f, "scene " + name);
        return {};
    });
    AddCommand("tap", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.size() != 1) return "tap takes an object path";
        // Does not wait for the object to appear; a script puts expect-object before the tap when
        // it may be late.
        if (!eng::UiPointer::TapPath(a[0])) return "nothing to tap at " + a[0];
        r.WaitFrames(2); // down, then up
        return {};
    });
    AddCommand("back", [](const Args& a, ScriptRunner& r) -> std::string {
        if (!a.empty()) return "back takes no words";
        eng::Input::Feed().KeyDown(eng::KeyCode::Escape);
        eng::Input::Feed().KeyUp(eng::KeyCode::Escape);
        r.WaitFrames(2);
        return {};
    });
    AddCommand("expect-panel", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.size() != 1) return "expect-panel takes a panel name";
        const std::string name = a[0];
        r.WaitUntil([name] { return UiPanelEvents::IsShown(name); }, 10.f, "panel " + name);
        return {};
    });
    AddCommand("expect-toast", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.empty()) return "expect-toast takes the toast's text";
        // The line was split at blanks, so the text is put back with single spaces: a toast with
        // two spaces in a row cannot match.
        std::string text = a[0];
        for (size_t i = 1; i < a.size(); ++i)
            text += " " + a[i];
        // Toasts seen while waiting are used up, so the same text must show again for the next expectation.
        r.WaitUntil(
            [text] {
                for (const std::string& t : UiPanelEvents::TakeToasts())
                    if (t == text) return true;
                return false;
            },
            10.f, "toast " + text);
        return {};
    });
    // `if-object` and `unless-object` run the rest of the line only when an object is there, or is not.
    for (const bool wanted : {true, false}) {
        const std::string name = wanted ? "if-object" : "unless-object";
        AddCommand(name, [name, wanted](const Args& a, ScriptRunner& r) -> std::string {
            if (a.size() < 2) return name + " takes an object path and a command";
            // A line that is passed over counts as done, and its command is not looked at, so a
            // misspelt one shows only when the condition holds.
            if ((eng::GameObject::Find(a[0]) != nullptr) != wanted) return {};
            // A wait set by the inner command holds up the script just as if it stood on its own
            // line.
            return r.RunCommand(Args(a.begin() + 1, a.end()));
        });
    }
    AddCommand("expect-object", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.size() != 1) return "expect-object takes an object path";
        const std::string path = a[0];
        r.WaitUntil([path] { return eng::GameObject::Find(path) != nullptr; }, 10.f, "object " + path);
        return {};
    });
}

void ScriptRunner::AddCommand(const std::string& name, Command command) {
    // A name already in the table gets the new command in place of the old.
    commands_[name] = std::move(command);
}

// `words` must not be empty. LoadText drops empty lines, and the conditional commands insist on a
// word after the path.
std::string ScriptRunner::RunCommand(const Args& words) {
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return "unknown command " + words[0];
    return it->second(Args(words.begin() + 1, words.end()), *this);
}

bool ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // A folder opens as a stream on Linux and reads as nothing, which would run an empty script.
    if (std::filesystem::is_directory(file, ec)) {
        error = "script " + file.string() + " is a folder, not a file";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
    std::ostringstream os;
    os << in.rdbuf();
    if (in.bad()) {
        error = "cannot read script " + file.string();
        return false;
    }
    LoadText(os.str());
    return true;
}

void ScriptRunner::LoadText(const std::string& text) {
    steps_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count as well, so the number in an error matches the line in the
        // file.
        ++number;
        // A "#" inside a word starts a comment too: "load a#b" becomes "load a".
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        Args args;
        for (std::string w; words >> w;)
            args.push_back(w);
        if (!args.empty()) steps_.push_back({number, std::move(args)});
    }
}

void ScriptRunner::WaitUntil(std::function<bool()> done, double timeout, std::string what) {
    // One condition is held at a time; a second call replaces the first.
    until_ = std::move(done);
    untilLeft_ = timeout;
    untilWhat_ = std::move(what);
}

// True means run a frame and call again; false means the script has ended, and failed() tells
// whether by an error. Commands that set no wait run one after another within a single call.
bool ScriptRunner::Tick(float step) {
    if (failed()) return false;
    for (;;) {
        // Counted down before returning, so a count of 2 holds the script for two frames and the
        // third call goes on.
        if (waitFrames_ > 0) {
            --waitFrames_;
            return true;
        }
        // Tested before the step is taken off, so a wait rounds up to whole frames: 0.5 at a step
        // of 0.2 goes 0.3, 0.1, -0.1, which is three frames.
        if (waitSeconds_ > 0) {
            waitSeconds_ -= step;
            return true;
        }
        if (until_) {
            if (until_()) {
                // Dropped as soon as it holds, since a condition may not bear a second call: the
                // one in WaitForThePlayer lets go of the player it looks at. The loop then goes on
                // without spending a frame.
                until_ = nullptr;
            } else if ((untilLeft_ -= step) < 0) {
                // next_ already points past the step that set the wait, hence the -1.
                error_ = "line " + std::to_string(steps_[next_ - 1].line) + ": timed out waiting for " + untilWhat_;
                return false;
            } else {
                return true;
            }
        }
        // Reached once the waits are over, so a wait on the last line is still served before the
        // script ends.
        if (next_ >= steps_.size()) return false;
        // `s` refers into steps_ and is read again after the command, so a command must not call
        // LoadText on this runner.
        const Step& s = steps_[next_++];
        const std::string err = RunCommand(s.words);
        if (!err.empty()) {
            error_ = "line " + std::to_string(s.line) + ": " + err;
            return false;
        }
    }
}
