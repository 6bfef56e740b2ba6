#include "app/Program.h"
#include "app/KeyFingers.h"

#include "app/ScriptRunner.h"
#include "app/ScriptedPlayer.h"
#include "app/Trace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/window/AudioOut.h"
#include "engine/window/Window.h"
#include "game/level/ChapterBoot.h"
#include "game/level/ChapterMgr.h"
#include "game/ui/UiPanelEvents.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

void RegisterGameTypes();

namespace {

// A player's first minute, played as a person would through the panels' buttons: the start notice, the seven-day
// login (closed unclaimed), then the title screen's Start, which refuses a new player until the agreement is ticked. A
// player who ticked it on an earlier run just taps Start.
const char* const kFirstMinute = R"(
expect-panel PanelBanHao
expect-object GameUI/UICanvas/PanelBanHao(Clone)/BH/BtnStart
tap GameUI/UICanvas/PanelBanHao(Clone)/BH/BtnStart
expect-panel PanelSevenLogin
wait 0.5
tap GameUI/UICanvas/PanelSevenLogin(Clone)/Frame/BtnBack
expect-panel PanelMainMenu
expect-object GameUI/UICanvas/PanelMainMenu(Clone)/BtnStart
wait 1
unless-object GameUI/UICanvas/PanelMainMenu(Clone)/Control/BtnSelect/Tick tap GameUI/UICanvas/PanelMainMenu(Clone)/BtnStart
wait 1
unless-object GameUI/UICanvas/PanelMainMenu(Clone)/Control/BtnSelect/Tick tap GameUI/UICanvas/PanelMainMenu(Clone)/Control/BtnSelect
wait 1
tap GameUI/UICanvas/PanelMainMenu(Clone)/BtnStart
expect-panel PanelSelectTank
)";

// The folder must exist (or be made), be a folder, and take a new file.
bool UsableFolder(const std::filesystem::path& dir, std::string& why) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        why = "is not a folder";
        return false;
    }
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        why = "cannot be created: " + (ec ? ec.message() : std::string("it is not a folder"));
        return false;
    }
    const std::filesystem::path probe = dir / (".write-test-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        why = std::string("is not writable: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// After the boot scene has loaded: checks the chapter's row and scene and sets the game on its way there.
bool EnterChapter(int chapterI) {
    ChapterMgr* m = ChapterMgr::self;
    if (!m) {
        std::fprintf(stderr, "tankgame: the booted scene has no chapter manager\n");
        return false;
    }
    if (chapterI >= static_cast<int>(m->chaptersCtrl.size())) {
        std::fprintf(stderr, "tankgame: no chapter %d (the table has %zu)\n", chapterI + 1, m->chaptersCtrl.size());
        return false;
    }
    const std::string& scene = m->chaptersCtrl[static_cast<size_t>(chapterI)].chapterName;
    if (!eng::SceneManager::Exists(scene)) {
        std::fprintf(stderr, "tankgame: chapter %d's scene %s does not exist\n", chapterI + 1, scene.c_str());
        return false;
    }
    eng::GameObject::Create("ChapterBoot")->AddComponent<ChapterBoot>()->chapterI = chapterI;
    return true;
}

// Lets the script wait, up to `seconds`, for the scripted player to be done, then keeps its outcome and lets it go.
void WaitForThePlayer(ScriptRunner& r, std::shared_ptr<ScriptedPlayer>& player,
                      const std::shared_ptr<ScriptedPlayer::Outcome>& last, double seconds, const char* what) {
    r.WaitUntil(
        [&player, last] {
            if (!player->over()) return false;
            *last = player->outcome();
            player->Release();
            player.reset();
            return true;
        },
        seconds, what);
}

// `play-level [SECONDS]` lets the scripted player play the level until it is won or lost (up to SECONDS of game
// time, 600 by default); `play-to-clear` plays on through the closing dialogue to the level-clear screen; `expect-win`
// and `expect-fail` check how the last play ended. With `stand-still` the player touches nothing in play and declines
// the revive.
void AddPlayCommands(ScriptRunner& script, std::shared_ptr<ScriptedPlayer>& player,
                     std::shared_ptr<ScriptedPlayer::Outcome> last) {
    auto play = [&player, last](const std::string& name, bool still, bool toClear) {
        return [&player, last, name, still, toClear](const ScriptRunner::Args& a, ScriptRunner& r) -> std::string {
            double seconds = 600;
            if (a.size() > 1) return name + " takes at most a number of seconds";
            if (a.size() == 1 && !ScriptRunner::ParseSeconds(a[0], seconds)) return ScriptRunner::SecondsRefusal(name);
            player = std::make_shared<ScriptedPlayer>(
                ScriptedPlayer::Options{.standStill = still, .untilClearScreen = toClear});
            *last = ScriptedPlayer::Outcome::Playing;
            WaitForThePlayer(r, player, last, seconds, "the level to end");
            return {};
        };
    };
    script.AddCommand("play-level", play("play-level", false, false));
    script.AddCommand("stand-still", play("stand-still", true, false));
    script.AddCommand("play-to-clear", play("play-to-clear", false, true));
    auto expect = [last](ScriptedPlayer::Outcome want, const char* name) {
        return [last, want, name](const ScriptRunner::Args& a, ScriptRunner&) -> std::string {
            if (!a.empty()) return std::string(name) + " takes no words";
            if (*last == want) return {};
            if (*last == ScriptedPlayer::Outcome::Ended) return "the endless run ended at its results";
            return *last == ScriptedPlayer::Outcome::Playing ? "no level was played to its end"
                   : want == ScriptedPlayer::Outcome::Won    ? "the level was lost"
                                                             : "the level was won";
        };
    };
    script.AddCommand("expect-win", expect(ScriptedPlayer::Outcome::Won, "expect-win"));
    // `show-saved KEY...` writes the stored whole numbers to the trace, "saved   Coin=120" (or "Coin=none").
    script.AddCommand("show-saved", [](const ScriptRunner::Args& a, ScriptRunner&) -> std::string {
        if (a.empty()) return "show-saved takes one or more keys";
        for (const std::string& key : a)
            Trace::Line("saved", ScriptRunner::SavedEntry(key, eng::PlayerPrefs::HasKey(key)
                                                                   ? std::optional<int>(eng::PlayerPrefs::GetInt(key))
                                                                   : std::nullopt));
        return {};
    });
    script.AddCommand("expect-fail", expect(ScriptedPlayer::Outcome::Lost, "expect-fail"));
}

// `play-endless WAVES [SECONDS]` lets the scripted player play an endless run (from the endless goal's start when
// it shows) until WAVES chests are opened, then leave it through the pause screen and its results for the garage;
// fails after SECONDS of game time (default 600). A run whose tank falls for good ends at its results too.
void AddEndlessCommand(ScriptRunner& script, std::shared_ptr<ScriptedPlayer>& player,
                       std::shared_ptr<ScriptedPlayer::Outcome> last) {
    script.AddCommand("play-endless", [&player, last](const ScriptRunner::Args& a, ScriptRunner& r) -> std::string {
        const std::string usage = "play-endless takes a number of waves from 1 to 1000 and at most a number of "
                                  "seconds above 0 and up to " +
                                  std::to_string(static_cast<int>(ScriptRunner::kMaxWaitSeconds));
        if (a.empty() || a.size() > 2) return usage;
        const std::string& w = a[0];
        if (w.empty() || w.size() > 4 || !std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return usage;
        const int waves = std::stoi(w);
        if (waves < 1 || waves > 1000) return usage;
        double seconds = 600;
        if (a.size() == 2 && !ScriptRunner::ParseSeconds(a[1], seconds)) return usage;
        player = std::make_shared<ScriptedPlayer>(ScriptedPlayer::Options{.endlessWaves = waves});
        *last = ScriptedPlayer::Outcome::Playing;
        WaitForThePlayer(r, player, last, seconds, "the endless run to end");
        return {};
    });
}

} // namespace

int Program::Run() {
    // Without a usable data folder nothing the game saves would last: refuse to start rather than play on.
    if (std::string why; !UsableFolder(options_.dataDir, why)) {
        std::fprintf(stderr, "tankgame: data folder %s %s\n", options_.dataDir.string().c_str(), why.c_str());
        return 2;
    }
    eng::EngineConfig config;
    config.assetsDir = options_.assetsDir;
    config.dataDir = options_.dataDir;
    eng::Engine engine(config);
    // The game runs as the phone build against the simulated device unless asked otherwise.
    if (options_.platform == "editor")
        eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    else if (options_.platform == "desktop")
        eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    else {
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::RegisterSimulatedDevice();
    }
    const eng::PrefsStore* store = eng::PlayerPrefs::Current();
    if (!store || !store->IsBacked()) {
        std::fprintf(stderr, "tankgame: the preferences store in %s cannot be used (see the log above)\n",
                     options_.dataDir.string().c_str());
        return 2;
    }
    const std::string storeFile = store->File().string();
    RegisterGameTypes();

    ScriptRunner script;
    std::shared_ptr<ScriptedPlayer> player;
    auto lastPlay = std::make_shared<ScriptedPlayer::Outcome>(ScriptedPlayer::Outcome::Playing);
    AddPlayCommands(script, player, lastPlay);
    AddEndlessCommand(script, player, lastPlay);
    // `screenshot FILE` writes the frame as it stands as a PNG; only a window draws frames.
    std::unique_ptr<eng::Window> window;
    script.AddCommand("screenshot", [&window](const ScriptRunner::Args& a, ScriptRunner&) -> std::string {
        if (a.size() != 1) return "screenshot takes a file name";
        if (!window) return "screenshot needs --window";
        window->Draw();
        std::string error;
        return window->SaveScreenshot(a[0], error) ? "" : error;
    });
    KeyFingers keys;
    eng::AudioOut speakers;
    if (options_.window) {
        window = std::make_unique<eng::Window>();
        eng::Window::Options wo;
        wo.onKey = [&keys](eng::KeyCode k, bool down) { keys.Key(k, down); };
        if (std::string error; !window->Open(wo, error)) {
            std::fprintf(stderr, "tankgame: %s\n", error.c_str());
            return 2;
        }
        // A machine without sound still plays, silently.
        if (std::string error; !speakers.Open(error)) eng::Log::Warning("tankgame: no sound: ", error);
    }
    // The first minute belongs to the game's own boot scene; another scene runs its frames untouched. In a window
    // the player plays it.
    const bool demo = !options_.window && !options_.script && !options_.chapter && options_.scene == AppOptions{}.scene;
    // A window without a script stays open until it is closed, unless a frame count was asked for.
    const bool endless = options_.window && !options_.script && !options_.framesGiven;
    if (options_.script) {
        std::string error;
        if (!script.Load(*options_.script, error)) {
            std::fprintf(stderr, "tankgame: %s\n", error.c_str());
            return 2;
        }
    } else if (demo) {
        script.LoadText(kFirstMinute);
    }

    eng::SceneManager::AddSceneLoadedListener([](const eng::Scene& s) { Trace::Line("scene", s.name); });
    UiPanelEvents::SetListener([](const std::string& kind, const std::string& text) { Trace::Line(kind, text); });
    if (!eng::SceneManager::LoadScene(options_.scene)) {
        std::fprintf(stderr, "tankgame: no scene %s under %s\n", options_.scene.c_str(),
                     (options_.assetsDir / "scenes").string().c_str());
        return 2;
    }

    int frame = 0;
    if (options_.chapter) {
        // The boot scene becomes active at the end of the first frame; its chapter table is read then.
        engine.Step(options_.step);
        ++frame;
        if (!EnterChapter(*options_.chapter - 1)) return 2;
    }
    const auto stepTime = std::chrono::duration<double>(options_.step);
    auto nextFrame = std::chrono::steady_clock::now();
    for (;;) {
        // Closing the window ends the game as the phone's quit does.
        if (window && !window->PumpEvents()) break;
        if (options_.script) {
            if (!script.Tick(options_.step)) break;
            // The player looks at the frame the script's wait left and moves its fingers for the next.
            if (player) player->Tick();
        } else {
            if (!endless && frame >= options_.frames) break;
            // The demo plays within the frames; once it is over the game runs on untouched.
            if (demo && !script.Tick(options_.step) && script.failed()) break;
        }
        engine.Step(options_.step);
        ++frame;
        speakers.Sync();
        if (window) {
            window->Draw();
            // A window someone watches runs in real time; one offscreen runs at full speed.
            if (window->shown()) {
                nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(stepTime);
                const auto now = std::chrono::steady_clock::now();
                if (nextFrame > now)
                    std::this_thread::sleep_until(nextFrame);
                else
                    nextFrame = now;
            }
        }
        if (eng::Application::quitRequested()) break;
    }
    if (player) player->Release();
    keys.Release();
    if (!eng::Application::quitRequested()) eng::Application::Quit();
    const bool saved = eng::PlayerPrefs::Save();
    if (script.failed()) Trace::Line("fail", script.error());
    if (!saved)
        std::fprintf(stderr, "tankgame: the last changes were not saved to %s (see the log above)\n",
                     storeFile.c_str());
    if (script.failed() || !saved) return 1;
    Trace::Line("end", std::to_string(frame) + " frames");
    return 0;
}
