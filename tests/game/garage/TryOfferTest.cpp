/*
 * Checks when the role offer opens, which buttons and prices it shows, and what buying through it
 * changes. SetUp wipes the role records, gives the player a few roles and turns videos off, and
 * each test then opens the panel directly with a role type and index. The third argument of
 * OpenPanel is false for a trial offer and true for a purchase offer. Cases in a table share the
 * save records, the pause counter and the single panel instance, so the loops close the panel
 * before moving on.
 */
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/services/ADControl.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PaymentData.h"
#include "tests/game/garage/SettleFixture.h"

#include <string>

using namespace eng;

namespace {

// The role offer of the shipped game over the garage: tanks 0 and 1 owned, tank 0 and plane 0 in use.
class TryOfferTest : public SettleFixture {
protected:
    void SetUp() override {
        Boot();
        // The offer's names come from the name tables, which outlive the boot scene.
        ASSERT_NE(Constant::self, nullptr);
        // Clearing both tables first puts the roles not granted below at level 0 with no offers
        // counted, whatever the boot loaded.
        for (auto* recs : {&data->_savePlayers, &data->_saveFollowC})
            for (auto& r : *recs)
                r = Data::SavePlayer{};
        Own(RoleType::T_Tank, 0, 1);
        Own(RoleType::T_Tank, 1, 3);
        Own(RoleType::T_Plane, 0, 1);
        data->curPlayerI = data->curFollowCI = 0;
        data->selectChapterI = 5;
        Videos(false);
    }
    // Runs even when an assertion ends a test early, so the switch that turns offers off does not
    // stay set. InitSet may be gone by then, hence the check.
    ~TryOfferTest() override {
        if (InitSet::self) InitSet::self->beUnTryRole = false;
    }
    // Whether a rewarded video is on offer at the try offer's placement.
    void Videos(bool on) {
        ADControl* ad = ADControl::instance;
        ASSERT_NE(ad, nullptr);
        // In this mode the listed sites decide which placements have a video, so an empty list
        // means none is on offer.
        ad->beTestADSite = true;
        ad->AdSiteInfo = on ? std::vector<int>{static_cast<int>(WatchVideoSite::试用机甲引导视频)} : std::vector<int>{};
    }
    PanelTryUseRole* offer() const { return PanelTryUseRole::self; }
    void Close() {
        // The back button is pressed only if the offer is open, which lets the loops call this for
        // cases where it stayed closed.
        if (PanelTryUseRole::bePanelActive()) offer()->BtnBack();
        w.Step();
    }
    // Gives an empty string for a missing or hidden label, so one comparison checks both text and
    // visibility. This overload hides the fixture's Shown for objects, which is why the tests call
    // that one by its qualified name.
    std::string Shown(const Ref<Text>& t) const { return t && t->gameObject().activeInHierarchy() ? t->text : ""; }
};

TEST_F(TryOfferTest, ATryOfferSkipsTheRoleInUseAndOwnedRolesOfferedBeforeAndCountsEachShowing) {
    struct Case {
        const char* what;
        RoleType type;
        int roleI;
        int beTry;
        bool opens;
    };
    // The role in use is refused. An owned role is offered only while its count is 0, and a locked
    // one is offered however often it was shown before.
    const Case cases[] = {
        {"the tank in use", RoleType::T_Tank, 0, 0, false},
        {"an owned tank offered before", RoleType::T_Tank, 1, 1, false},
        {"an owned tank never offered", RoleType::T_Tank, 1, 0, true},
        {"a locked tank offered before", RoleType::T_Tank, 5, 2, true},
        {"a locked plane", RoleType::T_Plane, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data::SavePlayer* rec = data->GetSavePlayer(c.type, c.roleI);
        rec->beTry = c.beTry;
        PanelTryUseRole::OpenPanel(c.type, c.roleI, false, false, nullptr, false);
        // The panel object exists even when the offer is refused, so only bePanelActive tells
        // whether it opened.
        ASSERT_NE(offer(), nullptr) << w.log().Dump();
        EXPECT_EQ(PanelTryUseRole::bePanelActive(), c.opens);
        // Only a real showing counts: locked tank 5 goes from 2 to 3, while owned tank 1 stays at
        // 1.
        EXPECT_EQ(rec->beTry, c.beTry + (c.opens ? 1 : 0));
        EXPECT_EQ(TimeScale::pauseNum, c.opens ? 1 : 0);
        if (c.opens && c.type == RoleType::T_Tank) {
            // The count must also reach the saved preferences. The default of -1 makes a key that
            // was not written fail the check.
            EXPECT_EQ(GamePrefs::GetInt("Player" + std::to_string(c.roleI) + "beTry", -1), c.beTry + 1);
        }
        Close();
        EXPECT_EQ(TimeScale::pauseNum, 0);
    }
    // The start-up switch turns every offer off.
    InitSet::self->beUnTryRole = true;
    // Tank 6 is locked and this is the purchase form, which opens normally in other tests, so it
    // is the switch that keeps it closed.
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, 6, true, false, nullptr, false);
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
}

TEST_F(TryOfferTest, TheTryButtonsDependOnTheVideoAndTheChapter) {
    struct Case {
        bool video;
        int chapter;
        bool videoBtn, back, tryBtns;
    };
    // With a video the video button replaces both try buttons. The back button is there in chapter
    // 3 but not in 1 or 6, so the chapter matters as well as the video.
    for (const Case c : {Case{true, 1, true, false, false}, Case{true, 3, true, true, false},
                         Case{false, 1, false, false, true}, Case{true, 6, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.video << " " << c.chapter);
        Videos(c.video);
        data->selectChapterI = c.chapter;
        // Each showing raises the count, so it is reset to let every case start alike.
        data->_savePlayers[3].beTry = 0;
        PanelTryUseRole::OpenPanel(RoleType::T_Tank, 3, false, false, nullptr, false);
        ASSERT_TRUE(PanelTryUseRole::bePanelActive()) << w.log().Dump();
        EXPECT_EQ(SettleFixture::Shown(offer()->btnWatchVideo.get()), c.videoBtn);
        EXPECT_EQ(SettleFixture::Shown(offer()->btnBack.get()), c.back);
        EXPECT_EQ(SettleFixture::Shown(offer()->btnTry_YG.get()), c.tryBtns);
        EXPECT_EQ(SettleFixture::Shown(offer()->btnTry_KS.get()), c.tryBtns);
        EXPECT_FALSE(SettleFixture::Shown(offer()->btnBuy_YG.get()));
        EXPECT_TRUE(SettleFixture::Shown(offer()->tanksTF[3].get()));
        Close();
    }
}

// The buy offer names the price the purchase charges: the catalogue price of the role's own pay point.
TEST_F(TryOfferTest, TheBuyOfferNamesThePriceOfThePayPointItCharges) {
    struct Case {
        RoleType type;
        int roleI;
        const char* priceText;
        const char* buyText;
    };
    const Case cases[] = {
        // Charged at pay point 23 (25 yuan), which the old fixed table priced as point 9 (20 yuan).
        {RoleType::T_Plane, 5, "，仅需要25元", "点击即为确认花费25元购买"},
        {RoleType::T_Tank, 4, "，仅需要20元", "点击即为确认花费20元购买"},
        // A role sold for coins names its amount and kind.
        {RoleType::T_Tank, 2, "，仅需要6000金币", "点击即为确认花费6000金币购买"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceText);
        PanelTryUseRole::OpenPanel(c.type, c.roleI, true, false, nullptr, false);
        ASSERT_TRUE(PanelTryUseRole::bePanelActive()) << w.log().Dump();
        const Constant* k = Constant::self;
        const std::string name = c.type == RoleType::T_Plane ? k->PlaneName(c.roleI) : k->TankName(c.roleI);
        // The two labels split differently: index 5 has its own price label for tanks and planes
        // alike, but only plane 5 has its own buy label.
        const bool special = c.roleI == 5;
        EXPECT_EQ(Shown(special ? offer()->uiPriceTX_KS_HJTMB : offer()->uiPriceTX_KS), name + c.priceText);
        const bool plane5 = c.type == RoleType::T_Plane && c.roleI == 5;
        EXPECT_EQ(Shown(plane5 ? offer()->uiBuyTX_HJTMB : offer()->uiBuyTX), c.buyText + name);
        EXPECT_TRUE(SettleFixture::Shown(offer()->btnBuy_YG.get()));
        EXPECT_TRUE(SettleFixture::Shown(offer()->btnBack.get()));
        EXPECT_EQ(TimeScale::pauseNum, 0) << "over the garage the buy offer does not pause";
        Close();
    }
    // A price with a fraction of a yuan reads as it is, not cut to whole yuan.
    PaymentData::self->DicData[22].Price = 0.1f;
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, 6, true, false, nullptr, false);
    // Tank 6 uses a third pair of labels. The common price label must then stay hidden, or two
    // prices would show at once.
    EXPECT_EQ(Shown(offer()->uiPriceTX_KS_BXBRN), Constant::self->TankName(6) + "，仅需要0.1元");
    EXPECT_EQ(Shown(offer()->uiBuyTX_BXBRN), "点击即为确认花费0.1元购买" + Constant::self->TankName(6));
    EXPECT_EQ(Shown(offer()->uiPriceTX_KS), "");
}

// The purchase confirmation writes its price as the shortage prompt does: a tenth of a yuan is not "0".
TEST_F(TryOfferTest, ThePurchaseConfirmationNamesAPriceBelowOneYuanAsItIs) {
    struct Case {
        float price;
        const char* text;
    };
    // The samples cover a price below one, a whole number that must not gain a decimal part, and
    // one with a fraction that must be kept.
    for (const Case c : {Case{0.1f, "点击即为确认花费0.1元购买一键满级"}, Case{6.f, "点击即为确认花费6元购买一键满级"},
                         Case{12.5f, "点击即为确认花费12.5元购买一键满级"}}) {
        PaymentData::self->DicData[PaymentData::SDKId_MaxLevel].Price = c.price;
        EXPECT_EQ(PanelGiftNoNormal::BuyText(PaymentData::SDKId_MaxLevel), c.text);
    }
}

TEST_F(TryOfferTest, BuyingUnlocksTheRoleClosesTheOfferAndRunsItsAction) {
    int actions = 0;
    PanelTryUseRole::OpenPanel(
        RoleType::T_Tank, 6, true, false, [&actions] { ++actions; }, false);
    ASSERT_TRUE(PanelTryUseRole::bePanelActive());
    Tap(offer()->btnBuy_YG.get());
    // The purchase is answered some time after the tap, so the level is awaited instead of being
    // read at once.
    ASSERT_TRUE(w.RunUntil([this] { return data->_savePlayers[6].level > 0; }, 600)) << w.log().Dump();
    EXPECT_EQ(data->_savePlayers[6].level, 1);
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
    EXPECT_TRUE(offer()->beBuyRoleSuccess);
    // The action passed to OpenPanel must run exactly once for a completed purchase.
    EXPECT_EQ(actions, 1);
    ASSERT_EQ(records.chargeLogs.size(), 1u);
    // A coin price the player cannot pay opens the shortage prompt and leaves the offer open.
    data->saveCoin = 0;
    PanelTryUseRole::OpenPanel(
        RoleType::T_Tank, 2, true, false, [&actions] { ++actions; }, false);
    // Tank 2 costs 6000 coins and the balance is 0, so the purchase cannot go through and the
    // action count has to stay at 1.
    Tap(offer()->btnBuy_KS.get());
    EXPECT_TRUE(PanelTryUseRole::bePanelActive());
    EXPECT_EQ(data->_savePlayers[2].level, 0);
    EXPECT_EQ(actions, 1);
}

} // namespace

namespace {

TEST_F(TryOfferTest, TankFoursFirstTryOfferOpensItsTutorialStepAndTheNextOneShows) {
    // Zero for every tutorial step means none has been done, which is what makes the first offer
    // give way to the tutorial.
    TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, 4, false, false, nullptr, false);
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
    ASSERT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(PanelTeach::self->teachEnum, TeachEnum::Teach_TryRole1);
    EXPECT_EQ(data->_savePlayers[4].beTry, 0) << "not shown, not counted";
    // The tutorial's chain asks again: now the offer shows.
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, 4, false, false, nullptr, false);
    EXPECT_TRUE(PanelTryUseRole::bePanelActive());
    EXPECT_EQ(data->_savePlayers[4].beTry, 1);
    // Closing it ends the cycle.
    offer()->BtnBack();
    // A flag left set here would carry the tutorial cycle over into later offers.
    EXPECT_FALSE(offer()->teachTryRole);
}

} // namespace
