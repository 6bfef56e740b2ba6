#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/core/Init.h"
#include "game/core/InitGame.h"
#include "game/core/Pool.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/PanelBanHao.h"
#include "game/ui/MainMenuInitAni.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/support/PanelEventRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

InitGame* Loader() {
    if (!UiMgr::self || !UiMgr::self->uiCanvas) return nullptr;
    for (Transform* child : UiMgr::self->uiCanvas->transform().children())
        if (auto* loader = child->gameObject().GetComponent<InitGame>();
            loader && !child->gameObject().destroyPending())
            return loader;
    return nullptr;
}

} // namespace

// The shipped boot scene from an empty store: intro, bar, both loads, the pools bound, the title screen opened.
TEST(BootFlowTest, FirstStartPlaysTheIntroLoadsBothScenesAndOpensTheTitleScreen) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step(2);
    InitGame* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("beShowAnimation"), "1"); // stored when the intro starts
    EXPECT_TRUE(loader->animation1TF->gameObject().activeSelf());
    EXPECT_FALSE(loader->progress->gameObject().activeSelf());
    w.RunFor(1.f);
    EXPECT_EQ(loader->loadState, 1);
    ASSERT_TRUE(w.RunUntil([&] { return loader->loadState == 4; }, 600));
    EXPECT_TRUE(loader->progress->gameObject().activeSelf());
    EXPECT_FALSE(loader->animation2TF->gameObject().activeSelf());

    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1200)) << w.log().Dump();
    w.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Clear");
    EXPECT_EQ(Loader(), nullptr);
    ASSERT_TRUE(Data::self->uiPool);
    EXPECT_EQ(Data::self->uiPool->transform().parent(), &UiMgr::self->uiCanvas->transform());
    // The ad facade writes every show request to the error log; the title screen asks for one.
    EXPECT_EQ(w.log().Count(LogLevel::Error), w.log().Count(LogLevel::Error, "ShowAdAndVideo >>> 2")) << w.log().Dump();
}

// A second start skips the intro: the bar shows 5 % and stands still for 1.5 s before it moves.
TEST(BootFlowTest, SecondStartShowsTheBarAtOnceAndHoldsItBriefly) {
    TestWorld w;
    PlayerPrefs::SetString("beShowAnimation", "1");
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step(2);
    InitGame* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->animation1TF->gameObject().activeSelf());
    EXPECT_TRUE(loader->progress->gameObject().activeSelf());
    EXPECT_EQ(loader->ProgressText->text, "5%");
    w.RunFor(1.3f);
    EXPECT_FLOAT_EQ(loader->DisplayProgress, 0.05f);
    w.RunFor(0.4f);
    EXPECT_GT(loader->DisplayProgress, 0.05f);
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 600));
}

// The skip button is dead for 2 s after the loader wakes, then jumps from the intro to the bar.
TEST(BootFlowTest, SkipWorksOnlyAfterTwoSeconds) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step(2);
    InitGame* loader = Loader();
    ASSERT_NE(loader, nullptr);
    loader->BtnBack();
    w.Step();
    EXPECT_EQ(loader->loadState, 1);
    w.RunFor(1.f);
    EXPECT_EQ(loader->loadState, 1);
    w.RunFor(1.1f);
    loader->BtnBack();
    w.Step();
    EXPECT_EQ(loader->loadState, 4);
    EXPECT_TRUE(loader->progress->gameObject().activeSelf());
    EXPECT_FALSE(loader->btnBack->gameObject().activeSelf());
}

// skipShowAnim on a first start: no intro, nothing stored; and the bar's text is its fill cut to a whole percent.
TEST(BootFlowTest, SkipShowAnimStoresNothingAndTheTextCutsThePercent) {
    TestWorld w;
    GameObject* init = w.Instantiate("InitGame");
    ASSERT_NE(init, nullptr);
    InitGame* loader = init->GetComponent<InitGame>();
    loader->skipShowAnim = true;
    init->SetActive(true);
    w.Step(2);
    EXPECT_FALSE(PlayerPrefs::HasKey("beShowAnimation"));
    EXPECT_EQ(loader->loadState, 3 + 1);
    loader->beUpdateLoad = false;
    loader->DisplayProgress = 0.989f;
    w.Step();
    EXPECT_EQ(loader->ProgressText->text, "98%");
}

namespace {

// The older loader from its template, woken under a plain world.
Init* MakeInit(TestWorld& w, bool skipShowAnim = false) {
    GameObject* go = w.Instantiate("Init");
    if (!go) return nullptr;
    Init* loader = go->GetComponent<Init>();
    loader->skipShowAnim = skipShowAnim;
    go->SetActive(true);
    return loader;
}

} // namespace

// Init decides on the intro by the stored flag alone: skipShowAnim does not stop it on a first start.
TEST(InitLoaderTest, PlaysTheIntroByTheStoredFlagAloneAndSkipsAtOnce) {
    TestWorld w;
    Init* loader = MakeInit(w, true);
    ASSERT_NE(loader, nullptr);
    w.Step(2);
    EXPECT_EQ(PlayerPrefs::GetString("beShowAnimation"), "1");
    EXPECT_EQ(loader->loadState, 1);
    EXPECT_TRUE(loader->animation1TF->gameObject().activeSelf());
    // No click delay: the skip works right after waking.
    loader->BtnBack();
    w.Step();
    EXPECT_EQ(loader->loadState, 4);
    EXPECT_TRUE(loader->progress->gameObject().activeSelf());
}

// Without the intro the bar moves at once, by 0.01 a frame, starts loading "UIScene" near the end and then holds
// just below 99 %: no "Clear", no title screen, the loader stays.
TEST(InitLoaderTest, TheBarMovesAtOnceLoadsTheUiSceneAndHoldsBelowNinetyNine) {
    TestWorld w;
    PlayerPrefs::SetString("beShowAnimation", "1");
    PanelEventRecorder panels;
    Init* loader = MakeInit(w);
    ASSERT_NE(loader, nullptr);
    w.Step(2);
    ASSERT_EQ(loader->loadState, 4);
    EXPECT_TRUE(loader->progress->gameObject().activeSelf());
    const float start = loader->DisplayProgress;
    w.Step(10);
    EXPECT_NEAR(loader->DisplayProgress, start + 0.10f, 1e-4f);

    ASSERT_TRUE(w.RunUntil([] { return SceneManager::GetActiveScene().name == "UIScene"; }, 300));
    w.RunFor(5.f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "UIScene");
    EXPECT_EQ(loader->loadState, 4);
    EXPECT_GT(loader->DisplayProgress, 0.98f);
    EXPECT_LT(loader->DisplayProgress, 0.9901f);
    EXPECT_EQ(loader->ProgressText->text, std::to_string(static_cast<int>(loader->DisplayProgress * 100.f)) + "%");
    EXPECT_FALSE(loader->beStartLoadClear);
    EXPECT_EQ(panels.Count("panel-show", "PanelMainMenu"), 0);
    EXPECT_FALSE(loader->gameObject().destroyPending());
}
