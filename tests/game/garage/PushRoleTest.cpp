/*
 * Opens the chapter goal panel and checks which tank or plane its role widget proposes and which
 * single button it offers. SetUp selects chapter index 0, makes tank 1 the current choice and
 * turns the server's push on; a test then writes the tank levels, calls Show and reads the widget
 * that comes back. The levels go in before the panel opens, because the proposal is worked out
 * from them. The push flag sits in a manager singleton, so it can be switched per case and is
 * cleared at the end.
 */
#include "game/garage/PushRoleShow.h"
#include "game/garage/RoleCostData.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/pushBtnContrl.h"
#include "game/level/GoalPush.h"
#include "game/level/PanelLevelGoal.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PaymentData.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/SpriteNumber.h"
#include "tests/game/garage/SettleFixture.h"

#include <vector>

using namespace eng;

namespace {

// The role push of the shipped chapter goal panel, for a tank chapter.
class PushRoleTest : public SettleFixture {
protected:
    void SetUp() override {
        Boot();
        data->selectChapterI = 0;
        data->curPlayerI = 1;
        PushFromServer(true);
    }
    ~PushRoleTest() override {
        // The flag is cleared so that a push switched on here does not carry over, and the null
        // check covers a teardown with no manager left.
        if (TarvicManager::self) TarvicManager::self->bePopRole = false;
    }
    void PushFromServer(bool on) { TarvicManager::self->bePopRole = on; }
    // Tank levels by index; 0 is not owned.
    void Tanks(const std::vector<int>& levels) {
        // levels needs at least Data::MaxPlayer entries, since operator[] does not check its
        // index.
        for (int i = 0; i < Data::MaxPlayer; ++i)
            Own(RoleType::T_Tank, i, levels[static_cast<size_t>(i)]);
    }
    PushRoleShow* Show() {
        PanelLevelGoal::OpenPanel(data->selectChapterI);
        w.Step();
        EXPECT_TRUE(PanelLevelGoal::bePanelActive()) << w.log().Dump();
        return PanelLevelGoal::self->goalPush->pushRoleShow.get();
    }
    pushBtnContrl* buttons(PushRoleShow* s) const { return s->pushBtnContrl_.get(); }
    // Which one of the three buttons shows.
    const char* Button(PushRoleShow* s) const {
        pushBtnContrl* b = buttons(s);
        const bool un = Shown(b->btnUnLockTF.get()), up = Shown(b->btnUpLvTF.get()), fix = Shown(b->btnRepairTF.get());
        // The bools add up as integers, so the sum counts the visible buttons; none or two yields
        // a text that matches no expected label and fails the comparison.
        if (un + up + fix != 1) return "not exactly one";
        return un ? "unlock" : up ? "level up" : "repair";
    }
};

TEST_F(PushRoleTest, SuggestsTheHighestLockedTankElseTheHighestBelowTheTopLevel) {
    struct Case {
        const char* what;
        bool push;
        std::vector<int> levels;
        int shown;
        const char* button;
    };
    // In the first row tanks 4 to 6 are locked and 6 is the highest; in the last row tank 6 is
    // locked too, but with the push off tank 1 stays, and its level 3 leaves room to go up.
    const Case cases[] = {
        {"tanks 0 to 3 owned", true, {1, 1, 2, 1, 0, 0, 0}, 6, "unlock"},
        {"all owned, tank 2 below the top", true, {10, 10, 4, 10, 10, 10, 10}, 2, "level up"},
        {"all at the top: the one in use", true, {10, 10, 10, 10, 10, 10, 10}, 1, "repair"},
        {"without the server's push: the one in use", false, {1, 3, 0, 0, 0, 0, 0}, 1, "level up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PushFromServer(c.push);
        Tanks(c.levels);
        PushRoleShow* s = Show();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->roleType, RoleType::T_Tank);
        EXPECT_EQ(s->roleI, c.shown);
        EXPECT_EQ(buttons(s)->roleI, c.shown);
        EXPECT_EQ(s->tankTF->showIndex, c.shown);
        EXPECT_FALSE(Shown(&s->planeTF->gameObject()));
        EXPECT_STREQ(Button(s), c.button);
        PanelLevelGoal::self->BtnBack();
    }
    EXPECT_EQ(PushRoleShow::getPushPlane(), 5) << "no plane but the first is owned";
}

TEST_F(PushRoleTest, AMoneyUnlockShowsWholeYuanAndBuyingMovesTheChoiceOnlyUpward) {
    Tanks({1, 1, 1, 1, 1, 1, 0});
    PaymentData::self->DicData[22].Price = 6.f;
    PushRoleShow* s = Show();
    ASSERT_EQ(s->roleI, 6);
    ShowCostBtn* price = buttons(s)->costUnLock.get();
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(Shown(&price->costRMBTF->gameObject()));
    EXPECT_EQ(price->costRMBNum->nums, 6);

    // Tank 6 bought while tank 1 is chosen: it becomes the choice and the widget moves on.
    data->_savePlayers[6].level = 1;
    // The level is written by hand and the callback called directly, so no store takes part; with
    // tank 6 now at level 1 no tank is locked and it is the highest one below the top.
    buttons(s)->BuyRoleBack();
    EXPECT_EQ(data->curPlayerI, 6);
    EXPECT_EQ(s->roleI, 6);
    EXPECT_STREQ(Button(s), "level up");
    // An unlock below the chosen index leaves the choice.
    data->curPlayerI = 4;
    buttons(s)->roleI = 2;
    buttons(s)->BuyRoleBack();
    EXPECT_EQ(data->curPlayerI, 4);
}

TEST_F(PushRoleTest, TheTabsSwitchBetweenTheTankAndThePlaneSuggestion) {
    Tanks({1, 1, 1, 1, 1, 1, 1});
    PushRoleShow* s = Show();
    EXPECT_EQ(s->roleType, RoleType::T_Tank);
    Tap(PanelLevelGoal::self->goalPush->btnRole2.get());
    EXPECT_EQ(s->roleType, RoleType::T_Plane);
    EXPECT_EQ(s->roleI, 5);
    EXPECT_TRUE(Shown(&s->planeTF->gameObject()));
    EXPECT_FALSE(Shown(&s->tankTF->gameObject()));
    EXPECT_STREQ(Button(s), "unlock");
    // Every third chapter suggests a plane from the start.
    PanelLevelGoal::self->BtnBack();
    // Chapter indices start at 0, so 2 is the third chapter.
    data->selectChapterI = 2;
    EXPECT_EQ(Show()->roleType, RoleType::T_Plane);
}

} // namespace
