#include "app/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPointer.h"
#include "game/ui/UiPanelEvents.h"

#include <fstream>
#include <sstream>

namespace {
bool ToFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && out >= 0;
    } catch (...) {
        return false;
    }
}
} // namespace

ScriptRunner::ScriptRunner() {
    AddCommand("wait", [](const Args& a, ScriptRunner& r) -> std::string {
        float s = 0;
        if (a.size() != 1 || !ToFloat(a[0], s)) return "wait takes a number of seconds";
        r.WaitSeconds(s);
        return {};
    });
    AddCommand("frames", [](const Args& a, ScriptRunner& r) -> std::string {
        float n = 0;
        if (a.size() != 1 || !ToFloat(a[0], n)) return "frames takes a number of frames";
        r.WaitFrames(static_cast<int>(n));
        return {};
    });
    AddCommand("load", [](const Args& a, ScriptRunner&) -> std::string {
        if (a.size() != 1) return "load takes a scene name";
        return eng::SceneManager::LoadScene(a[0]) ? "" : "no scene " + a[0];
    });
    AddCommand("expect-scene", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.size() != 1) return "expect-scene takes a scene name";
        const std::string name = a[0];
        r.WaitUntil([name] { return eng::SceneManager::GetActiveScene().name == name; }, 10.f, "scene " + name);
        return {};
    });
    AddCommand("tap", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.size() != 1) return "tap takes an object path";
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
    AddCommand("expect-object", [](const Args& a, ScriptRunner& r) -> std::string {
        if (a.size() != 1) return "expect-object takes an object path";
        const std::string path = a[0];
        r.WaitUntil([path] { return eng::GameObject::Find(path) != nullptr; }, 10.f, "object " + path);
        return {};
    });
}

void ScriptRunner::AddCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

bool ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
    std::ostringstream os;
    os << in.rdbuf();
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
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        Args args;
        for (std::string w; words >> w;)
            args.push_back(w);
        if (!args.empty()) steps_.push_back({number, std::move(args)});
    }
}

void ScriptRunner::WaitUntil(std::function<bool()> done, float timeout, std::string what) {
    until_ = std::move(done);
    untilLeft_ = timeout;
    untilWhat_ = std::move(what);
}

bool ScriptRunner::Tick(float step) {
    if (failed()) return false;
    for (;;) {
        if (waitFrames_ > 0) {
            --waitFrames_;
            return true;
        }
        if (waitSeconds_ > 0) {
            waitSeconds_ -= step;
            return true;
        }
        if (until_) {
            if (until_()) {
                until_ = nullptr;
            } else if ((untilLeft_ -= step) < 0) {
                error_ = "line " + std::to_string(steps_[next_ - 1].line) + ": timed out waiting for " + untilWhat_;
                return false;
            } else {
                return true;
            }
        }
        if (next_ >= steps_.size()) return false;
        const Step& s = steps_[next_++];
        auto it = commands_.find(s.words[0]);
        if (it == commands_.end()) {
            error_ = "line " + std::to_string(s.line) + ": unknown command " + s.words[0];
            return false;
        }
        const std::string err = it->second(Args(s.words.begin() + 1, s.words.end()), *this);
        if (!err.empty()) {
            error_ = "line " + std::to_string(s.line) + ": " + err;
            return false;
        }
    }
}
