#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelTeach.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "tests/game/level/ChapterPlayFixture.h"

#include <algorithm>

namespace {

class ChapterPlayTest : public ChapterPlayFixture {
protected:
    int WinRoutes() const {
        return PanelGameSuccess::openCalls + PanelGiftRole1CJ::openCalls + PanelVip_ZhiZun::openCalls;
    }
};

class ChapterWinTest : public ChapterPlayTest, public ::testing::WithParamInterface<int> {};

// Each shipped chapter scene is won by driving right and holding attack with the starting tank and plane.
TEST_P(ChapterWinTest, TheScriptedPlayerWinsFromTheGoalPanel) {
    const int chapter = GetParam();
    {
        Boot();
        const int routes = WinRoutes();
        ScriptedPlayer player;
        ASSERT_TRUE(Play(chapter, player)) << w.log().Dump();
        ASSERT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won);
        ASSERT_FALSE(player.answered().empty());
        EXPECT_EQ(player.answered().front(), "Panellevelgoal") << "entered through the goal panel's start";
        EXPECT_EQ(std::count(player.answered().begin(), player.answered().end(), "PanelGameRelive"), 0)
            << "won without dying";
        EXPECT_TRUE(data->isGameWin);
        EXPECT_FALSE(ChapterMgr::self->GameStart) << "play stops with the win";
        EXPECT_EQ(WinRoutes(), routes + 1) << "the win leads to the level-clear route once";
        ASSERT_NE(Player::self, nullptr);
        EXPECT_GT(Player::self->pickedCoinValue, 0) << "coins the defeated enemies dropped were driven over";
        EXPECT_EQ(data->_savePlayers[0].Hp, Player::self->curHp) << "the tank's HP is kept for the next level";
        EXPECT_GT(ChapterMgr::self->CurResucedEnemyNum, 0);
        const ChapterMgr::ChapterContrl* row = ChapterMgr::self->GetChapter(chapter);
        ASSERT_NE(row, nullptr);
        if (row->chapterType == ChapterTargetType::Resuce_Animal) {
            EXPECT_GE(ChapterMgr::self->CurResucedEnemyNum, row->resuceAnimalNum);
        }
        // Beaten within the settlement's longest time limit.
        ASSERT_GE(row->levelStarsCondition.size(), 3u);
        EXPECT_LT(played, static_cast<float>(row->levelStarsCondition[2].conditionNum));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedChapters, ChapterWinTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param + 1); });

TEST_F(ChapterPlayTest, StandingStillLosesTheFirstChapterAndSeesTheFailPanel) {
    Boot();
    ScriptedPlayer player({.standStill = true});
    // The companion plane clears the opening wave by itself; held back once it has flown in, as during a boss's
    // entrance, it leaves the idle tank to the enemies.
    auto holdPlane = [] {
        if (FollowC* plane = FollowC::self; plane && plane->isenteralready) plane->setisstandby(true);
    };
    ASSERT_TRUE(Play(0, player, 300.f, holdPlane)) << w.log().Dump();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Lost);
    const std::vector<std::string> want = {"Panellevelgoal", "PanelGameRelive", "PanelFail"};
    EXPECT_EQ(player.answered(), want) << "declines the revive, then leaves from the fail panel";
    EXPECT_FALSE(data->isGameWin);
    EXPECT_EQ(player.skillTaps(), 0);
}

// A timed tutorial step (the first chapter's fourth defeat opens one) pauses the game for its seconds only.
TEST_F(ChapterPlayTest, ATimedTutorialStepClosesByItself) {
    Boot();
    ASSERT_TRUE(PanelTeach::OpenPanel(TeachEnum::Teach_SaveAnimal1, nullptr, 0));
    EXPECT_TRUE(PanelTeach::bePanelActive());
    EXPECT_GT(TimeScale::pauseNum, 0);
    w.RunFor(3.5f);
    EXPECT_TRUE(PanelTeach::bePanelActive()) << "four seconds";
    w.RunFor(1.f);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0) << "its pause is given back";
}

} // namespace
