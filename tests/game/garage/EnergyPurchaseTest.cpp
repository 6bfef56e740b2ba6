/*
 * Runs the energy purchase against a booted game: what the purchase panel charges and adds, what
 * it does when diamonds run short, and how the top bar shows and opens it. The tests put the
 * counter and the balances into a known state by writing their fields, press a button method
 * directly, and then read back the counter, the balances, the panels and the recorded logs.
 * Refills come from moving the wall clock and then running a frame, so a clock change alone shows
 * nothing yet.
 */
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelHeartTips.h"
#include "game/garage/TopCompent.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowWordTips.h"
#include "game/ui/UiMgr.h"
#include "tests/game/garage/CarportFixture.h"
#include "tests/support/AnalyticsRecorder.h"

#include <string>
#include <vector>

using namespace eng;

// The shipped game's energy counter with its purchase and the top bar.
class EnergyPurchaseTest : public CarportFixture {
protected:
    // The records of opened panels are static and outlive a test, so they are emptied here;
    // otherwise the counts expected below would include earlier tests.
    void SetUp() override {
        PanelRMBTips::openings.clear();
        PanelHeartTips::openCalls = 0;
        Boot();
        energy = EnargyMgr::self;
        ASSERT_NE(energy, nullptr);
        if (TarvicManager::self) TarvicManager::self->bePopTwice = true;
    }
    // Puts a new top bar under the UI canvas and runs one frame before handing it out. The
    // expectation does not stop the function, so a failed load still reaches the null check and
    // comes back as null.
    TopCompent* Bar() {
        GameObject* go = w.Instantiate("UI/Widgets/TopCompent", &UiMgr::self->uiCanvas->transform());
        EXPECT_NE(go, nullptr);
        w.Step();
        return go ? go->GetComponent<TopCompent>() : nullptr;
    }
    // Collects the texts of the toast items in the list, skipping empty entries and items without
    // a text component.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& item : UiMgr::self->panelShowTips->specialAniList)
            if (item)
                if (auto* tip = item->GetComponent<ShowWordTips>(); tip && tip->wordTip)
                    out.push_back(tip->wordTip->text);
        return out;
    }
    EnargyMgr* energy = nullptr;
    AnalyticsRecorder records;
};

TEST_F(EnergyPurchaseTest, ThePurchaseKeepsTheNumberItOpenedWithAndEndsAtTheMaximum) {
    const int max = energy->MAX_NUM;
    energy->curEnargy = max;
    // Spending through the counter starts its refill clock, which a plain write to curEnargy does
    // not do; the refill further down depends on it.
    ASSERT_TRUE(energy->updateEnargy(-2));
    data->saveDiamond = 100;
    PanelHeartTips::OpenPanel();
    ASSERT_TRUE(PanelHeartTips::bePanelActive());
    PanelHeartTips* panel = PanelHeartTips::self;
    // The panel takes the missing points as its quantity when it opens: the maximum less the two
    // just spent leaves 2 to sell.
    EXPECT_EQ(panel->heartnum, 2);
    EXPECT_EQ(panel->tipWord->text, "购买1体力需要" + std::to_string(panel->HEART_COST_NUM) + "钻石");
    // A point refills while it is open: still two are sold.
    Clock::Advance(energy->REVECT_TIME + 1);
    w.Step();
    ASSERT_EQ(energy->curEnargy, max - 1);
    panel->BtnBuy();
    // One point has come back, so adding the two sold would end one above the maximum; the cap
    // holds it at the maximum.
    EXPECT_EQ(energy->curEnargy, max);
    EXPECT_FALSE(energy->beEnaryTime);
    // The price follows the quantity fixed at opening, so two points are paid for although only
    // one still fitted.
    EXPECT_EQ(data->saveDiamond, 100 - 2 * panel->HEART_COST_NUM);
    EXPECT_FALSE(PanelHeartTips::bePanelActive());
    ASSERT_EQ(records.consumeLogs.size(), 1u);
    EXPECT_EQ(records.consumeLogs[0].itemID, 33);
}

TEST_F(EnergyPurchaseTest, ShortOfDiamondsItAsksForTheDiamondPackAndStaysOpen) {
    energy->curEnargy = 0;
    data->saveDiamond = 3;
    PanelHeartTips::OpenPanel();
    PanelHeartTips::self->BtnBuy();
    ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
    EXPECT_EQ(PanelRMBTips::openings[0].sdkId, 13);
    EXPECT_EQ(static_cast<int>(PanelRMBTips::openings[0].itemEnum), 33);
    EXPECT_TRUE(PanelHeartTips::bePanelActive());
    // A refused purchase leaves energy, diamonds and the consume log as they were.
    EXPECT_EQ(energy->curEnargy, 0);
    EXPECT_EQ(data->saveDiamond, 3);
    EXPECT_TRUE(records.consumeLogs.empty());
}

TEST_F(EnergyPurchaseTest, TheTopBarShowsTheCountdownWhileNoEnergyIsLeftAndTheNumberOtherwise) {
    data->saveCoin = 1234;
    data->saveDiamond = 56;
    energy->curEnargy = 1;
    TopCompent* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->coinsTX->text, "1234");
    EXPECT_EQ(bar->diamondTX->text, "56");
    EXPECT_EQ(bar->enargyTX->text, "1");
    ASSERT_TRUE(energy->updateEnargy(-1));
    w.Step(2);
    // At zero the bar switches from the number to the time left, which begins at a whole period.
    EXPECT_EQ(bar->enargyTX->text, EnargyMgr::FormatSubTime(energy->REVECT_TIME));
    w.RunFor(5.f);
    EXPECT_EQ(bar->enargyTX->text, EnargyMgr::FormatSubTime(energy->REVECT_TIME - 5));
    // The refill of the first point puts the number back on the next frame.
    Clock::Advance(energy->REVECT_TIME);
    // With the five seconds already run, a little over one period has passed, which is enough for
    // one point and too little for two.
    w.Step(2);
    EXPECT_EQ(energy->curEnargy, 1);
    EXPECT_EQ(bar->enargyTX->text, "1");
    data->saveCoin = 99;
    // Only the field was written, so the bar has to pick the new balance up by itself within a
    // frame.
    w.Step();
    EXPECT_EQ(bar->coinsTX->text, "99");
}

TEST_F(EnergyPurchaseTest, TheEnergyButtonAtFullEnergyOnlySaysSo) {
    TopCompent* bar = Bar();
    ASSERT_NE(bar, nullptr);
    energy->curEnargy = energy->MAX_NUM;
    bar->BtnEnargy();
    EXPECT_EQ(PanelHeartTips::openCalls, 0);
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "当前体力已满!"), toasts.end());
    // A press at full energy is not logged as a page opening either; the log gets its single entry
    // from the second press below.
    EXPECT_TRUE(records.pageLogs.empty());
    energy->curEnargy = energy->MAX_NUM - 1;
    bar->BtnEnargy();
    EXPECT_EQ(PanelHeartTips::openCalls, 1);
    EXPECT_TRUE(PanelHeartTips::bePanelActive());
    EXPECT_EQ(PanelHeartTips::self->heartnum, 1);
    ASSERT_EQ(records.pageLogs.size(), 1u);
}

TEST_F(EnergyPurchaseTest, TheEnergyButtonIsHiddenOnTheSelectionScreens) {
    OpenGarageScreen(true);
    TopCompent* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->enargyBtn->activeSelf());
    OpenGarageScreen(false);
    // Switching the bar off and on makes it go through its enabling again after the garage screen
    // has changed, and the button is expected back after that.
    bar->gameObject().SetActive(false);
    bar->gameObject().SetActive(true);
    EXPECT_TRUE(bar->enargyBtn->activeSelf());
}
