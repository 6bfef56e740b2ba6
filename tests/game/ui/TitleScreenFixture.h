#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/PanelMainMenu.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Resets the statics of the front screen when made and when gone, and puts the platform and network back.
class FrontScreenStatics {
public:
    // Whether the boot leaves today's login claim open (off: the claim counts as taken today).
    static inline bool sevenLoginDue = false;

    FrontScreenStatics();
    ~FrontScreenStatics();
    FrontScreenStatics(const FrontScreenStatics&) = delete;
    FrontScreenStatics& operator=(const FrontScreenStatics&) = delete;
};

// The path of a child of a panel under the canvas.
inline std::string PanelPath(const eng::GameObject& panel, const std::string& child) {
    return "GameUI/UICanvas/" + panel.name() + "/" + child;
}

// Loads the boot scene of `w` and runs until the title screen shows; false when it does not.
bool BootToTitleScreen(TestWorld& w, const std::function<void()>& beforeMenu = {});

// The shipped boot scene run up to the title screen, with the store as the test leaves it beforehand. The
// statics of the front screen are reset around each test, and the platform and network are put back.
class TitleScreenFixture : public ::testing::Test {
protected:
    // Loads the boot scene, runs `beforeMenu` once its managers are awake, and runs until the title screen shows.
    void Boot(const std::function<void()>& beforeMenu = {});
    std::string Path(const std::string& child) const {
        return "GameUI/UICanvas/" + menu->gameObject().name() + "/" + child;
    }
    // Clicks a child of the title screen after the click debounce; false when it is not shown.
    bool Click(const std::string& child) { return ClickAt(Path(child)); }
    bool ClickAt(const std::string& path);
    void RunIntro();
    // Waits for the start notice and leaves it.
    void CloseNotice();
    std::vector<std::string> Toasts() const;
    // Sounds of a clip heard so far.
    static int Heard(const std::string& clip);

    FrontScreenStatics statics;
    TestWorld w;
    PanelMainMenu* menu = nullptr;
};
