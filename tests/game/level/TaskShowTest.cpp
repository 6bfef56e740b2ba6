/*
 * Checks what a player is told about a level's goal, from the start banner through the top counter
 * and wave tip to the win and what opens after it. Tests boot the game, rewrite a chapter with
 * UseTestLevel and then enter it, since the level takes its goal from that entry. From there they
 * write the chapter manager's fields or call the widgets directly, let the world step so the
 * widgets refresh, and read the result back from the widgets and the panels' open counters.
 */
#include "game/level/TaskShow.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/TaskStart.h"
#include "game/level/TaskTip.h"
#include "game/level/TopTaskShow.h"
#include "game/level/WinPoint.h"
#include "game/modes/PanelEndLessGetTreasure.h"
#include "game/player/Player.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/ui/GamePanel.h"
#include "game/ui/GameWinAni.h"
#include "game/ui/SpriteNumber.h"
#include "tests/game/level/ChapterFixture.h"
#include "tests/support/AudioHeard.h"

using namespace eng;

class TaskShowTest : public ChapterFixture {
protected:
    // Looked up through GamePanel::self at each call rather than kept, so a test that enters
    // several levels gets the current panel's widget. GamePanel::self must be set by then.
    TaskShow* task() const { return GamePanel::self->taskShow.get(); }
    TopTaskShow* top() const { return GamePanel::self->taskTopShow->GetComponent<TopTaskShow>(); }
    // Collects only the texts switched on themselves, in list order, so comparing with the
    // expected lines also catches a leftover line or a wrong order. A hidden parent does not
    // matter, as activeSelf ignores it.
    static std::vector<std::string> Lines(const TaskStart& s) {
        std::vector<std::string> out;
        for (auto& t : s.taskWordTX)
            if (t->gameObject().activeSelf()) out.push_back(t->text);
        return out;
    }
};

TEST_F(TaskShowTest, TheStartBannerShowsTheGoalItsNumberAndLinesThenHidesItself) {
    Boot();
    // The fraction is there to show that the banner cuts it off: 90.7 reads as 90, where rounding
    // would give 91.
    UseTestLevel(4, ChapterTargetType::Limit_Time).limitTime = 90.7f;
    Enter(4);
    TaskStart* banner = task()->taskStart.get();
    EXPECT_FALSE(banner->gameObject().activeSelf());
    StartPlay();
    ASSERT_TRUE(banner->gameObject().activeSelf());
    EXPECT_TRUE(banner->task_LimitTime->activeSelf());
    EXPECT_FALSE(banner->task_ReachEnd->activeSelf());
    EXPECT_EQ(banner->limitTimeNum->nums, 90);
    EXPECT_EQ(Lines(*banner), (std::vector<std::string>{"在限定时间内坚持生存", "时间结束即可过关"}));
    // The top counter shows 0 from the moment less than a second is left.
    mgr()->CurLimitTm = 0.4f;
    w.Step();
    EXPECT_EQ(top()->limitTimeNum->nums, 0);
    // Time enough again, so that the level does not end (and pause on its clear screen) while the banner hides.
    mgr()->CurLimitTm = 60.f;
    ASSERT_TRUE(w.RunUntil([&] { return !banner->gameObject().activeSelf(); }, 400));

    // A boss chapter's lines are the pair of its boss.
    ChapterMgr::ChapterContrl boss = mgr()->chaptersCtrl[4];
    // The boss goal is set on a copy, so the manager's own entry for this chapter stays a time
    // limit; the banner is handed the copy directly.
    boss.chapterType = ChapterTargetType::Resuce_Boss;
    boss.bossEnum = ChapterBossEnum::Boss_Pig;
    banner->ShowTaskStart(boss);
    EXPECT_TRUE(banner->task_ResuceBoss->activeSelf());
    EXPECT_EQ(banner->resuceBossImg->sprite.path(), "UI/Names/Boss1");
    EXPECT_EQ(Lines(*banner), (std::vector<std::string>{"击败野猪首领", "躲开它的冲撞"}));
}

TEST_F(TaskShowTest, TheWaveCounterCountsTheWavesLeftAndTheTipMarksTheLastWave) {
    Boot();
    UseTestLevel(2, ChapterTargetType::Resuce_Animal_Mode).resuceAnimalModeNums = 5;
    Enter(2);
    w.Step();
    SpriteNumber* waves = top()->waveNums.get();
    EXPECT_EQ(waves->nums, 5);
    // The counter includes the wave in progress: of 5 waves, wave 2 shows 5 - 2 + 1 = 4 and wave 5
    // shows 1. Wave 6 would give 0 but stays at 1.
    for (auto [wave, shown] : {std::pair{1, 5}, {2, 4}, {5, 1}, {6, 1}}) {
        mgr()->CurResucedEnemyWaveNum = wave;
        w.Step();
        EXPECT_EQ(waves->nums, shown) << wave;
    }
    TaskTip* tip = task()->taskTip.get();
    // Wave 3 of 5 shows the number with the "near" picture; once the wave equals the total, 5 of
    // 5, the number goes and the picture alone marks the last wave.
    GamePanel::self->showAnimalWavesNear(3, 5);
    EXPECT_TRUE(tip->gameObject().activeSelf());
    EXPECT_TRUE(tip->waveNums->gameObject().activeSelf());
    EXPECT_EQ(tip->waveNums->nums, 3);
    EXPECT_EQ(tip->waveImg->sprite.path(), "UI/Tips/WaveNear");
    GamePanel::self->showAnimalWavesNear(5, 5);
    EXPECT_FALSE(tip->waveNums->gameObject().activeSelf());
    EXPECT_EQ(tip->waveImg->sprite.path(), "UI/Tips/WaveLast");
    ASSERT_TRUE(w.RunUntil([&] { return !tip->gameObject().activeSelf(); }, 400));
    // Only the flag is set, with no win sequence run, so the counter has to notice the win by
    // itself on the next step.
    data->isGameWin = true;
    w.Step();
    EXPECT_FALSE(top()->resuceAnimalWaveTF->gameObject().activeSelf());
}

TEST_F(TaskShowTest, OnlyTheTankCrossingTheFinishLineWinsAndOnlyOnce) {
    Boot();
    UseTestLevel(1, ChapterTargetType::Reach_End);
    Enter(1);
    StartPlay();
    GameObject* line = w.Create("WinPoint");
    auto* win = line->AddComponent<WinPoint>();
    GameObject* plane = w.Create("Companion");
    // The companion shares the player's layer, so a finish line that went by layer alone would
    // wrongly count it as the tank.
    plane->SetLayer(data->playerLayer);
    auto* planeBox = plane->AddComponent<BoxCollider>();
    // The trigger is called by hand, so the result does not depend on moving bodies or on physics
    // steps.
    win->OnTriggerEnter(*planeBox);
    EXPECT_FALSE(data->isGameWin);
    auto* tankBox = Player::self->gameObject().GetComponent<Collider>();
    ASSERT_NE(tankBox, nullptr);
    win->OnTriggerEnter(*tankBox);
    EXPECT_TRUE(data->isGameWin);
    EXPECT_TRUE(GamePanel::self->beGameWinAni);
    EXPECT_TRUE(win->isCollider);
    // The win animation played, with the level's win sound.
    EXPECT_TRUE(task()->winAni->gameObject().activeSelf());
    // Stops the test here if the list is empty, before the next line takes its first element.
    ASSERT_FALSE(SoundEffectMgr::self->E_Pass_Level.empty());
    EXPECT_EQ(TimesHeard({SoundEffectMgr::self->E_Pass_Level[0]}), 1);
}

TEST_F(TaskShowTest, AWinLeadsToTheChaptersOfferTheClearScreenOrTheEndlessChest) {
    Boot();
    // The last four fields are how many times each panel opens in the case, not running totals.
    // success is counted after a pack has been closed but while a VIP offer is still up, hence 1
    // for the pack case and 0 for the VIP case.
    struct Case {
        int chapter;
        bool fiveTanks;
        GameMode mode;
        int pack, vip, success, chest;
    };
    // The pack and the supreme VIP offer show and hold the win until they are closed; a declined offer goes on
    // to the clear screen.
    for (const Case c : {Case{0, false, GameMode::普通模式, 1, 0, 1, 0}, Case{0, true, GameMode::普通模式, 0, 0, 1, 0},
                         Case{2, false, GameMode::普通模式, 0, 1, 0, 0}, Case{3, false, GameMode::普通模式, 0, 0, 1, 0},
                         Case{3, false, GameMode::无尽模式, 0, 0, 0, 1}}) {
        SCOPED_TRACE(c.chapter);
        UseTestLevel(c.chapter, ChapterTargetType::Reach_End);
        for (int i = 0; i < 5; ++i)
            data->_savePlayers[static_cast<size_t>(i)].level = (c.fiveTanks || i == 0) ? 1 : 0;
        // The saved tank levels are in place before the level is entered. In chapter 0 they decide
        // the offer: with one tank owned the pack opens, with all five it does not.
        Enter(c.chapter);
        data->curGameMode = c.mode;
        // The open counters carry on from case to case, so each case compares with the values
        // taken just before its win.
        const int pack = PanelGiftRole1CJ::openCalls, vip = PanelVip_ZhiZun::openCalls,
                  success = PanelGameSuccess::openCalls, chest = PanelEndLessGetTreasure::openCalls;
        const int ends = task()->winAniEnds;
        task()->showGameWinAni();
        ASSERT_TRUE(w.RunUntil([&] { return task()->winAniEnds > ends; }, 400));
        EXPECT_EQ(PanelGiftRole1CJ::openCalls - pack, c.pack);
        if (c.pack) {
            // The pack holds the win until it is closed.
            ASSERT_TRUE(PanelGiftRole1CJ::bePanelActive());
            EXPECT_EQ(PanelGameSuccess::openCalls, success);
            PanelGiftRole1CJ::self->BtnBack();
        }
        EXPECT_EQ(PanelVip_ZhiZun::openCalls - vip, c.vip);
        EXPECT_EQ(PanelGameSuccess::openCalls - success, c.success);
        EXPECT_EQ(PanelEndLessGetTreasure::openCalls - chest, c.chest);
        if (c.vip) {
            ASSERT_TRUE(PanelVip_ZhiZun::bePanelActive());
            EXPECT_TRUE(TimeScale::GetCurIsPause());
            PanelVip_ZhiZun::self->BtnBack();
            EXPECT_EQ(PanelGameSuccess::openCalls - success, 1) << "declined, the win goes on to the clear screen";
        }
        // Also matters after the loop, whose last case is endless: in that mode a win opens the
        // chest, so the final check for no clear screen would pass without proving anything.
        data->curGameMode = GameMode::普通模式;
        // The clear screen holds the game's pause; it is put away before the next level.
        if (PanelGameSuccess::self) PanelGameSuccess::self->gameObject().SetActive(false);
    }
    // The player left while the animation played: nothing follows.
    const int success = PanelGameSuccess::openCalls;
    task()->showGameWinAni();
    GamePanel::self->gameObject().SetActive(false);
    w.RunFor(3.f);
    EXPECT_EQ(PanelGameSuccess::openCalls, success);
}
