/*
 * Follows a chapter start that is interrupted by a broken vehicle, up to the loading screen or
 * back to the goal panel. BtnStart opens the repair prompt instead of the level; on the chapter
 * panel the prompt's own buttons then carry the start on, first to the plane if that is broken
 * too. The energy count tells the outcomes apart: it drops from 5 to 4 when the level starts and
 * stays at 5 while the start is held up.
 */
#include "game/garage/PanelGameRepair.h"
#include "game/garage/RoleCostData.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/UiMgr.h"
#include "tests/game/level/GoalPanelFixture.h"

using namespace eng;

// The repair of a broken vehicle on the way into a chapter.
class RepairStartTest : public GoalPanelFixture {
protected:
    PanelLevelGoal* OpenGoal(int chapter) {
        data->selectChapterI = chapter;
        data->savePassChapterI = chapter;
        PanelLevelGoal::OpenPanel(chapter);
        w.Step();
        // A level scene that ships, whatever the chapter's own scene.
        ChapterMgr::self->chaptersCtrl.at(static_cast<size_t>(chapter)).chapterName = "TestLevel";
        return PanelLevelGoal::self;
    }
    bool LoadingShown() const {
        // The loading panel may not exist yet, which counts as not shown.
        PanelLoading* l = UiMgr::self->panelLoading.get();
        return l && l->gameObject().activeSelf();
    }
    void BreakBoth() {
        // Only Hp is cleared; MaxHp stays as the value a repair has to restore.
        data->_savePlayers[0].Hp = 0;
        data->_saveFollowC[0].Hp = 0;
    }
};

TEST_F(RepairStartTest, ATankRepairGoesOnToThePlaneAndThePlaneRepairStartsTheLevel) {
    Boot();
    if (TarvicManager::self) TarvicManager::self->bePopTwice = true;
    BreakBoth();
    // Both balances are filled, so the repair goes through whichever currency its price is in.
    data->saveCoin = data->saveDiamond = 100000;
    PanelLevelGoal* goal = OpenGoal(2);
    ASSERT_NE(goal, nullptr);
    goal->BtnStart(true, true);
    ASSERT_TRUE(PanelGameRepair::bePanelActive());
    EXPECT_EQ(PanelGameRepair::self->roleType, RoleType::T_Tank);

    PanelGameRepair::self->BtnRepair();
    EXPECT_EQ(data->_savePlayers[0].Hp, data->_savePlayers[0].MaxHp);
    ASSERT_TRUE(PanelGameRepair::bePanelActive());
    EXPECT_EQ(PanelGameRepair::self->roleType, RoleType::T_Plane);
    EXPECT_EQ(energy->curEnargy, 5);

    PanelGameRepair::self->BtnRepair();
    EXPECT_EQ(data->_saveFollowC[0].Hp, data->_saveFollowC[0].MaxHp);
    EXPECT_FALSE(PanelGameRepair::bePanelActive());
    // One energy is taken for the whole start, after the second repair and not per prompt.
    EXPECT_EQ(energy->curEnargy, 4);
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    EXPECT_TRUE(LoadingShown());
}

TEST_F(RepairStartTest, DecliningTheTankRepairStillStartsWithTheTankCheckOff) {
    Boot();
    data->_savePlayers[0].Hp = 0;
    PanelLevelGoal* goal = OpenGoal(2);
    ASSERT_NE(goal, nullptr);
    goal->BtnStart(true, true);
    ASSERT_TRUE(PanelGameRepair::bePanelActive());
    // The tank is still at 0 Hp here, so a start that checked it again would reopen this prompt
    // rather than load.
    PanelGameRepair::self->BtnBack();
    EXPECT_FALSE(PanelGameRepair::bePanelActive());
    EXPECT_EQ(data->_savePlayers[0].Hp, 0);
    EXPECT_EQ(energy->curEnargy, 4);
    EXPECT_TRUE(LoadingShown());
}

TEST_F(RepairStartTest, APaidRepairOnTheEndlessGoalPanelOnlyClosesThePrompt) {
    Boot();
    data->_savePlayers[0].Hp = 0;
    data->saveCoin = data->saveDiamond = 100000;
    PanelLevelGoalEndLess::OpenPanel();
    w.RunFor(3.f);
    ASSERT_TRUE(PanelLevelGoalEndLess::bePanelActive());
    PanelLevelGoalEndLess::self->BtnStart(true, true);
    ASSERT_TRUE(PanelGameRepair::bePanelActive());
    PanelGameRepair::self->BtnRepair();
    EXPECT_FALSE(PanelGameRepair::bePanelActive());
    EXPECT_EQ(data->_savePlayers[0].Hp, data->_savePlayers[0].MaxHp);
    EXPECT_TRUE(PanelLevelGoalEndLess::bePanelActive());
    // Unlike on the chapter panel, the repair does not carry the start on: no energy is taken and
    // nothing loads.
    EXPECT_EQ(energy->curEnargy, 5);
    EXPECT_FALSE(LoadingShown());
}
