/*
 * Tests the end-of-run results of endless mode, from opening the panel to the scene that follows
 * it. The fixtures start a level, build the panel in code and fake a run by moving its start
 * point, then step the world until canClick shows that the presentation is done. From there the
 * tests press a button and check the shared game data, the pause state, the recorded analytics and
 * which panels are open. The video fixture adds a simulated device beneath the same setup, so that
 * leaving takes the path through a rewarded video.
 */
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/peers/AdApiPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/garage/SortCompent.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/services/ADControl.h"
#include "game/services/WatchVideoSite.h"
#include "game/services/WatchVideoType.h"
#include "game/shop/PanelVip.h"
#include "game/ui/GamePanel.h"
#include "game/ui/SpriteNumber.h"
#include "game/ui/UiPanelEvents.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

TEST(EndlessSettleRuleTest, TheCountUpStepIsAShareOfTheDistanceAtLeastOne) {
    // The step is distance divided by the second argument: 530 / 10 = 53. A quotient below one is
    // raised to one (5 / 10 = 0.5, and 0 / 10 = 0), so the count always advances, and a divisor of
    // zero yields the whole distance in a single step.
    EXPECT_FLOAT_EQ(PanelEndLessSettle::CountStep(530.f, 10.f), 53.f);
    EXPECT_FLOAT_EQ(PanelEndLessSettle::CountStep(5.f, 10.f), 1.f);
    EXPECT_FLOAT_EQ(PanelEndLessSettle::CountStep(100.f, 0.f), 100.f);
    EXPECT_FLOAT_EQ(PanelEndLessSettle::CountStep(0.f, 10.f), 1.f);
}

// The test level in play in endless mode, the run driven `run` units, a results panel built in code.
class EndlessSettleTest : public LevelFixture {
protected:
    // The panel object is switched off before its component is added, so its fields are filled in
    // before OpenPanel first shows it. The static self is assigned by hand because the tests reach
    // the panel through static calls.
    void SetUp() override {
        StartPlayWithoutTargets();
        data->curGameMode = GameMode::无尽模式;
        mgr = w.Create("EndLessModeMgr")->AddComponent<EndLessModeMgr>();
        GameObject* p = w.Create("SettlePanel", &UiMgr::self->uiCanvas->transform());
        p->SetActive(false);
        panel = p->AddComponent<PanelEndLessSettle>();
        PanelEndLessSettle::self = panel;
        // This is the divisor handed to CountStep, so a run of ten units or more counts up in ten
        // steps.
        panel->distanceAniTM = 10.f;
        panel->distanceAniDelay = 0.05f;
        panel->btnNext = w.Create("Next", &p->transform());
        panel->btnBack = w.Create("Back", &p->transform());
        panel->endLessDistance = w.Create("Distance", &p->transform())->AddComponent<SpriteNumber>();
    }
    // Today's end-of-run videos used up: leaving goes straight back.
    static void UseUpVideos() {
        // With true the call gives the day's limit, with false the views so far; saving the limit
        // as the count leaves no view over. Without an ADControl there is nothing to use up.
        if (ADControl* ad = ADControl::instance)
            ad->SetWatchVideoSaveTimes(WatchVideoType::无尽结算,
                                       ad->GetWatchVideoShowTime(WatchVideoType::无尽结算, true));
    }
    // Moves the start of the run instead of the tank: the distance is the tank's z minus this
    // origin. A negative run puts the start ahead of the tank.
    void Drive(float run) { mgr->playerOrigionPosZ = tank()->transform().position().z - run; }
    // The distance shown at each count-up step until it ends.
    std::vector<int> CountUp() {
        std::vector<int> shown;
        // The cap of 600 steps keeps a count-up that never finishes from hanging the test; callers
        // that need the end check canClick afterwards.
        for (int i = 0; i < 600 && !panel->canClick; ++i) {
            w.Step();
            const int d = static_cast<int>(panel->distance);
            // Steps between two counts show the same number, so a value is kept only when it
            // changes. Zero is skipped, which makes an empty result mean that nothing was counted.
            if (d > 0 && (shown.empty() || shown.back() != d)) shown.push_back(d);
        }
        return shown;
    }

    EndLessModeMgr* mgr = nullptr;
    PanelEndLessSettle* panel = nullptr;
    AnalyticsRecorder records;
};

// The results pause the game, send a won level record with the run's coins, and count the distance up in
// tenths that end exactly on it.
TEST_F(EndlessSettleTest, TheResultsCountTheDistanceUpAndSendTheRecord) {
    // The first entry is the run's coins, which must come back as coinGet in the record below.
    data->endLessRewardItemData = {1234, 3, 0, 2};
    data->curReviveNum = 1;
    Drive(530.f);
    PanelEndLessSettle::OpenPanel();
    ASSERT_TRUE(PanelEndLessSettle::bePanelActive());
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    EXPECT_FALSE(panel->canClick);
    ASSERT_EQ(records.deathLogs.size(), 1u);
    EXPECT_EQ(records.deathLogs[0].result, 1);
    EXPECT_EQ(records.deathLogs[0].coinGet, 1234);
    EXPECT_EQ(records.deathLogs[0].reviveCnt, 1);
    const std::vector<int> shown = CountUp();
    ASSERT_TRUE(panel->canClick);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 53);
    EXPECT_EQ(shown.back(), 530);
    // 530 in steps of 53 takes ten values, 53, 106 and so on up to 530, with no overshoot.
    EXPECT_EQ(shown.size(), 10u);
    w.Step();
    EXPECT_EQ(panel->endLessDistance->nums, 530);

    // Closed first so that the next call is a fresh opening. It must also clear canClick, or
    // CountUp would return at once with nothing.
    panel->gameObject().SetActive(false);
    Drive(5.f);
    PanelEndLessSettle::OpenPanel();
    // 5 / 10 is under one, so the step is one and each unit is shown.
    EXPECT_EQ(CountUp(), (std::vector<int>{1, 2, 3, 4, 5}));

    panel->gameObject().SetActive(false);
    // The start now lies 20 units ahead of the tank; the negative distance is held at zero and the
    // count-up ends without showing a number.
    Drive(-20.f);
    PanelEndLessSettle::OpenPanel();
    EXPECT_TRUE(CountUp().empty());
    EXPECT_EQ(panel->distance, 0.f);
}

// Leaving ends the run: normal mode, the empty scene, then the garage or the endless goal panel.
TEST_F(EndlessSettleTest, LeavingReturnsToTheGarageOrTheEndlessGoal) {
    struct Case {
        bool again;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        if (c.again) {
            // Back in a run for the second case.
            data->curGameMode = GameMode::无尽模式;
            // The first case left the level for another scene, so the level is loaded again and
            // mgr is pointed at a new manager before Drive uses it. The panel hangs under the UI
            // canvas and is reused.
            ASSERT_TRUE(w.LoadScene("TestLevel"));
            mgr = w.Create("EndLessModeMgr")->AddComponent<EndLessModeMgr>();
            panel->gameObject().SetActive(false);
        }
        // The hub and its endless entry closed, so that an opening shows them anew.
        if (PanelSelectChapter::self) PanelSelectChapter::self->gameObject().SetActive(false);
        if (PanelLevelGoalEndLess::self) PanelLevelGoalEndLess::self->gameObject().SetActive(false);
        // With no views left, no video comes between the click and the scene change.
        UseUpVideos();
        Drive(40.f);
        PanelEndLessSettle::OpenPanel();
        ASSERT_TRUE(w.RunUntil([&] { return panel->canClick; }, 300));
        // Taken just before the click, so the check below counts the page record of this leaving
        // alone.
        const size_t pages = records.pageLogs.size();
        c.again ? panel->BtnNext() : panel->BtnBack();
        EXPECT_EQ(records.pageLogs.size(), pages + 1);
        // Leaving runs over many steps; the panel closing is the sign that it has finished, and
        // the state is checked after that.
        ASSERT_TRUE(w.RunUntil([&] { return !PanelEndLessSettle::bePanelActive(); }, 600)) << w.log().Dump();
        EXPECT_EQ(data->curGameMode, GameMode::普通模式);
        EXPECT_TRUE(data->isGameOver);
        EXPECT_FALSE(TimeScale::GetCurIsPause());
        EXPECT_EQ(panel->leftAgain, c.again);
        if (c.again) {
            EXPECT_TRUE(PanelSelectChapter::bePanelActive());
            EXPECT_TRUE(PanelLevelGoalEndLess::bePanelActive()) << "the hub opens with the endless entry";
            EXPECT_FALSE(PanelSelectChapter::bePushGift);
        } else {
            EXPECT_FALSE(PanelSelectChapter::bePanelActive());
            EXPECT_FALSE(PanelLevelGoalEndLess::bePanelActive());
            EXPECT_TRUE(PanelSelectTank::bePanelActive());
        }
    }
}

// Once the count-up is done the results show the role suggested for the run's entry count; a role already at
// its top level gives way to the one in use.
TEST_F(EndlessSettleTest, TheResultsSuggestARoleOnceTheCountUpIsDone) {
    SortCompent* sort = w.Create("Sort", &panel->transform())->AddComponent<SortCompent>();
    SettleBtnContrl* btns = w.Create("Buttons", &panel->transform())->AddComponent<SettleBtnContrl>();
    panel->sortCompent = sort;
    panel->settleBtnContrl = btns;
    panel->roleShowTF = w.Create("RoleShow", &panel->transform());
    ASSERT_NE(RoleCostData::self, nullptr);
    UseUpVideos();
    // The same entry count is passed to getSettlePushRole below, so the test and the panel arrive
    // at the same role.
    data->EnterEndLessModelNum = 1;
    const Role push = data->getSettlePushRole(1);
    Data::SavePlayer* rec = data->GetSavePlayer(push.roleType, push.roleI);
    ASSERT_NE(rec, nullptr);
    // A level below the top keeps the role eligible for suggestion.
    rec->level = 1;
    Drive(60.f);
    PanelEndLessSettle::OpenPanel();
    EXPECT_FALSE(sort->gameObject().activeSelf());
    EXPECT_FALSE(btns->gameObject().activeSelf());
    w.RunFor(1.5f);
    EXPECT_FALSE(sort->gameObject().activeSelf()) << "the role comes after the buttons";
    // The same click is made before and after canClick is set, to show that the flag is what
    // refuses it.
    panel->BtnVip();
    EXPECT_FALSE(PanelVip::bePanelActive()) << "no clicks before the presentation ends";
    ASSERT_TRUE(w.RunUntil([&] { return panel->canClick; }, 300));
    panel->BtnVip();
    ASSERT_TRUE(PanelVip::bePanelActive());
    PanelVip::self->gameObject().SetActive(false);
    EXPECT_TRUE(sort->gameObject().activeSelf());
    EXPECT_TRUE(btns->gameObject().activeSelf());
    EXPECT_TRUE(panel->roleShowTF->activeSelf());
    ASSERT_EQ(btns->showSettleBtnCalls.size(), 1u);
    EXPECT_EQ(btns->showSettleBtnCalls[0].roleType, push.roleType);
    EXPECT_EQ(btns->showSettleBtnCalls[0].roleI, push.roleI);
    // The rank block counts up to the suggested role's strength.
    const Data::SavePlayer* pushed = data->GetSavePlayer(push.roleType, push.roleI);
    ASSERT_NE(pushed, nullptr);
    const int maxLevel = RoleCostData::self->MaxLevel;
    // A role at level 0 is rated at its top level instead; the suggested one was set to level 1
    // above, so its own level applies.
    EXPECT_EQ(sort->nextfightnum, RoleCostData::self->getRoleFight(push.roleType, push.roleI,
                                                                   pushed->level > 0 ? pushed->level : maxLevel));

    panel->gameObject().SetActive(false);
    // At the top level the role has nothing left to suggest, so the second opening must fall back.
    rec->level = RoleCostData::self->MaxLevel;
    PanelEndLessSettle::OpenPanel();
    ASSERT_TRUE(w.RunUntil([&] { return panel->canClick; }, 300));
    ASSERT_EQ(btns->showSettleBtnCalls.size(), 2u);
    // The fallback keeps the suggested role's type and changes the index alone: the plane in use
    // for a plane, otherwise the tank in use.
    const int inUse = push.roleType == RoleType::T_Plane ? data->curFollowCI : data->curPlayerI;
    EXPECT_EQ(btns->showSettleBtnCalls[1].roleI, inUse);
    EXPECT_EQ(btns->showSettleBtnCalls[1].roleType, push.roleType);
}

// On a device with a video ready, leaving plays it first: a completed video grants its rewards and counts the
// view before its reward panel shows, and the scene change waits for that panel to close.
class EndlessSettleVideoTest : public EndlessSettleTest {
protected:
    // The platform and the simulated device are set up before the base SetUp starts the level, so
    // the game finds them when it comes up. Fill and play success of 1.0 make each request and
    // playback succeed, which takes chance out of the test. The static panel records are cleared
    // so that openings[0] belongs to this test.
    void SetUp() override {
        UiPanelEvents::Reset();
        Application::SetPlatform(RuntimePlatform::Android);
        RegisterSimulatedDevice();
        if (auto peer = AdApiPeer::Current()) {
            peer->settings().fill = 1.0;
            peer->settings().playSuccess = 1.0;
            peer->settings().playDelay = 0.2f;
        }
        EndlessSettleTest::SetUp();
        PanelVideoGet::openings.clear();
    }
    void TearDown() override { UiPanelEvents::Reset(); }
};

TEST_F(EndlessSettleVideoTest, ACompletedVideoGrantsItsRewardsBeforeGoingBack) {
    // The ad needs time to load, so the wait is for HasAd itself; ADControl may not exist yet and
    // is tested first.
    ASSERT_TRUE(w.RunUntilReal(
        [] { return ADControl::instance && ADControl::instance->HasAd(WatchVideoSite::结算强弹广告); }, 20.0))
        << w.log().Dump();
    ADControl* ad = ADControl::instance;
    const int views0 = ad->GetWatchVideoShowTime(WatchVideoType::无尽结算, false);
    const int coins0 = data->saveCoin;
    Drive(40.f);
    PanelEndLessSettle::OpenPanel();
    ASSERT_TRUE(w.RunUntil([&] { return panel->canClick; }, 300));
    ASSERT_TRUE(ad->HasAd(WatchVideoSite::结算强弹广告));
    // Together with the ad being ready, this ensures that BtnBack takes the video path instead of
    // going straight back.
    ASSERT_FALSE(ad->CheckWatchVideoShowTimeOver(WatchVideoType::无尽结算)) << "views left today";
    panel->BtnBack();
    ASSERT_TRUE(w.RunUntilReal([] { return !PanelVideoGet::openings.empty(); }, 20.0)) << w.log().Dump();
    // Reward and view count are checked while the reward panel's callback is still pending, which
    // proves that neither depends on it.
    EXPECT_EQ(data->saveCoin, coins0 + 1000);
    EXPECT_EQ(ad->GetWatchVideoShowTime(WatchVideoType::无尽结算, false), views0 + 1) << "counted at once";
    EXPECT_EQ(ad->GetWatchVideoSaveTimes(WatchVideoType::无尽结算), views0 + 1);
    w.RunFor(1.f);
    EXPECT_TRUE(PanelEndLessSettle::bePanelActive()) << "the way back waits for the reward panel";
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
    ASSERT_TRUE(PanelVideoGet::openings[0].callBack);
    // Calling the stored callback stands for the player closing the reward panel, and it is what
    // lets the scene change go on.
    PanelVideoGet::openings[0].callBack();
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectTank::bePanelActive(); }, 600)) << w.log().Dump();
}

} // namespace
