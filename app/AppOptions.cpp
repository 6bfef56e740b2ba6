#include "app/AppOptions.h"

#include <cstdlib>

namespace {
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tankgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tankgame";
    return "tankgame-data";
}

bool ParseInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        const long v = std::stol(s, &used);
        if (used != s.size() || v < 0 || v > 100000000) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}

bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        const float v = std::stof(s, &used);
        if (used != s.size() || !(v > 0.f) || v > 1.f) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace

std::string AppOptions::Usage() {
    return "usage: tankgame [options]\n"
           "  --assets DIR       the content folder (default: the source tree's assets/)\n"
           "  --data-dir DIR     where the store and files live (default: ~/.local/share/tankgame)\n"
           "  --scene NAME       the scene to boot (default: Boot)\n"
           "  --platform NAME    android (default), editor or desktop\n"
           "  --script FILE      run a script of steps (see README); stops when it ends\n"
           "  --frames N         frames to run without a script (default: 600)\n"
           "  --step SECONDS     the fixed frame step (default: 1/60)\n"
           "  --help             this text\n";
}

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
            if (v != "android" && v != "editor" && v != "desktop") {
                error = "unknown platform " + v;
                return std::nullopt;
            }
            o.platform = v;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.frames)) {
                error = "bad frame count " + v;
                return std::nullopt;
            }
        } else if (a == "--step") {
            if (!value(v)) return std::nullopt;
            if (!ParseFloat(v, o.step)) {
                error = "bad step " + v;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}
