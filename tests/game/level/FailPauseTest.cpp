/*
 * Plays levels to a defeat, a pause or a confirmed exit and checks what each way out leaves
 * behind. The static count TimeScale::pauseNum runs through the tests: opening a panel that stops
 * the game should raise it to 1, which sets the time scale to 0, and leaving should bring it back
 * to 0 and the scale to 1. Each test calls Enter and then StartPlay before it opens a panel, taps
 * buttons by their path in the object tree, and where the level ends waits for the garage panel.
 * Tutorial counters, video chances and panel counters are static too, so tests reset those they
 * read.
 */
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/device/peers/AdApiPeer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelRepairTips.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/level/BackMainMenuTip.h"
#include "game/level/ChapterMgr.h"
#include "game/level/CountDown.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelGamePause.h"
#include "game/level/TeachMgr.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/services/ADControl.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

using namespace eng;

namespace {

class FailPauseTest : public LevelFixture {
protected:
    // Both values are static and outlive the test. One that stops at a failed assertion while
    // paused would otherwise hand the next test a frozen clock and a count that is already above
    // 0.
    ~FailPauseTest() override {
        TimeScale::pauseNum = 0;
        Time::SetTimeScale(1.f);
    }
    // Climbs from the object to its root and puts each parent's name in front, so Digit under
    // CountDown gives "CountDown/Digit". The first name finds the path empty and gets no slash
    // after it; a null start gives an empty path.
    static std::string PathOf(const Transform* t) {
        std::string path;
        for (; t; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // A null object ends only this helper, not the test that called it, so tests check the panel
    // pointers themselves first. The run after the click gives the panel time to react before the
    // next line reads its state.
    void Tap(const GameObject* go) {
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(UiDriver::ClickPath(w, PathOf(&go->transform()))) << PathOf(&go->transform());
        w.RunFor(0.6f);
    }
    // Both conditions have to hold at the same moment: the tank panel is showing and the active
    // scene is the one named Clear. Returns false when the wait runs out, so callers can print the
    // log.
    bool BackInTheGarage() {
        return w.RunUntil(
            [] { return PanelSelectTank::bePanelActive() && SceneManager::GetActiveScene().name == "Clear"; }, 1200);
    }
    AnalyticsRecorder records;
};

TEST_F(FailPauseTest, ALossEndsOnTheFailPanelWhichHoldsOnePauseAndReturnsToTheGarageThroughClear) {
    // The chapter index counts from 0 while the forced-video list counts levels from 1, so index 4
    // is level 5.
    Enter(0, 4);
    StartPlay();
    // A trial tank and plane were taken during the level; the plane index equals its stand-in and stays.
    data->tryLastPlayerI = 2;
    // The tryLast values are the indexes to go back to: tank 0 is on trial and tank 2 should
    // return when the level is lost.
    data->curPlayerI = 0;
    data->tryLastFollowCI = 0;
    data->curFollowCI = 0;
    // Logged below as 75: the fraction is cut off, where rounding would give 76.
    data->passGameUseTime = 75.9f;
    data->curReviveNum = 1;
    // Every tank at the top level: the suggestion is the tank in use, whose button is the repair.
    for (auto& rec : data->_savePlayers)
        rec.level = RoleCostData::self->MaxLevel;
    // Puts all 17 tutorial counters back to 0, so the steps found finished below were finished by
    // the defeat panel and not earlier in play.
    TeachMgr::saveTeachItemTimes.assign(17, 0);
    // The counts below are absolute, so they mean something only if the level starts with no pause
    // held.
    ASSERT_EQ(TimeScale::pauseNum, 0);

    // The revive panel's decline opens it; a second call while shown takes no second pause.
    PanelGameFail::OpenPanel();
    PanelGameFail::OpenPanel();
    PanelGameFail* fail = PanelGameFail::self;
    ASSERT_NE(fail, nullptr) << w.log().Dump();
    w.Step();
    EXPECT_TRUE(PanelGameFail::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 1);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_FALSE(ChapterMgr::self->GameStart);
    // The remembered tank is current again and its memory is cleared to -1.
    EXPECT_EQ(data->curPlayerI, 2);
    EXPECT_EQ(data->tryLastPlayerI, -1);
    EXPECT_EQ(data->tryLastFollowCI, 0);
    // Fatal on a mismatch, because the next lines index into the list.
    ASSERT_EQ(records.deathLogs.size(), 2u);
    EXPECT_EQ(records.deathLogs[0].capterTime, 75);
    EXPECT_EQ(records.deathLogs[0].reviveCnt, 1);
    EXPECT_EQ(records.deathLogs[0].result, 0);
    for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Word1,
                           TeachEnum::Teach_SaveAnimal1, TeachEnum::Teach_FlyModelMove, TeachEnum::Teach_FlyMoveWord})
        EXPECT_TRUE(TeachMgr::CheckTeachOver(step)) << static_cast<int>(step);
    // One step the panel must leave open; without it, a panel that simply finished the whole
    // tutorial would pass too.
    EXPECT_FALSE(TeachMgr::CheckTeachOver(TeachEnum::Teach_Tank1_Skill));
    ASSERT_NE(fail->settleBtnContrl, nullptr);
    EXPECT_FALSE(fail->settleBtnContrl->showSettleBtnCalls.empty());

    // The role buttons go to the result screen's button bar (once the birthday video offer that comes up over the
    // panel is closed); leaving goes back to the garage.
    if (PanelGiftVSTLW::bePanelActive()) PanelGiftVSTLW::self->BtnBack();
    Tap(fail->btnRepair.get());
    EXPECT_EQ(fail->settleBtnContrl->repairCalls, 1);
    ASSERT_TRUE(PanelRepairTips::bePanelActive());
    PanelRepairTips::self->BtnBack();
    // Level 5 is on the forced-video list: the video plays first, pays what its list shows, and the way back waits
    // for the list to close.
    const int coins = data->saveCoin;
    Tap(fail->btnNext.get());
    ASSERT_TRUE(w.RunUntil([] { return PanelVideoGet::bePanelActive(); }, 600)) << w.log().Dump();
    PanelVideoGet* list = PanelVideoGet::self;
    EXPECT_EQ(list->rewardTip->text, "恭喜您观看视频成功，获得大量奖励");
    // Adds up the coin entries and passes over other items. The balance must rise by exactly this
    // sum: with 200 coins before and 300 shown, it has to be 500.
    int shownCoins = 0;
    for (const GameItemData& item : list->itemDataList)
        if (item.itemEnum == LogmentItemEnum::Item_Coins) shownCoins += item.itemNum;
    // Without this a list with no coins would pass the balance check as 0 equals 0.
    EXPECT_GT(shownCoins, 0);
    EXPECT_EQ(data->saveCoin, coins + shownCoins);
    // The defeat panel stays open beneath the reward list and keeps its pause; both go only on the
    // way back to the garage.
    EXPECT_TRUE(PanelGameFail::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 1);
    // The close button is not counted on to be there as soon as the list opens, so the tap waits
    // until it is active.
    ASSERT_TRUE(w.RunUntil([list] { return list->btnClose->activeInHierarchy(); }, 600));
    Tap(list->btnClose.get());
    ASSERT_TRUE(BackInTheGarage()) << w.log().Dump();
    EXPECT_FALSE(PanelGameFail::bePanelActive());
    EXPECT_FALSE(GamePanel::bePanelActive());
    EXPECT_TRUE(data->isGameOver);
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // Taking the last entry of an empty list is undefined, so this check has to be fatal.
    ASSERT_FALSE(records.pageLogs.empty());
    EXPECT_EQ(records.pageLogs.back().GoalPage, "返回");
}

// Every level on the forced-video list: leaving its defeat plays the video, which pays what its list shows.
TEST_F(FailPauseTest, EveryListedLevelsForcedVideoPaysWhatItsListShows) {
    // A phone with a video ready each time, so every level's video plays.
    if (auto peer = AdApiPeer::Current()) {
        peer->settings().fill = 1.0;
        peer->settings().videoFill = 1.0;
        peer->settings().playSuccess = 1.0;
    }
    Enter(0, 0);
    StartPlay();
    // A copy, so the loop keeps its own list of levels whatever leaving a level does to the one in
    // ADControl.
    const std::vector<int> listed = ADControl::instance->watchVideoByLevelResults;
    ASSERT_FALSE(listed.empty());
    for (const int level : listed) {
        SCOPED_TRACE("level " + std::to_string(level));
        // From the second round on the garage panel is still up from the round before. Left
        // active, it could satisfy BackInTheGarage before this round's exit has happened.
        if (PanelSelectTank::self) PanelSelectTank::self->gameObject().SetActive(false);
        // Only the selected index changes, not the level that was entered: level 5 becomes index
        // 4.
        data->selectChapterI = level - 1;
        PanelGameFail::OpenPanel();
        ASSERT_TRUE(PanelGameFail::bePanelActive());
        if (PanelGiftVSTLW::bePanelActive()) PanelGiftVSTLW::self->BtnBack();
        // Read anew each round, since what earlier videos paid is still in the balance.
        const int coins = data->saveCoin;
        Tap(PanelGameFail::self->btnNext.get());
        ASSERT_TRUE(w.RunUntil([] { return PanelVideoGet::bePanelActive(); }, 600)) << w.log().Dump();
        PanelVideoGet* list = PanelVideoGet::self;
        int shownCoins = 0;
        for (const GameItemData& item : list->itemDataList)
            if (item.itemEnum == LogmentItemEnum::Item_Coins) shownCoins += item.itemNum;
        EXPECT_GT(shownCoins, 0);
        EXPECT_EQ(data->saveCoin, coins + shownCoins);
        ASSERT_TRUE(w.RunUntil([list] { return list->btnClose->activeInHierarchy(); }, 600));
        Tap(list->btnClose.get());
        ASSERT_TRUE(BackInTheGarage()) << w.log().Dump();
        // Offers that came up in the garage are turned down so the next round does not start with
        // one open.
        UiDriver::DeclineOffers(w);
    }
}

TEST_F(FailPauseTest, OnlyChapterFourFinishesTheFlyTutorialsAndAUsedForcedVideoIsNotOfferedAgain) {
    // Index 2 is the counterexample to index 4 in the first test, where the same panel finishes
    // the two fly steps as well.
    Enter(0, 2);
    StartPlay();
    TeachMgr::saveTeachItemTimes.assign(17, 0);
    PanelGameFail::OpenPanel();
    EXPECT_TRUE(TeachMgr::CheckTeachOver(TeachEnum::Teach_SaveAnimal1));
    EXPECT_FALSE(TeachMgr::CheckTeachOver(TeachEnum::Teach_FlyModelMove));
    EXPECT_FALSE(TeachMgr::CheckTeachOver(TeachEnum::Teach_FlyMoveWord));
    // The forced video is offered once: with its chance used up, leaving goes straight to the garage.
    ADControl::instance->CanWatchVideoByResultBack(3);
    // The call above is what uses the chance up, for level 3, which is index 2. Clearing the
    // recorded openings means that any entry found at the end came from this exit.
    PanelVideoGet::openings.clear();
    PanelGameFail::self->BtnBack();
    ASSERT_TRUE(BackInTheGarage()) << w.log().Dump();
    EXPECT_TRUE(PanelVideoGet::openings.empty());
    EXPECT_EQ(TimeScale::pauseNum, 0);
}

TEST_F(FailPauseTest, PauseContinueAndLeaveEachReleaseTheOnePauseOfTheHud) {
    Enter();
    StartPlay();
    GameObject* pauseBtn = GameObject::Find("PauseBtn");
    ASSERT_NE(pauseBtn, nullptr);

    Tap(pauseBtn);
    // This pointer is used again after the panel was closed and reopened, so the test relies on
    // the panel being hidden and reused, not built anew. The same goes for the tip below.
    PanelGamePause* pause = PanelGamePause::self;
    ASSERT_NE(pause, nullptr) << w.log().Dump();
    EXPECT_TRUE(PanelGamePause::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 1);
    // Sent to the background while paused: still one pause.
    w.engine().SendApplicationPause(true);
    w.engine().SendApplicationPause(false);
    EXPECT_EQ(TimeScale::pauseNum, 1);
    Tap(pause->btnContinue.get());
    EXPECT_FALSE(PanelGamePause::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_EQ(Time::timeScale(), 1.f);

    // Leave, then cancel: back on the pause screen, still paused.
    Tap(pauseBtn);
    Tap(pause->btnBack.get());
    BackMainMenuTip* tip = BackMainMenuTip::self;
    ASSERT_NE(tip, nullptr) << w.log().Dump();
    EXPECT_TRUE(BackMainMenuTip::bePanelActive());
    EXPECT_TRUE(PanelGamePause::bePanelActive());
    Tap(tip->btnBack.get());
    EXPECT_FALSE(BackMainMenuTip::bePanelActive());
    EXPECT_TRUE(PanelGamePause::bePanelActive());
    // Opening and cancelling the tip must balance out: a pause it took and kept would show here as
    // 2, one it wrongly released as 0.
    EXPECT_EQ(TimeScale::pauseNum, 1);

    // Leave and confirm: both close, the pause goes, and the level returns to the garage.
    Tap(pause->btnBack.get());
    Tap(tip->btnOK.get());
    EXPECT_FALSE(BackMainMenuTip::bePanelActive());
    EXPECT_FALSE(PanelGamePause::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_FALSE(ChapterMgr::self->GameStart);
    ASSERT_TRUE(BackInTheGarage()) << w.log().Dump();
}

TEST_F(FailPauseTest, LeavingAnEndlessRunShowsItsResultsInsteadOfTheGarage) {
    Enter();
    StartPlay();
    // The level was entered as an ordinary one; switching the mode now is enough, because the exit
    // looks at the mode when it is confirmed.
    data->curGameMode = GameMode::无尽模式;
    PanelEndLessSettle::openCalls = 0;
    Tap(GameObject::Find("PauseBtn"));
    ASSERT_NE(PanelGamePause::self, nullptr);
    Tap(PanelGamePause::self->btnBack.get());
    ASSERT_NE(BackMainMenuTip::self, nullptr);
    Tap(BackMainMenuTip::self->btnOK.get());
    EXPECT_EQ(PanelEndLessSettle::openCalls, 1);
    // The pause screen's pause is gone; the results hold only their own.
    ASSERT_TRUE(PanelEndLessSettle::bePanelActive());
    // If the pause screen had kept its pause, this would be 2.
    EXPECT_EQ(TimeScale::pauseNum, 1);
    PanelEndLessSettle::self->gameObject().SetActive(false);
    EXPECT_EQ(TimeScale::pauseNum, 0);
    // The level has not been left at this point: its HUD is still up behind the results and the
    // garage has not opened.
    EXPECT_TRUE(GamePanel::bePanelActive());
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
}

TEST_F(FailPauseTest, WithoutAPauseScreenThePauseButtonDoesNotFreezeTheGame) {
    Enter();
    StartPlay();
    const std::filesystem::path assets = Resources::AssetsDir();
    TempDir empty;
    // With the assets taken from an empty folder the pause panel cannot be loaded, so the click
    // has nothing to open.
    Resources::SetAssetsDir(empty.path());
    UiDriver::ClickPath(w, Hud("PauseBtn"));
    // Put back before the first check, so that later loads and tests find their assets again
    // whatever the checks say.
    Resources::SetAssetsDir(assets);
    EXPECT_FALSE(PanelGamePause::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(FailPauseTest, TheCountdownRunsOnTheRealClockAndReleasesOnePause) {
    Enter();
    StartPlay();
    GameObject* widget = w.Create("CountDown");
    // Kept inactive while it is put together, so the countdown starts only once its text is wired
    // and the game is paused.
    widget->SetActive(false);
    GameObject* digit = w.Create("Digit", &widget->transform());
    Text* text = digit->AddComponent<Text>();
    auto* countDown = widget->AddComponent<CountDown>();
    digit->EnsureRectTransform();
    countDown->CountDownText = &digit->transform();

    // Takes the one pause the countdown will release. It also stops scaled time, so digits that
    // still change prove that the countdown does not depend on it.
    TimeScale::SetPause(true);
    widget->SetActive(true);
    w.Step();
    EXPECT_EQ(text->text, "3");
    for (const char* next : {"2", "1"}) {
        // The first wait is 0.1 seconds longer, which puts each reading just past a change: 1.1
        // seconds for "2", 2.1 for "1" and 3.1 for the end.
        w.RunFor(next[0] == '2' ? 1.1f : 1.f);
        EXPECT_EQ(text->text, next);
        EXPECT_EQ(TimeScale::pauseNum, 1);
        EXPECT_TRUE(widget->activeSelf());
    }
    w.RunFor(1.f);
    EXPECT_FALSE(widget->activeSelf());
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

} // namespace
