#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "tests/game/level/ChapterPlayFixture.h"

#include <algorithm>

namespace {

class ChapterPlayTest : public ChapterPlayFixture {
protected:
    // Every win leads to the clear screen; a chapter's closing dialogue while it plays, or the offer a chapter's
    // win shows until it is answered, stands before it.
    int WinRoutes() const {
        return PanelGameSuccess::openCalls + (PanelStoryDialog::bePanelActive() ? 1 : 0) +
               (PanelVip_ZhiZun::bePanelActive() ? 1 : 0);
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
        // A pack the win offers holds the win until it is declined.
        if (PanelGiftRole1CJ::bePanelActive()) PanelGiftRole1CJ::self->BtnBack();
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

// The first attempt at the first chapter: the scripted player is taken through its opening story and its
// tutorial by touch, as a person is, and still wins.
TEST_F(ChapterPlayTest, TheFirstChapterIsWonThroughItsOpeningStoryAndTutorial) {
    Boot();
    ScriptedPlayer player;
    ASSERT_TRUE(Play(0, player)) << w.log().Dump();
    ASSERT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won);
    // The tanks pack the first win offers is declined.
    if (PanelGiftRole1CJ::bePanelActive()) PanelGiftRole1CJ::self->BtnBack();
    const auto taps = [&](const char* panel) {
        return std::count(player.answered().begin(), player.answered().end(), std::string(panel));
    };
    EXPECT_GT(taps("PanelStoryDialog"), 0) << "the opening story was tapped through";
    EXPECT_GT(taps("PanelTeach"), 0) << "the attack step's lifted button was pressed";
    const StroyDialog* opening = nullptr;
    for (const StroyDialog& d : StoryDialogMgr::self->storyDialog)
        if (d.chapterI == 1 && d.dialogPath == DialogPath::Path_ChapterStart) opening = &d;
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->beShow);
    for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack})
        EXPECT_NE(TeachMgr::getTeachTimes(step), 0) << static_cast<int>(step);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    // After the win the chapter's closing dialogue may be playing; the opening's is over.
    ASSERT_FALSE(PanelStoryDialog::requests.empty());
    EXPECT_EQ(PanelStoryDialog::requests.back().path, DialogPath::Path_ChapterEnd);
}

TEST_F(ChapterPlayTest, StandingStillLosesTheFirstChapterAndSeesTheFailPanel) {
    Boot();
    // A later attempt: the first chapter's tutorial and the death tutorial are behind the player (their overlay
    // would otherwise stand over the revive panel and lead elsewhere).
    for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Dead_UP})
        TeachMgr::setTeachTimes(step, TeachMgr::kFinished);
    ScriptedPlayer player({.standStill = true});
    // The companion plane clears the opening wave by itself; held back once it has flown in, as during a boss's
    // entrance, it leaves the idle tank to the enemies.
    auto holdPlane = [] {
        if (FollowC* plane = FollowC::self; plane && plane->isenteralready) plane->setisstandby(true);
    };
    ASSERT_TRUE(Play(0, player, 300.f, holdPlane)) << w.log().Dump();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Lost);
    // The opening story is tapped through (a lost attempt does not mark it seen); the rest is the way out.
    std::vector<std::string> answered = player.answered();
    const auto story = std::erase(answered, std::string("PanelStoryDialog"));
    EXPECT_GT(story, 0u);
    const std::vector<std::string> want = {"Panellevelgoal", "PanelGameRelive", "PanelGiftVSTLW_0.1", "PanelFail"};
    EXPECT_EQ(answered, want) << "declines the revive and the pack offer over the fail panel, then leaves from it";
    EXPECT_FALSE(data->isGameWin);
    EXPECT_EQ(player.skillTaps(), 0);
}

// On a fresh store the first death opens its tutorial over the revive panel, which lifts only the upgrade and
// then the free revive: the player who stands still follows it, falls again and then declines the revive.
TEST_F(ChapterPlayTest, StandingStillOnAFreshStoreFollowsTheDeathTutorialAndSeesTheFailPanel) {
    Boot();
    for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack})
        TeachMgr::setTeachTimes(step, TeachMgr::kFinished);
    ASSERT_FALSE(TeachMgr::CheckTeachOver(TeachEnum::Teach_Dead_UP));
    ScriptedPlayer player({.standStill = true});
    auto holdPlane = [] {
        if (FollowC* plane = FollowC::self; plane && plane->isenteralready) plane->setisstandby(true);
    };
    ASSERT_TRUE(Play(0, player, 600.f, holdPlane)) << w.log().Dump();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Lost);
    EXPECT_TRUE(TeachMgr::CheckTeachOver(TeachEnum::Teach_Dead_UP));
    const std::vector<std::string>& a = player.answered();
    EXPECT_NE(std::find(a.begin(), a.end(), "PanelTeach"), a.end()) << "the tutorial's lifted buttons were pressed";
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back(), "PanelFail");
    EXPECT_FALSE(data->isGameWin);
}

// A timed tutorial step (the first chapter's fourth defeat opens one) pauses the game for its seconds only, and
// hands over to its second half, which closes by itself too.
TEST_F(ChapterPlayTest, ATimedTutorialStepClosesByItself) {
    Boot();
    ASSERT_TRUE(PanelTeach::OpenPanel(TeachEnum::Teach_SaveAnimal1, nullptr, 0));
    EXPECT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 1);
    w.RunFor(3.5f);
    EXPECT_EQ(PanelTeach::self->teachEnum, TeachEnum::Teach_SaveAnimal1) << "four seconds";
    w.RunFor(1.f);
    ASSERT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(PanelTeach::self->teachEnum, TeachEnum::Teach_SaveAnimal2);
    EXPECT_EQ(TimeScale::pauseNum, 1) << "one pause across the chain";
    w.RunFor(4.f);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0) << "its pause is given back";
}

} // namespace
