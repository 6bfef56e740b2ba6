/*
 * Drives the boot scene up to the title screen for tests and gives them helpers to click, wait and
 * read results. Booting settles the login claim in the store, loads the scene, lets the caller
 * adjust the managers and then steps until the menu is active; the fixture then keeps the menu
 * pointer that its path and intro helpers rely on. Static state outlives a test's world, so it is
 * cleared both before and after each test.
 */
#include "tests/game/ui/TitleScreenFixture.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/device/Application.h"
#include "game/core/GamePrefs.h"
#include "game/sdk/LCommonAPI.h"
#include "game/services/PanelBanHao.h"
#include "game/services/PanelUserPrivacy.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/MainMenuInitAni.h"
#include "game/ui/ShowWordTips.h"
#include "game/ui/UiMgr.h"
#include "tests/support/UiDriver.h"

using namespace eng;

namespace {
void ResetStatics() {
    ShowGiftBox::Reset();
    // Goes back to false here, so a test that wants the login due must set it after making the
    // FrontScreenStatics and before booting.
    FrontScreenStatics::sevenLoginDue = false;
    PanelUserPrivacy::BeUserServerPrivacy = false;
    LCommonAPI::Reset();
}
} // namespace

FrontScreenStatics::FrontScreenStatics() {
    ResetStatics();
}

FrontScreenStatics::~FrontScreenStatics() {
    ResetStatics();
    Application::SetPlatform(RuntimePlatform::Editor);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

bool BootToTitleScreen(TestWorld& w, const std::function<void()>& beforeMenu) {
    // A fresh store has today's login claim open; most tests want the title screen without it, so the store
    // holds one claim made today.
    if (!FrontScreenStatics::sevenLoginDue) {
        GamePrefs::SetInt("saveGetLoginRewardNum", 1);
        GamePrefs::SetInt("saveGetLoginRewardDay", PanelSevenLogin::Today());
    }
    if (!w.LoadScene("Boot")) return false;
    if (beforeMenu) beforeMenu();
    if (!w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) return false;
    w.Step();
    return true;
}

void TitleScreenFixture::Boot(const std::function<void()>& beforeMenu) {
    ASSERT_TRUE(BootToTitleScreen(w, beforeMenu));
    menu = PanelMainMenu::self;
}

bool TitleScreenFixture::ClickAt(const std::string& path) {
    w.RunFor(0.6f); // past the click debounce
    return UiDriver::ClickPath(w, path);
}

void TitleScreenFixture::RunIntro() {
    ASSERT_TRUE(w.RunUntil([&] { return menu->initAni->initAniOver; }, 600));
}

void TitleScreenFixture::CloseNotice() {
    ASSERT_TRUE(w.RunUntil([] { return PanelBanHao::bePanelActive(); }, 10));
    PanelBanHao::self->BtnStart();
    w.Step(2);
}

std::vector<std::string> TitleScreenFixture::Toasts() const {
    std::vector<std::string> out;
    // Empty entries and items without a tip text are passed over, so the result can be shorter
    // than the list.
    for (const auto& item : UiMgr::self->panelShowTips->specialAniList)
        if (item)
            if (auto* tip = item->GetComponent<ShowWordTips>(); tip && tip->wordTip) out.push_back(tip->wordTip->text);
    return out;
}

int TitleScreenFixture::Heard(const std::string& clip) {
    return AudioRecorder::Get()->Count(clip);
}
