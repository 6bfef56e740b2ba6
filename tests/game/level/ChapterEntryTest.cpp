/*
 * Runs a booted game through chapter entry, the survival clock and the kill count, by setting
 * shared game state directly and then stepping the world to see how the chapter manager answers.
 * Boot comes first in each test because it fills the data pointer that the rest writes through.
 * UseTestLevel must point a row at the test scene before that row is loaded. Enter then runs until
 * the HUD is open, and StartPlay carries on through the drive-in until GameStart is set, which is
 * when the clock begins to count.
 */
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/TimeScale.h"
#include "game/enemies/Enemy.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/WeatherMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/UiMgr.h"
#include "tests/game/level/ChapterFixture.h"

using namespace eng;

class ChapterEntryTest : public ChapterFixture {};

TEST_F(ChapterEntryTest, TheTableRowsSceneLoadsBehindTheLoadingPanelAndTheRunStartsClean) {
    Boot();
    // UseTestLevel returns a reference into the manager's own table, so this sets the limit that
    // the entry will read.
    UseTestLevel(3, ChapterTargetType::Limit_Time).limitTime = 42.f;
    data->curFollowCI = 1;
    // What a level left behind.
    GameObject* stale = w.Create("Stale");
    auto* old = stale->AddComponent<Enemy>();
    data->curGroundEnemyBionts.assign(1, old);
    // Each value set here differs from the one expected after entry, so a reset that is left out
    // shows up as a failed check below.
    data->isGameWin = data->isGameOver = data->isAttackMode = true;
    data->curAttakEnemyNum = 3.f;
    data->curAttackBossNum = 1.f;
    UiMgr::self->IsPlayerInSkill = true;
    mgr()->CurResucedEnemyNum = 7;
    mgr()->CurResucedEnemyWaveNum = 2;
    mgr()->CurEnemyComboNum = 4;
    mgr()->GameStart = true;
    const int weather = WeatherMgr::self->initCalls;

    data->selectChapterI = 3;
    // Called directly instead of through Enter, which would run on until the HUD is open and hide
    // the loading state checked after one step.
    mgr()->loadGameLevel(3);
    w.Step();
    PanelLoading* loading = UiMgr::self->panelLoading.get();
    EXPECT_TRUE(loading->gameObject().activeSelf());
    EXPECT_EQ(WeatherMgr::self->initCalls, weather + 1);
    EXPECT_TRUE(mgr()->IsEntering());
    ASSERT_TRUE(w.RunUntil([] { return GamePanel::bePanelActive(); }, 900)) << w.log().Dump();

    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestLevel");
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_FALSE(mgr()->IsEntering());
    EXPECT_FALSE(data->isGameWin || data->isGameOver || data->isAttackMode);
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_EQ(data->curAttackBossNum, 0.f);
    EXPECT_FALSE(UiMgr::self->IsPlayerInSkill);
    EXPECT_EQ(mgr()->CurResucedEnemyNum, 0);
    EXPECT_EQ(mgr()->CurResucedEnemyWaveNum, 0);
    EXPECT_EQ(mgr()->CurEnemyComboNum, 0);
    EXPECT_FALSE(mgr()->GameStart);
    EXPECT_EQ(mgr()->CurLimitTm, 42.f);
    // The old level's enemy is gone from the list; the targets that woke with the new scene stay on it.
    std::vector<std::string> live;
    // An empty reference is listed as "(gone)", so an entry that was emptied but not removed also
    // fails the comparison.
    for (auto& b : data->curGroundEnemyBionts)
        live.push_back(b ? b->gameObject().name() : "(gone)");
    EXPECT_EQ(live, (std::vector<std::string>{"Target0", "Target1", "Target2"}));

    const Vector3 start = GameObject::Find("StartPoint")->transform().position();
    ASSERT_NE(Player::self, nullptr);
    ASSERT_NE(FollowC::self, nullptr);
    EXPECT_EQ(Player::self->transform().position(), start);
    EXPECT_FALSE(Player::self->IsShiYong);
    // The plane waits over the tank at its flying height and distance while its body glides in.
    const FollowC* plane = FollowC::self;
    EXPECT_EQ(plane->transform().position(), start + Vector3(0.f, static_cast<float>(plane->standhighval),
                                                             static_cast<float>(plane->distanceWithHero)));
    EXPECT_EQ(FollowC::self->id, 1);
    // One tank: the scene's own load did not place another.
    EXPECT_EQ(GameObject::Find("Tank0(Clone)"), &Player::self->gameObject());
    EXPECT_EQ(w.log().Count(LogLevel::Error, "ChapterMgr"), 0) << w.log().Dump();
}

TEST_F(ChapterEntryTest, ARowOutsideTheTableOrWithoutItsSceneIsRefusedAndNothingLoads) {
    Boot();
    const std::string before = SceneManager::GetActiveScene().name;
    // Rows count from zero, so the table's size is the first index past its end: 25 rows give the
    // 25 in the message.
    mgr()->loadGameLevel(static_cast<int>(mgr()->chaptersCtrl.size()));
    EXPECT_TRUE(w.log().Contains("no chapter 25 in chaptersCtrl"));
    mgr()->chaptersCtrl[0].chapterName = "NoSuchScene";
    mgr()->loadGameLevel(0);
    EXPECT_TRUE(w.log().Contains("\"NoSuchScene\", which does not exist"));
    EXPECT_FALSE(mgr()->IsEntering());
    // The extra steps give a load that was started in spite of the refusal time to change the
    // active scene.
    w.Step(30);
    EXPECT_EQ(SceneManager::GetActiveScene().name, before);
    EXPECT_FALSE(GamePanel::bePanelActive());
}

TEST_F(ChapterEntryTest, ASurvivalClockStandsInPausesAndCombinationsWaitsForARevivedPlaneAndThenWins) {
    Boot();
    UseTestLevel(3, ChapterTargetType::Limit_Time).limitTime = 3.f;
    Enter(3);
    w.RunFor(0.5f);
    // Nothing counts before play starts.
    EXPECT_EQ(mgr()->CurLimitTm, 3.f);
    StartPlay();
    w.RunFor(1.f);
    EXPECT_NEAR(mgr()->CurLimitTm, 2.f, 0.05f);

    const float held = mgr()->CurLimitTm;
    TimeScale::SetPause(true);
    w.RunFor(0.5f);
    TimeScale::SetPause(false);
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    comb->beCombinaAni = true;
    w.RunFor(0.5f);
    comb->beCombinaAni = false;
    comb->beCombinationIng = true;
    Player::self->curStateType = Player::StateEnum::SkillPre;
    w.RunFor(0.5f);
    // One exact comparison covers all three holds of half a second, so a single frame counted in
    // any of them fails it.
    EXPECT_EQ(mgr()->CurLimitTm, held);
    comb->beCombinationIng = false;
    Player::self->curStateType = Player::StateEnum::Move;

    // Time runs out while the plane is down: the revive panel, frame after frame, and no win.
    FollowC::self->isDead = true;
    const int relive = PanelGameRelive::openCalls;
    // About 2 of the 3 seconds are left, so 2.5 more leave roughly half a second at zero, enough
    // frames for over ten calls.
    w.RunFor(2.5f);
    EXPECT_LE(mgr()->CurLimitTm, 0.f);
    EXPECT_GT(PanelGameRelive::openCalls, relive + 10);
    EXPECT_FALSE(data->isGameWin);
    EXPECT_TRUE(mgr()->GameStart);

    // Revived by hand: the offer goes with its pause, as after a paid revive.
    FollowC::self->isDead = false;
    if (PanelGameRelive::self) PanelGameRelive::self->exitPanel();
    const int relived = PanelGameRelive::openCalls;
    // One step is enough, as the clock has already run out and only the fallen plane held back the
    // win.
    w.Step();
    EXPECT_TRUE(data->isGameWin);
    EXPECT_FALSE(mgr()->GameStart);
    EXPECT_TRUE(GamePanel::self->beGameWinAni);
    EXPECT_EQ(PanelGameRelive::openCalls, relived);

    // After the win animation: no offer in this chapter, no closing dialogue, so the level-clear screen.
    PanelStoryDialog::requests.clear();
    const int success = PanelGameSuccess::openCalls;
    ASSERT_TRUE(w.RunUntil([&] { return PanelGameSuccess::openCalls > success; }, 300));
    ASSERT_EQ(PanelStoryDialog::requests.size(), 1u);
    EXPECT_EQ(PanelStoryDialog::requests[0].chapterI, 3);
    EXPECT_EQ(PanelStoryDialog::requests[0].path, DialogPath::Path_ChapterEnd);
    // A further second shows that the level-clear screen is not opened again.
    w.RunFor(1.f);
    EXPECT_EQ(PanelGameSuccess::openCalls, success + 1);
}

TEST_F(ChapterEntryTest, KillsCountTowardTheGoalAndTheComboWindowRunsOnTheClock) {
    Boot();
    UseTestLevel(1, ChapterTargetType::Resuce_Animal);
    Enter(1);
    StartPlay();
    // Read from the manager so the wait follows the configured window.
    const float window = mgr()->ComboEnemyConfigues.ComboEnemyIntervalTm;
    mgr()->SetEnemyComboNum();
    mgr()->SetEnemyComboNum();
    EXPECT_EQ(mgr()->CurEnemyComboNum, 2);
    // Just past the window the combo falls from 2 to 0 while the rescue total keeps its 2, and the
    // next kill counts as 1, not 3.
    w.RunFor(window + 0.1f);
    EXPECT_EQ(mgr()->CurEnemyComboNum, 0);
    EXPECT_EQ(mgr()->CurResucedEnemyNum, 2);
    mgr()->SetEnemyComboNum();
    EXPECT_EQ(mgr()->CurEnemyComboNum, 1);
}
