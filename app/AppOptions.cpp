/*
 * Turns the command line into an AppOptions value that Program::Run reads. Parse starts from the
 * defaults, walks the words once and lets the helpers above it check numbers and find the data
 * folder. The first bad word ends the parse with nothing returned and a message in `error`. Paths
 * and scene names pass through unchecked here; whether the data folder works, or the scene exists,
 * is found out when the program runs.
 */
#include "app/AppOptions.h"

#include "app/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
std::filesystem::path DefaultDataDir() {
    // An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/tankgame.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tankgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tankgame";
    // With neither variable set the folder is relative, so it depends on the directory the game is
    // started from.
    return "tankgame-data";
}

// A frame count: plain digits, 0 to the script runner's limit.
bool ParseFrames(const std::string& s, int& out) {
    // These checks keep std::stoi from throwing: an empty word has no digits to read, and nine
    // digits reach at most 999999999, which fits a 32-bit int. Leading zeros count towards the
    // nine.
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int v = std::stoi(s);
    if (v > ScriptRunner::kMaxFrames) return false;
    out = v;
    return true;
}

// The fixed step: finite, from a tenth of a millisecond to a second. Below that a second of game time takes more
// than ten thousand frames, and float time stops adding up.
bool ParseStep(const std::string& s, float& out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    // The end pointer refuses trailing text such as "0.5s", and errno catches values out of
    // double's range. NaN compares false against both limits, so isfinite has to refuse it.
    if (s.empty() || end != s.c_str() + s.size() || errno != 0 || !std::isfinite(v) || v < AppOptions::kMinStep ||
        v > AppOptions::kMaxStep)
        return false;
    // Narrowed after the range check: 0.0001 as a float is slightly below 1e-4, so a check on the
    // float would refuse the smallest step allowed.
    out = static_cast<float>(v);
    return true;
}
} // namespace

// The defaults and limits are written out by hand, so a change to them in AppOptions.h has to be
// made here too.
std::string AppOptions::Usage() {
    return "usage: tankgame [options]\n"
           "  --assets DIR       the content folder (default: the source tree's assets/)\n"
           "  --data-dir DIR     where the store and files live (default: ~/.local/share/tankgame)\n"
           "  --scene NAME       the scene to boot (default: Boot)\n"
           "  --platform NAME    android (default), editor or desktop\n"
           "  --script FILE      run a script of steps (see README); stops when it ends\n"
           "  --chapter N        boot, then enter chapter N (1 = the first) by its table row\n"
           "  --frames N         frames to run without a script (default: 3600); the demo plays in them\n"
           "  --step SECONDS     the fixed frame step, 0.0001 to 1 (default: 1/60)\n"
           "  --window           play in a window: the mouse is the finger, Escape the back key\n"
           "  --help             this text\n";
}

// The first element is already read as an option, so `args` must not hold the program's name. A
// repeated option overwrites the earlier value.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    o.assetsDir = TANKGAME_ASSETS_DIR;
    o.dataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option. The next
            // word is taken whatever it looks like: "--scene --window" asks for a scene called
            // "--window".
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (a == "--platform") {
            if (!value(v)) return std::nullopt;
            // Checked here because Program::Run treats any name but editor and desktop as android,
            // so a typing mistake would go unnoticed.
            if (v != "android" && v != "editor" && v != "desktop") {
                error = "unknown platform " + v;
                return std::nullopt;
            }
            o.platform = v;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (a == "--chapter") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            // ParseFrames serves as the plain-digits check. Zero is refused because Program::Run
            // subtracts 1 to get the table index.
            if (!ParseFrames(v, n) || n < 1 || n > kMaxChapter) {
                error = "bad chapter " + v + " (a whole number from 1 to " + std::to_string(kMaxChapter) + ")";
                return std::nullopt;
            }
            o.chapter = n;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Recorded apart from the number, since 3600 may be the default or a request:
            // "--window" alone runs until closed, "--window --frames 3600" stops after 3600
            // frames.
            o.framesGiven = true;
            if (!ParseFrames(v, o.frames)) {
                error = "bad frame count " + v + " (a whole number from 0 to " +
                        std::to_string(ScriptRunner::kMaxFrames) + ")";
                return std::nullopt;
            }
        } else if (a == "--step") {
            if (!value(v)) return std::nullopt;
            if (!ParseStep(v, o.step)) {
                error = "bad step " + v + " (seconds from 0.0001 to 1)";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}
