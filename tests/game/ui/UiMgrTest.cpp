/*
 * Exercises the UI manager in a running world: panel lookup and loading, the back-key stack, the
 * release of the touch controls, pausing with the application, layout helpers and the way into the
 * chapter map. Input tests feed a key, finger or mouse event, step the world so that the manager
 * sees it in a frame, then read counters and flags. Helper methods are called directly and checked
 * at once. Loading tests start from a hidden chapter hub, so that its appearance can be credited
 * to the manager.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/Pool.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/level/PanelGamePause.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/level/PanelTeach.h"
#include "game/player/Joystick.h"
#include "game/sdk/LogUtil.h"
#include "game/services/PanelUserPrivacy.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/PanelMainMenu.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/PanelEventRecorder.h"
#include "tests/support/UiDriver.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

class UiMgrTest : public UiFixture {
protected:
    // Two back actions that count their runs, the second on top.
    void PushCounters() {
        // The back of the vector is the top of the stack. Two counters are needed to tell "ran the
        // top entry" from "ran them all".
        ui->PanelAction.push_back([this] { ++lowerRuns; });
        ui->PanelAction.push_back([this] { ++topRuns; });
    }
    GameObject* Child(const std::string& name) {
        Transform* t = ui->uiCanvas->transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    }
    // A bare chapter hub under the canvas, hidden, for the map's openings to show.
    void HiddenHub() {
        GameObject* hub = w.Create(PanelSelectChapter::panelName, &ui->uiCanvas->transform());
        hub->AddComponent<PanelSelectChapter>();
        // Hidden last, so bePanelActive() is false until the code under test shows the hub.
        hub->SetActive(false);
    }

    int lowerRuns = 0;
    int topRuns = 0;
};

} // namespace

TEST_F(UiMgrTest, WakesKeptAcrossLoadsWithTheSdkLogOff) {
    EXPECT_FALSE(LogUtil::showLog);
    ASSERT_TRUE(w.LoadScene("Test_Plain"));
    // Comparing with the pointer taken before the load shows that the same manager lived on, not
    // that the new scene brought another.
    EXPECT_EQ(UiMgr::self, ui);
    EXPECT_NE(GameObject::Find("GameUI/UICanvas"), nullptr);
}

TEST_F(UiMgrTest, GetPanelFindsACanvasChildByItsExactNameWithoutLoading) {
    // A loaded template would become one more child of the canvas, so an unchanged count shows
    // that the lookup alone gave the result.
    const int before = ui->uiCanvas->transform().childCount();
    Transform* t = ui->GetPanel("PanelLoading");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(&t->gameObject(), &ui->panelLoading->gameObject());
    EXPECT_EQ(ui->GetPanel("PanelLoading"), t);
    EXPECT_EQ(ui->uiCanvas->transform().childCount(), before);
}

TEST_F(UiMgrTest, GetPanelLoadsTheTemplateUnderTheCanvasAndEveryCallLoadsAnotherCopy) {
    Transform* first = ui->GetPanel("PanelTestPopup");
    Transform* second = ui->GetPanel("PanelTestPopup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The copy suffix hides a loaded copy from the lookup by template name.
    EXPECT_NE(first, second);
    for (Transform* t : {first, second}) {
        EXPECT_EQ(t->gameObject().name(), "PanelTestPopup(Clone)");
        EXPECT_EQ(t->parent(), &ui->uiCanvas->transform());
        // Neither shown nor hidden here: the template's own state and local layout.
        EXPECT_FALSE(t->gameObject().activeSelf());
        auto* rt = dynamic_cast<RectTransform*>(t);
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->anchorMax(), Vector2(1, 1));
        EXPECT_EQ(rt->localScale(), Vector3::one());
    }
    Transform* menu = ui->GetPanel("PanelTestMenu");
    ASSERT_NE(menu, nullptr);
    // The pop-up could not tell "left as loaded" from "hidden by GetPanel", since its template is
    // hidden anyway. The menu's template is shown as it loads, which settles it.
    EXPECT_TRUE(menu->gameObject().activeSelf());
}

TEST_F(UiMgrTest, GetPanelOfAnUnknownNameGivesNoneQuietly) {
    // Drops what the set-up logged, so the sum at the end covers just the two failing lookups.
    w.log().Clear();
    EXPECT_EQ(ui->GetPanel("PanelNobodyMade"), nullptr);
    // Without a canvas even a name that has a template gives null, as there is no parent to search
    // or to load under.
    ui->uiCanvas = nullptr;
    EXPECT_EQ(ui->GetPanel("PanelTestPopup"), nullptr);
    EXPECT_EQ(w.log().Count(LogLevel::Warning) + w.log().Count(LogLevel::Error), 0) << w.log().Dump();
}

TEST_F(UiMgrTest, BackKeyRunsTheTopEntryAndLeavesItOnTheStack) {
    PushCounters();
    UiDriver::PressBack(w);
    EXPECT_EQ(topRuns, 1);
    EXPECT_EQ(lowerRuns, 0);
    // The manager runs the entry without popping it.
    EXPECT_EQ(ui->PanelAction.size(), 2u);
    // An action that does not hide its panel runs again at the next press.
    UiDriver::PressBack(w);
    EXPECT_EQ(topRuns, 2);
    // Holding the key is one press.
    Input::Feed().KeyDown(KeyCode::Escape);
    // Ten frames with the key down raise the count just from 2 to 3, so the action follows the
    // press and not the held state.
    w.Step(10);
    Input::Feed().KeyUp(KeyCode::Escape);
    w.Step();
    EXPECT_EQ(topRuns, 3);
}

TEST_F(UiMgrTest, BackKeyWithAnEmptyStackDoesNothing) {
    ui->PanelAction.clear();
    UiDriver::PressBack(w);
    EXPECT_TRUE(ui->PanelAction.empty());
    // Calling an empty std::function throws std::bad_function_call, so the manager has to test the
    // entry before running it. The entry stays on the stack like a filled one.
    ui->PanelAction.push_back({});
    UiDriver::PressBack(w);
    EXPECT_EQ(ui->PanelAction.size(), 1u);
}

TEST_F(UiMgrTest, BackKeyIsIgnoredNotQueuedWhileSomethingHoldsTheScreen) {
    GameObject* teach = w.Create("PanelTeach");
    teach->AddComponent<PanelTeach>();
    teach->SetActive(false);
    GameObject* privacy = w.Create("PanelUserPrivacy");
    privacy->AddComponent<PanelUserPrivacy>();
    privacy->SetActive(false);
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
    };
    // Each hold switches one obstacle on or off and leaves the others off, so a blocked press can
    // be put down to that obstacle.
    const std::vector<Case> cases = {
        {"a purchase", [this](bool on) { payment->isPaying = on; }},
        {"the tutorial overlay", [teach](bool on) { teach->SetActive(on); }},
        {"the loading panel", [this](bool on) { ui->panelLoading->gameObject().SetActive(on); }},
        {"the privacy panel", [privacy](bool on) { privacy->SetActive(on); }},
    };
    PushCounters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        topRuns = 0;
        c.hold(true);
        UiDriver::PressBack(w);
        EXPECT_EQ(topRuns, 0);
        c.hold(false);
        // A frame without a new press: a back action that had been queued during the hold would
        // run here and raise topRuns to 1.
        w.Step();
        EXPECT_EQ(topRuns, 0);
        // The same press works once the hold is gone, which rules out that the stack itself was
        // damaged or emptied.
        UiDriver::PressBack(w);
        EXPECT_EQ(topRuns, 1);
    }
}

TEST_F(UiMgrTest, TheHudsJoystickAndAttackButtonAreReleasedInEveryFrameWithoutAFinger) {
    // The HUD with the stick and knob the release acts on.
    GamePanel* hud = w.Create("GamePanel")->AddComponent<GamePanel>();
    Joystick* stick = w.Create("Joystick", &hud->transform())->AddComponent<Joystick>();
    auto* knob = dynamic_cast<RectTransform*>(&GameObject::Create("Knob", &stick->transform(), true)->transform());
    ASSERT_NE(knob, nullptr);
    stick->joystickCenter = knob;
    // The manager reaches the stick through the HUD, so the link has to be in place before the
    // first step.
    hud->joystick = stick;
    // Held as a finger would leave them: the stick's knob pulled right of the centre, the attack button down.
    auto hold = [&] {
        stick->isClick = true;
        stick->clickPosition = Vector2(30, 0);
        knob->SetAnchoredPosition(Vector2(30, 0));
        hud->isAttackBtnDown = true;
    };
    auto expectHeld = [&](bool held) {
        EXPECT_EQ(stick->isClick, held);
        EXPECT_EQ(hud->isAttackBtnDown, held);
        // A held knob sits at x = 30 and a released one at x = 0. Its y is 0 in both states.
        EXPECT_EQ(knob->anchoredPosition().x != 0.f, held);
        EXPECT_EQ(knob->anchoredPosition().y, 0.f);
    };
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // Held anew before each step: a release that happened just once would leave the second
        // round's state in place.
        hold();
        w.Step();
        expectHeld(false);
    }

    hold();
    Input::Feed().TouchDown(0, Vector2(100, 100));
    // hold() is not repeated inside this loop, so a release in one of the four frames would show
    // up in that frame's check or a later one.
    for (int frame = 0; frame < 4; ++frame) {
        w.Step();
        expectHeld(true);
    }
    // A lifted finger still counts in its last frame.
    Input::Feed().TouchUp(0, Vector2(100, 100));
    // The first step still sees the ending finger; the second is the first frame without one and
    // does the release.
    w.Step(2);
    expectHeld(false);
    hold();
    // A pressed mouse button counts as a finger too.
    Input::Feed().MouseDown(0, Vector2(100, 100));
    w.Step(3);
    expectHeld(true);
    Input::Feed().MouseUp(0, Vector2(100, 100));
    w.Step(2);
    expectHeld(false);

    // Neither while the privacy panel is open, nor when the HUD is hidden.
    GameObject* privacy = w.Create("PanelUserPrivacy");
    privacy->AddComponent<PanelUserPrivacy>();
    hold();
    // No finger is down here, so the controls would be released at once if the privacy panel did
    // not stop it.
    w.Step(2);
    expectHeld(true);
    // The privacy panel goes away first, which leaves the hidden HUD as the one reason for the
    // controls to stay held.
    privacy->SetActive(false);
    hud->gameObject().SetActive(false);
    w.Step(2);
    expectHeld(true);
}

TEST_F(UiMgrTest, GoingToTheBackgroundPausesARunningLevelAndTheStoreIsFlushedAlways) {
    GamePanel* hud = w.Create("GamePanel")->AddComponent<GamePanel>();
    struct Case {
        const char* what;
        bool pause;
        bool hudShown;
        float timeScale;
        bool gameOver;
        bool paused;
    };
    // The pause panel is expected just when the application leaves with the HUD shown, time
    // running and no game over. Each other row breaks one of these conditions, so a failure names
    // the check that went missing.
    const std::vector<Case> cases = {
        {"running level", true, true, 1.f, false, true}, {"resume", false, true, 1.f, false, false},
        {"win screen up", true, true, 1.f, true, false}, {"already paused", true, true, 0.f, false, false},
        {"no level", true, false, 1.f, false, false},
    };
    int probe = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // pauseNum is static and outlives a case; a count left by the running level would make the
        // next rows look paused.
        TimeScale::pauseNum = 0;
        // Closed before each case, so that an opening shows it anew.
        if (PanelGamePause::self) PanelGamePause::self->exitPanel();
        // Created after the old panel is closed, so it counts this case's opening alone.
        PanelEventRecorder panels;
        hud->gameObject().SetActive(c.hudShown);
        // Opening the HUD disables its buttons until the level starts; a started level accepts the pause.
        data->beBtnDisable = false;
        Time::SetTimeScale(c.timeScale);
        data->isGameOver = c.gameOver;
        // A new value in each round, with the unsaved state asserted next; without it the flush
        // check below could pass with nothing to write.
        PlayerPrefs::SetInt("uiPauseProbe", ++probe);
        ASSERT_TRUE(PlayerPrefs::Current()->HasUnsavedChanges());
        w.engine().SendApplicationPause(c.pause);
        EXPECT_EQ(panels.Count("panel-show", PanelGamePause::panelName), c.paused ? 1 : 0);
        // In the "already paused" row just the engine's time scale is 0 while pauseNum is 0, so
        // GetCurIsPause() is expected to be false although time stands still.
        EXPECT_EQ(TimeScale::GetCurIsPause(), c.paused);
        EXPECT_EQ(Time::timeScale(), c.paused ? 0.f : c.timeScale);
        // Holds for every row, even on resume and without a level: the flush does not depend on
        // the pause decision.
        EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
    }
    TimeScale::pauseNum = 0;
    Time::SetTimeScale(1.f);
    PlayerPrefs::SetInt("uiQuitProbe", 1);
    // Quitting is a separate notification from pausing and has to flush the store on its own.
    w.engine().SendApplicationQuit();
    EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
}

TEST_F(UiMgrTest, SetPosInCanvasAddsTheAnchorsCornerToTheCanvasPosition) {
    Screen::SetResolution(1280, 720, true);
    w.Step();
    auto* canvas = dynamic_cast<RectTransform*>(&ui->uiCanvas->transform());
    ASSERT_NE(canvas, nullptr);
    // Half the canvas size is the distance from its centre to an edge. The height is read from the
    // canvas and not pinned to a number, unlike the width.
    const float hw = canvas->sizeDelta().x / 2, hh = canvas->sizeDelta().y / 2;
    EXPECT_FLOAT_EQ(hw, 480.f); // the 960-wide reference
    const Vector3 base = canvas->anchoredPosition3D() + Vector3(10, 20, 0);
    // Value 3, for example, moves the base by (-480, hh), the upper left corner, and 7 by (480,
    // 0), the middle of the right edge. Both 0 and 9 add nothing.
    const std::vector<std::pair<int, Vector3>> cases = {
        {0, {0, 0, 0}},     {1, {0, hh, 0}},  {2, {0, -hh, 0}}, {3, {-hw, hh, 0}}, {4, {-hw, 0, 0}},
        {5, {-hw, -hh, 0}}, {6, {hw, hh, 0}}, {7, {hw, 0, 0}},  {8, {hw, -hh, 0}}, {9, {0, 0, 0}},
    };
    for (const auto& [setIn, corner] : cases) {
        SCOPED_TRACE(setIn);
        EXPECT_EQ(ui->SetPosInCanvas(static_cast<SetInCanvas>(setIn), Vector3(10, 20, 0)), base + corner);
    }
    EXPECT_EQ(ui->uiCanvasTF.get(), canvas);
}

TEST_F(UiMgrTest, SetAdjustSceneScalesByTheAspectAgainstSixteenByNine) {
    Transform* a = &w.Create("a")->transform();
    a->SetLocalScale(Vector3(2, 3, 4));
    // The empty reference must be skipped without stopping the scaling of the valid one.
    std::vector<Ref<Transform>> tfs = {Ref<Transform>(a), Ref<Transform>()};

    Screen::SetResolution(1920, 1080, true);
    ui->SetAdjustScene(&tfs);
    EXPECT_NEAR(a->localScale().x, 2.f, 1e-4f);
    EXPECT_NEAR(a->localScale().y, 3.f, 1e-4f);

    // (2340 / 1080) / (16 / 9) = 1.21875, so x goes from 2 to 2.4375 and y from 3 to 3.65625,
    // while z keeps its 4.
    Screen::SetResolution(2340, 1080, true);
    ui->SetAdjustScene(&tfs);
    EXPECT_NEAR(a->localScale().x, 2.f * 1.21875f, 1e-4f);
    EXPECT_NEAR(a->localScale().y, 3.f * 1.21875f, 1e-4f);
    EXPECT_EQ(a->localScale().z, 4.f);
    // It compounds.
    ui->SetAdjustScene(&tfs);
    EXPECT_NEAR(a->localScale().x, 2.f * 1.21875f * 1.21875f, 1e-4f);
    // A null list is accepted; the call passes by returning.
    ui->SetAdjustScene(nullptr);
}

TEST_F(UiMgrTest, SetShadowColorGreysEveryImageOfTheTreeThroughPlainNodes) {
    GameObject* root = w.Create("root");
    Image* top = root->AddComponent<Image>();
    // This node has no Image. A walk that stopped at it would leave "deep" in its old colour.
    GameObject* plain = w.Create("plain", &root->transform());
    Image* deep = w.Create("deep", &plain->transform())->AddComponent<Image>();
    Image* side = w.Create("side", &root->transform())->AddComponent<Image>();
    ui->setShadowColor(&root->transform(), false);
    for (Image* im : {top, deep, side})
        EXPECT_EQ(im->color, Color(0.7f, 0.7f, 0.7f, 1.f));
    // A null root must be tolerated, whichever flag is passed.
    ui->setShadowColor(nullptr, true);
}

TEST_F(UiMgrTest, SetSpriteCustomHidesTheImageWithoutASprite) {
    Image* im = w.Create("icon")->AddComponent<Image>();
    UiMgr::SetSpriteCustom(im, AssetRef<Sprite>());
    EXPECT_FALSE(im->enabled());
    // The image is disabled at this point, so the call has to switch it back on as well as set the
    // sprite.
    UiMgr::SetSpriteCustom(im, AssetRef<Sprite>("Test/Ui/ButtonFrame"));
    EXPECT_TRUE(im->enabled());
    EXPECT_EQ(im->sprite.path(), "Test/Ui/ButtonFrame");
    UiMgr::SetSpriteCustom(nullptr, AssetRef<Sprite>());
}

TEST_F(UiMgrTest, LoadGameDataOpensTheChapterMapOnlyOnceTheWorldPoolExists) {
    PanelLoading* loading = ui->panelLoading.get();
    HiddenHub();
    data->savePassChapterI = 3;
    // Differs from the expected 4, so the later value must come from loadGameData: the last passed
    // chapter, 3, plus one.
    data->selectChapterI = 0;
    // Without a pool the call starts the pool load behind the loading panel and leaves the hub
    // hidden.
    ui->loadGameData(true, false);
    EXPECT_FALSE(PanelSelectChapter::bePanelActive());
    EXPECT_TRUE(loading->beLoadGamePool);
    EXPECT_TRUE(loading->gameObject().activeSelf());
    w.Step(3); // the bar climbs; a second pool load would start it over
    const float progress = loading->loadprogress;
    EXPECT_GT(progress, 0.f);

    // With the pool in place the same call opens the map. No frame is stepped afterwards, so a
    // changed progress could come just from the call restarting the load.
    data->objectPool = w.Create("ObjectPool")->AddComponent<Pool>();
    ui->loadGameData(true, false);
    // The hub opens on the goal of the next chapter.
    EXPECT_TRUE(PanelSelectChapter::bePanelActive());
    EXPECT_EQ(data->selectChapterI, 4);
    EXPECT_FALSE(PanelLevelGoalEndLess::bePanelActive());
    EXPECT_EQ(loading->loadprogress, progress);
}

TEST_F(UiMgrTest, LoadDataSceneLoadsBehindTheLoadingPanelBindsTheWorldPoolAndOpensTheMap) {
    bool done = false;
    bool shownWhileLoading = false;
    // The coroutine reaches ui, done and the rest through the closure object, which must outlive
    // it. Keeping the lambda in a named local does that; calling a temporary one would leave the
    // captures dangling after the first suspension.
    auto run = [&]() -> Routine {
        co_await ui->LoadDataScene();
        done = true;
    };
    HiddenHub();
    ui->StartRoutine(run());
    w.Step();
    // Sampled after one frame, while the load is still under way; by the end the panel is hidden
    // again.
    shownWhileLoading = ui->panelLoading->gameObject().activeSelf();
    // The bound of 600 stops a load that never finishes from hanging the test.
    ASSERT_TRUE(w.RunUntil([&] { return done; }, 600));
    EXPECT_TRUE(shownWhileLoading);
    EXPECT_FALSE(ui->panelLoading->gameObject().activeSelf());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Data");
    // The fixture leaves objectPool unset, so a value here was bound during the load.
    ASSERT_TRUE(data->objectPool);
    EXPECT_EQ(data->objectPool->gameObject().name(), "ObjectPool");
    EXPECT_TRUE(PanelSelectChapter::bePanelActive());
    EXPECT_FALSE(PanelLevelGoal::bePanelActive()) << "the plain hub";
    EXPECT_EQ(UiMgr::self, ui);
}

TEST_F(UiMgrTest, SetGameStateLeavesTheMainMenuAndOpensIt) {
    PanelEventRecorder panels;
    w.Create("PanelMainMenu")->AddComponent<PanelMainMenu>();
    // The current state is not the main menu yet, so there is nothing to leave: one show and no
    // hide.
    ui->SetGameState(GameStateEnum::ST_MainMenu, true);
    EXPECT_EQ(panels.Count("panel-hide", "PanelMainMenu"), 0);
    EXPECT_EQ(panels.Count("panel-show", "PanelMainMenu"), 1);
    // Set by hand, so the next call has a main menu to leave whatever the first call did to the
    // state.
    ui->curGameState = GameStateEnum::ST_MainMenu;
    ui->SetGameState(GameStateEnum::ST_Shop, true);
    EXPECT_EQ(panels.Count("panel-hide", "PanelMainMenu"), 1);
    // The recorder's counts add up over the test, so a show count still at 1 means that leaving
    // did not open the menu again.
    EXPECT_EQ(panels.Count("panel-show", "PanelMainMenu"), 1);
}

// The manager's start, on a root built in code so the switches can be set before it; the music switch is the
// phone channel's.
TEST(UiMgrStart, FollowsTheChannelsMusicSwitchAndStartsTheHiddenLoader) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        TestWorld w(TestWorldOptions::Fixtures());
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::PaymentTarvicPeer::Settings channel;
        channel.musicOn = musicOn;
        // Registered before the manager's first frame, since its start reads the channel's switch.
        eng::PaymentTarvicPeer::Register(channel);
        w.Instantiate("Test/Ui/Sound");
        // Preset to the opposite of the expected value, so that a start which ignored the channel
        // would fail in both rounds.
        SoundEffectMgr::self->beAllSoundPlay = !musicOn;
        GameObject* canvas = GameObject::Create("UICanvas", nullptr, true);
        GameObject* loader = GameObject::Create("InitGame", &canvas->transform(), true);
        loader->SetActive(false);
        GameObject* root = w.Create("GameUI");
        UiMgr* mgr = root->AddComponent<UiMgr>();
        // Adding the component has not started the manager yet, which leaves room to fill in the
        // canvas; the start comes with the step below.
        mgr->uiCanvas = canvas;
        EXPECT_FALSE(loader->activeSelf());
        w.Step();
        EXPECT_EQ(SoundEffectMgr::self->beAllSoundPlay, musicOn);
        EXPECT_TRUE(loader->activeSelf());
        // Still a single child: the loader already present was shown, and no second copy was
        // loaded beside it.
        EXPECT_EQ(canvas->transform().childCount(), 1);
    }
}
