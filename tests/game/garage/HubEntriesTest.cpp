/*
 * Walks through the entrances of the chapter hub by tapping their buttons and checking which panel
 * comes up. OpenHub reopens the hub whenever a test has changed something that decides which
 * buttons are offered, such as an owned tier or a store flag. Purchases go through the held
 * payment store, so a pack is granted only after the test answers the charge. Flags that outlive a
 * test are put back by the test that set them.
 */
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelHeartTips.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelDynamicGift.h"
#include "game/shop/PanelGiftRole1LW.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftYW.h"
#include "game/shop/PanelLotteryGet.h"
#include "game/shop/PanelLotteryModule.h"
#include "game/ui/UiMgr.h"
#include "tests/game/garage/GarageFixture.h"

#include <string>

using namespace eng;

namespace {

// The chapter hub's entrances beyond the map: the top bar, the lottery wheel, the timed VIP offer, the two
// small packs laid out on it, the store's sign-in page and the server-asked offers before the plane garage.
class HubEntriesTest : public GarageFixture {
protected:
    PanelSelectChapter* OpenHub() {
        // An existing hub is closed first, so the buttons are decided again from the current data.
        // The result can be null, which the callers check.
        if (PanelSelectChapter::self) PanelSelectChapter::self->exitPanel();
        PanelSelectChapter::OpenPanel(false, false, false);
        w.Step(2);
        return PanelSelectChapter::self;
    }
};

TEST_F(HubEntriesTest, TheTopBarOnTheHubSellsEnergy) {
    PanelSelectChapter* hub = OpenHub();
    ASSERT_TRUE(hub) << w.log().Dump();
    ASSERT_TRUE(Shown(hub, "TopCompent/Energy/BtnAdd")) << "the energy button shows outside the garages";
    // Energy must be below its maximum here, since at full energy the button only shows a toast
    // and opens no panel.
    EnargyMgr::self->curEnargy = 0;
    Tap(hub, "TopCompent/Energy/BtnAdd");
    EXPECT_TRUE(PanelHeartTips::bePanelActive());
}

TEST_F(HubEntriesTest, TheHubLeadsToTheWheelAndTheTimedVipOffer) {
    PanelSelectChapter* hub = OpenHub();
    ASSERT_TRUE(hub) << w.log().Dump();
    Tap(hub, "BtnLottery");
    ASSERT_TRUE(PanelLotteryModule::bePanelActive()) << w.log().Dump();
    // The wheel is hidden directly instead of through its own close button, as only the way to it
    // is tested.
    PanelLotteryModule::self->gameObject().SetActive(false);

    data->saveVip3 = false;
    hub = OpenHub();
    ASSERT_TRUE(Shown(hub, "BtnDynamicGift"));
    Tap(hub, "BtnDynamicGift");
    EXPECT_TRUE(PanelDynamicGift::bePanelActive()) << w.log().Dump();
    PanelDynamicGift::self->gameObject().SetActive(false);
    data->saveVip3 = true;
    // The button was laid out while the tier was not owned, so the hub is reopened to see the new
    // value take effect.
    hub = OpenHub();
    EXPECT_FALSE(Shown(hub, "BtnDynamicGift")) << "the supreme tier is owned";
    // Checked last, so it covers the log of the buttons tapped and the hubs opened above.
    EXPECT_FALSE(w.log().Contains("has no screen")) << "no button is left without its screen";
}

TEST_F(HubEntriesTest, TheSmallTanksPackOnTheHubSellsTanks2And3Once) {
    PanelSelectChapter* hub = OpenHub();
    ASSERT_TRUE(hub) << w.log().Dump();
    ASSERT_TRUE(Shown(hub, "BtnGiftLW"));
    ASSERT_TRUE(Shown(hub, "BtnGiftYW"));
    // The other pack is opened and declined first, which shows that the two open separately and
    // that closing one sells nothing: a single charge is waiting after the purchase below.
    Tap(hub, "BtnGiftYW");
    ASSERT_TRUE(Shown(hub, "GiftYW"));
    Tap(hub, "GiftYW/Frame/BtnBack");
    EXPECT_FALSE(Shown(hub, "GiftYW")) << "declined by its close button";
    Tap(hub, "BtnGiftLW");
    ASSERT_TRUE(Shown(hub, "GiftRole1LW"));
    Tap(hub, "GiftRole1LW/Frame/BtnBuy");
    // The tap on buy only places the charge; the tanks come with the store's answer.
    ASSERT_EQ(Waiting(), 1);
    Answer("success");
    w.Step(5);
    EXPECT_TRUE(data->saveBuyGiftXLW_12);
    for (int i : {2, 3})
        EXPECT_GE(data->_savePlayers[static_cast<size_t>(i)].level, 1) << i;
    EXPECT_FALSE(Shown(hub, "GiftRole1LW")) << "the pack closes once bought";
    EXPECT_FALSE(Shown(hub, "BtnGiftLW")) << "a bought pack is no longer offered";
}

TEST_F(HubEntriesTest, TheSignInButtonShowsOnlyOnTheStoreThatHasIt) {
    // The flag is set before the hub opens, and both values are tried so that a button stuck in
    // one state fails.
    for (bool store : {false, true}) {
        TarvicManager::self->is4399 = store;
        PanelSelectChapter* hub = OpenHub();
        ASSERT_TRUE(hub);
        EXPECT_EQ(Shown(hub, "Btn4399Sign"), store);
    }
}

TEST_F(HubEntriesTest, WhenTheServerAsksThePlaneButtonOffersThePlanePackThenTheGoldPack) {
    TarvicManager::self->ShowCarportGift = true;
    PanelSelectChapter* hub = OpenHub();
    ASSERT_TRUE(hub);
    Tap(hub, "BtnPlane");
    ASSERT_TRUE(PanelGiftRole2WD::bePanelActive()) << w.log().Dump();
    // The offer takes the place of the garage for this tap instead of lying over it.
    EXPECT_FALSE(PanelSelectPlane::bePanelActive());
    Tap(PanelGiftRole2WD::self, "Frame/BtnBack");
    // Ownership is written directly to move on to the next offer: first the plane pack, then the
    // gold pack, and with both owned the garage itself.
    data->saveBuyGiftWDX_30 = true;
    Tap(hub, "BtnPlane");
    ASSERT_TRUE(PanelGiftSpecialGold::bePanelActive()) << w.log().Dump();
    Tap(PanelGiftSpecialGold::self, "Frame/BtnBack");
    PanelGiftSpecialGold::saveGiftSpecialGold = true;
    Tap(hub, "BtnPlane");
    EXPECT_TRUE(PanelSelectPlane::bePanelActive()) << "with both owned the garage opens";
    // This flag is static and would otherwise still count the gold pack as owned in a later test.
    PanelGiftSpecialGold::saveGiftSpecialGold = false;
    TarvicManager::self->ShowCarportGift = false;
}

TEST_F(HubEntriesTest, TheWheelsSmallPopupsAreMadeAheadUnderTheCanvasAndOpenedFromThere) {
    Transform& canvas = UiMgr::self->uiCanvas->transform();
    GameObject* made = nullptr;
    // The search goes through the canvas's children because the panel is inactive at this point
    // and is wanted as an object, not as an open panel.
    for (Transform* child : canvas.children())
        if (child->gameObject().name() == "PanelLotteryGet") made = &child->gameObject();
    ASSERT_NE(made, nullptr) << "the UI scene moved it under the canvas";
    EXPECT_FALSE(made->activeSelf());
    PanelLotteryGet::OpenPanel();
    // Checking the object found earlier, and not just that some panel is open, shows that opening
    // reuses it and does not make a second one.
    EXPECT_TRUE(made->activeSelf()) << "the panel made ahead is the one opened";
}

} // namespace
