/*
 * Obtains gift packs through the fixture's store, by redeem code and by watched videos, then
 * checks what the player's data gains, which charges are logged and which panel is left showing. A
 * store purchase runs from a tapped button to a pending charge, which waits until the test answers
 * it; the grant and the charge record follow a success. Grants are also called directly, to show
 * where an owned flag stops a second one. Several flags are static or sit on shared managers, so
 * tests often put them back at the end.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelVideoGet.h"
#include "game/level/PanelStoryDialog.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole1LW.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelGiftVideo.h"
#include "game/shop/PanelGiftYW.h"
#include "game/shop/PaymentData.h"
#include "game/ui/UiMgr.h"
#include "tests/support/UiDriver.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

using eng::GameObject;
using eng::PlayerPrefs;

namespace {

// The shipped game's pack panels, bought through the phone's store, which holds each charge until answered.
class GiftPanelTest : public GarageFixture {
protected:
    std::string TextOf(const eng::Behaviour* panel, const std::string& child) const {
        std::string path;
        for (const eng::Transform* t = &panel->transform(); t; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        eng::GameObject* g = eng::GameObject::Find(path + "/" + child);
        const eng::Text* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // Counts the records of one pack only. The buying test compares it with the size of the whole
    // log as well, so a record under another id is noticed too.
    int Charges(int sdk) const {
        int n = 0;
        for (const ChargeLog& c : analytics.chargeLogs)
            n += c.sdkId == sdk ? 1 : 0;
        return n;
    }
    static std::string Price(int sdk) { return PaymentData::PriceText(PaymentData::GetPrice(sdk)); }
};

// One pack: how to open it, its shown panel, its buy button, and what it grants.
struct Pack {
    std::string name;
    int sdk;
    std::function<void()> open;
    // A function rather than a pointer, because the panel's self is only read after open has run.
    std::function<eng::Behaviour*()> panel;
    std::string buy;
    // A price label and its text, when the panel shows one.
    std::string priceLabel;
    // Left empty together with priceLabel. Calling an empty std::function throws, so the label is
    // tested before this is used.
    std::function<std::string()> priceText;
    // A reading of the player's state that the grant changes.
    std::function<long long(const Data&)> reading;
    // The exact rise in the reading after one grant. For the role packs it is 4, not 5, as the
    // player already owns one of the five counted roles.
    long long gain;
};

std::vector<Pack> Packs() {
    // Counts only the slots 0 to 4. The role in slot 5 belongs to the gold bundle and is read
    // there by its level, so the two readings do not disturb each other.
    auto tanksOwned = [](const Data& d) {
        long long n = 0;
        for (int i = 0; i < 5; ++i)
            n += d._savePlayers[static_cast<size_t>(i)].level > 0 ? 1 : 0;
        return n;
    };
    auto planesOwned = [](const Data& d) {
        long long n = 0;
        for (int i = 0; i < 5; ++i)
            n += d._saveFollowC[static_cast<size_t>(i)].level > 0 ? 1 : 0;
        return n;
    };
    return {
        {"tanks pack", 3, [] { PanelGiftRole1CJ::OpenPanel(false, false); }, [] { return PanelGiftRole1CJ::self; },
         "Frame/YG/BtnBuy_YG", "Frame/BuyText",
         [] { return "点击即为确认花费" + PaymentData::PriceText(PaymentData::GetPrice(3)) + "元购买超级Brannoc合体"; },
         tanksOwned, 4},
        {"planes pack", 4, [] { PanelGiftRole2WD::OpenPanel(false); }, [] { return PanelGiftRole2WD::self; },
         "Frame/YG/BtnBuy_YG", "Frame/BuyText",
         [] { return "点击即为确认花费" + PaymentData::PriceText(PaymentData::GetPrice(4)) + "元购买无敌Tumbry变身"; },
         planesOwned, 4},
        {"birthday pack",
         5,
         [] { PanelGiftVSTLW::OpenPanel(WatchVideoType::无); },
         [] { return PanelGiftVSTLW::self; },
         "Frame/NomalShow/YG/BtnBuy_YG",
         "",
         {},
         [](const Data& d) { return static_cast<long long>(d.saveCoin) + d.saveDiamond + d.tankDebris[2]; },
         5000 + 10 + 10},
        {"0.01-yuan pack",
         21,
         [] { PanelGiftRole2ZY_001::OpenPanel(); },
         [] { return PanelGiftRole2ZY_001::self; },
         "Frame/YG/BtnBuy_YG",
         "",
         {},
         [](const Data& d) { return static_cast<long long>(d.saveCoin) + d.saveDiamond; },
         5000 + 5},
        {"gold bundle", 24, [] { PanelGiftSpecialGold::OpenPanel(false); }, [] { return PanelGiftSpecialGold::self; },
         "Frame/YG/BtnBuy_YG", "Frame/YG/CostNum_YG", [] { return PaymentData::PriceText(PaymentData::GetPrice(24)); },
         [](const Data& d) {
             // Different kinds of reward are added into one number: 30000 + 150 + 2 makes an
             // expected rise of 30152, the last 2 being the levels of the two roles in slot 5. The
             // cast makes the sum run in long long, where the saved balances cannot overflow it.
             return static_cast<long long>(d.saveCoin) + d.saveDiamond + d._savePlayers[5].level +
                    d._saveFollowC[5].level;
         },
         30000 + 150 + 2},
    };
}

} // namespace

TEST_F(GiftPanelTest, EachPackShowsItsPriceAndIsGrantedOnceOnTheStoresSuccessOnly) {
    w.log().Clear();
    for (const Pack& p : Packs()) {
        SCOPED_TRACE(p.name);
        // Emptied for each pack, so that the single charge expected after a success is this pack's
        // own.
        analytics.chargeLogs.clear();
        p.open();
        w.Step(2);
        eng::Behaviour* panel = p.panel();
        ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy());
        if (!p.priceLabel.empty()) {
            EXPECT_EQ(TextOf(panel, p.priceLabel), p.priceText());
        }
        // Read after the panel has opened, so anything that opening changes is not taken for part
        // of the grant.
        const long long before = p.reading(*data);
        // Both refusals must leave the panel open and the player unchanged. Each answer also
        // settles its charge: the next tap finds exactly one waiting again, and a charge left over
        // from the round before would make it two.
        for (const char* refused : {"fail", "cancel"}) {
            Tap(panel, p.buy);
            ASSERT_EQ(Waiting(), 1) << refused;
            EXPECT_EQ(store->pending()[0].payPoint, p.sdk);
            Answer(refused);
            EXPECT_EQ(p.reading(*data), before) << refused;
            EXPECT_TRUE(analytics.chargeLogs.empty()) << refused;
            EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << refused;
        }
        Tap(panel, p.buy);
        Answer("success");
        EXPECT_EQ(p.reading(*data), before + p.gain);
        EXPECT_EQ(Charges(p.sdk), 1);
        EXPECT_EQ(analytics.chargeLogs.size(), 1u);
        // The pointer taken before the purchase is still used here, which relies on a closed panel
        // being hidden and not destroyed.
        EXPECT_FALSE(panel->gameObject().activeInHierarchy());
    }
    // The packs are owned now: their grants (as the catalogue or a redeem code calls them) give nothing more,
    // except the gold bundle, whose grant has no owned check.
    const int coins = data->saveCoin;
    // The birthday pack and the 0.01-yuan pack each pay 5000 coins, so a repeated grant of either
    // would show in the balance. The gold bundle is called last because it does pay again, and its
    // 30000 would blur the check before it.
    for (int sdk : {3, 4, 5})
        PaymentData::BuyPaymentItem(sdk, 1);
    PanelGiftRole2ZY_001::BuyBack();
    EXPECT_EQ(data->saveCoin, coins);
    PanelGiftSpecialGold::BuyBack();
    EXPECT_EQ(data->saveCoin, coins + 30000);
    EXPECT_TRUE(data->saveBuyGiftCJX_30 && data->saveBuyGiftWDX_30 && data->saveBuyGiftVSTLW && data->saveBuyGift_001);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << "the packs' templates load cleanly\n" << w.log().Dump();
}

TEST_F(GiftPanelTest, TheCentPackWritesOneChargePerPaymentAndNoneForARedeem) {
    PanelGiftRole2ZY_001::OpenPanel();
    w.Step(2);
    Tap(PanelGiftRole2ZY_001::self, "Frame/YG/BtnBuy_YG");
    Answer("success");
    EXPECT_EQ(Charges(21), 1);
    EXPECT_TRUE(data->saveBuyGift_001);

    // A fresh player redeems the pack by code: granted, yet nothing was paid.
    data->saveBuyGift_001 = false;
    analytics.chargeLogs.clear();
    const int diamonds = data->saveDiamond;
    data->ShowKeyAchieve({"1", "85", "1"});
    EXPECT_TRUE(data->saveBuyGift_001);
    EXPECT_EQ(data->saveDiamond, diamonds + 5);
    EXPECT_TRUE(analytics.chargeLogs.empty());
}

TEST_F(GiftPanelTest, APackOfTheWinHoldsTheGameAndHandsOnWhenClosed) {
    const int success = PanelGameSuccess::openCalls;
    const int pauses = TimeScale::pauseNum;
    PanelGiftRole1CJ::OpenPanel(true, false);
    // The second opening must not add a second pause, because closing gives back only one.
    // Starting from 0, two pauses and one return would leave pauseNum at 1 and the game standing
    // still.
    PanelGiftRole1CJ::OpenPanel(true, false);
    w.Step(2);
    ASSERT_TRUE(PanelGiftRole1CJ::bePanelActive());
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(TimeScale::pauseNum, pauses + 1) << "opened twice, one pause";
    EXPECT_EQ(PanelGameSuccess::openCalls, success);
    Tap(PanelGiftRole1CJ::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelGiftRole1CJ::bePanelActive());
    EXPECT_TRUE(PanelGameSuccess::openCalls == success + 1 || PanelStoryDialog::bePanelActive())
        << "the win goes on to its closing story or the clear screen";
    // Whichever panel followed is hidden before the count is compared, so that a pause it may hold
    // itself is not mistaken for the pack's.
    if (PanelStoryDialog::self) PanelStoryDialog::self->gameObject().SetActive(false);
    if (PanelGameSuccess::self) PanelGameSuccess::self->gameObject().SetActive(false);
    EXPECT_EQ(TimeScale::pauseNum, pauses) << "the pack's pause was given back";
}

TEST_F(GiftPanelTest, ARolePackCountsAsBoughtOnceItsRolesAreOwnedAnyOtherWay) {
    for (int i = 0; i < 5; ++i)
        data->_savePlayers[static_cast<size_t>(i)].level = 3;
    ASSERT_FALSE(data->saveBuyGiftCJX_30);
    // CheckBuy is more than a query: finding all five roles owned, it sets the bought flag and
    // saves it under its key. The assertion before it makes sure the flag was not already set.
    EXPECT_TRUE(PanelGiftRole1CJ::CheckBuy());
    EXPECT_TRUE(data->saveBuyGiftCJX_30);
    EXPECT_EQ(PlayerPrefs::GetInt("saveBuyGiftCJX_30"), 1);
    // A grant after that must not touch the levels; putting a role back to level 1 would cost the
    // player two upgrades.
    PanelGiftRole1CJ::BuyBack();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(data->_savePlayers[static_cast<size_t>(i)].level, 3);
    // One role short: not bought, and the grant gives exactly the missing one at level 1.
    data->saveBuyGiftWDX_30 = false;
    // Only index 2 is missing and the others stand at level 2, so the grant has to fill the gap
    // with level 1 and leave index 3 at 2. That separates giving what is missing from writing all
    // five anew.
    for (int i = 0; i < 5; ++i)
        data->_saveFollowC[static_cast<size_t>(i)].level = i == 2 ? 0 : 2;
    EXPECT_FALSE(PanelGiftRole2WD::CheckBuy());
    PanelGiftRole2WD::BuyBack();
    EXPECT_EQ(data->_saveFollowC[2].level, 1);
    EXPECT_EQ(data->_saveFollowC[3].level, 2);
    EXPECT_TRUE(data->saveBuyGiftWDX_30);
}

TEST_F(GiftPanelTest, TheGoldBundlesFlagLivesInItsOwnKey) {
    PanelGiftSpecialGold::BuyBack();
    EXPECT_TRUE(PanelGiftSpecialGold::CheckBuy());
    EXPECT_EQ(PlayerPrefs::GetInt(PanelGiftSpecialGold::kSaveKey), 1);
    // Only the copy in memory is cleared. If loading brings it back to true, the value must have
    // come from the saved key.
    PanelGiftSpecialGold::saveGiftSpecialGold = false;
    data->SetLoadData();
    EXPECT_TRUE(PanelGiftSpecialGold::saveGiftSpecialGold);
    // The flag is static and would outlive this test, so it is cleared for the ones that follow.
    PanelGiftSpecialGold::saveGiftSpecialGold = false;
}

TEST_F(GiftPanelTest, TheBirthdayVideoVersionStaysForMoreVideosOfTheMapButNotOfTheSettlement) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    ADControl* ad = ADControl::instance;
    ASSERT_TRUE(ad);
    ad->beTestADSite = true;
    ADControl::SetBeServerHasWatchTime(true);
    ad->SetWatchVideoSaveTimes(WatchVideoType::Vostrel礼物_地图, 0);
    ad->SetWatchVideoSaveTimes(WatchVideoType::Vostrel礼物_结算, 0);
    // Taken from the ad control instead of being written here, so the test follows the configured
    // limit. It must be at least 2, or the loop below would not run once and staying open would go
    // unchecked.
    const int max = ad->GetWatchVideoShowTime(WatchVideoType::Vostrel礼物_地图, true);
    ASSERT_GE(max, 2);

    PanelGiftVSTLW::OpenPanel(WatchVideoType::Vostrel礼物_地图);
    w.Step(2);
    EXPECT_TRUE(Shown(PanelGiftVSTLW::self, "Frame/VideoShow"));
    EXPECT_FALSE(Shown(PanelGiftVSTLW::self, "Frame/NomalShow"));
    // Runs one short of the limit. With a limit of 3, videos 1 and 2 leave the panel open and the
    // third, tapped after the loop, closes it.
    for (int i = 1; i < max; ++i) {
        Tap(PanelGiftVSTLW::self, "Frame/VideoShow/BtnWatchVideo");
        EXPECT_TRUE(PanelGiftVSTLW::bePanelActive()) << "after video " << i;
        // Each video brings up a reward display, which is put away before the next tap.
        if (PanelVideoGet::self) PanelVideoGet::self->gameObject().SetActive(false);
    }
    Tap(PanelGiftVSTLW::self, "Frame/VideoShow/BtnWatchVideo");
    EXPECT_FALSE(PanelGiftVSTLW::bePanelActive()) << "the day's last video closes it";
    EXPECT_FALSE(data->saveBuyGiftVSTLW) << "videos do not buy the pack";
    if (PanelVideoGet::self) PanelVideoGet::self->gameObject().SetActive(false);

    PanelGiftVSTLW::OpenPanel(WatchVideoType::Vostrel礼物_结算);
    w.Step(2);
    // The settlement version closes after its first video although its count also began at 0, so
    // it is the kind of offer and not the day's limit that decides.
    Tap(PanelGiftVSTLW::self, "Frame/VideoShow/BtnWatchVideo");
    EXPECT_FALSE(PanelGiftVSTLW::bePanelActive());
    ad->beTestADSite = false;
    ADControl::SetBeServerHasWatchTime(false);
}

TEST_F(GiftPanelTest, TheDebrisVideoOfferOpensByItsRollAndGrantsItsDebris) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    ADControl* ad = ADControl::instance;
    ASSERT_TRUE(ad);
    ad->beTestADSite = true;
    ad->AdSiteInfo = {static_cast<int>(WatchVideoSite::碎片视频免费礼包)};
    ad->bePushVideoByTankDebirs = true;
    ad->bePushVideoByPlaneDebirs = false;

    // Refusals: no video, the kind's switch off.
    EXPECT_FALSE(PanelGiftVideo::OpenPanel(RoleType::T_Plane));
    // The plane was refused by its switch while the video was available. Now the tank's switch is
    // on and the video is gone, so each refusal has a single cause.
    ad->AdSiteInfo.clear();
    EXPECT_FALSE(PanelGiftVideo::OpenPanel(RoleType::T_Tank));
    ad->AdSiteInfo = {static_cast<int>(WatchVideoSite::碎片视频免费礼包)};

    // The roll of 0-99 opens at most 50, 60 or 70 after 0, 1 or more of today's views: 51, 61 and 71 of 100.
    for (int views : {0, 1, 2}) {
        ad->SetWatchVideoSaveTimes(WatchVideoType::坦克碎片视频, views);
        int opened = 0;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            // The generator is seeded, read once to learn the coming roll, then seeded alike again
            // so that OpenPanel draws the same number. This holds only while that roll is the
            // first draw OpenPanel makes. With no views yet, a roll of 50 opens and 51 does not.
            eng::Random::InitState(seed);
            const int roll = eng::Random::Range(0, 100);
            eng::Random::InitState(seed);
            const bool open = PanelGiftVideo::OpenPanel(RoleType::T_Tank);
            EXPECT_EQ(open, roll <= PanelGiftVideo::RollLimit(views)) << "seed " << seed << " views " << views;
            opened += open ? 1 : 0;
            if (PanelGiftVideo::self) PanelGiftVideo::self->gameObject().SetActive(false);
        }
        // Guards against a loop in which nothing opened and the comparison was never tried on a
        // passing roll.
        EXPECT_GT(opened, 0);
    }
    EXPECT_EQ(PanelGiftVideo::RollLimit(0), 50);
    EXPECT_EQ(PanelGiftVideo::RollLimit(1), 60);
    EXPECT_EQ(PanelGiftVideo::RollLimit(7), 70);

    // Opened, a video grants the debris on offer.
    ad->SetWatchVideoSaveTimes(WatchVideoType::坦克碎片视频, 0);
    // Opening still depends on the roll, so it is tried again and again. About half the tries pass
    // with no views, which makes running out of 200 practically impossible.
    ASSERT_TRUE(w.RunUntil([] { return PanelGiftVideo::OpenPanel(RoleType::T_Tank); }, 200));
    w.Step(2);
    const GameItemData reward = PanelGiftVideo::self->rewardData;
    // The debris array counts from 0, so the item for tank 3 belongs to slot 2; the other possible
    // reward goes to slot 3. The slot has to be worked out before the tap, as the balance
    // beforehand is read from it.
    const size_t slot = reward.itemEnum == LogmentItemEnum::Item_SP_RoleT_3 ? 2 : 3;
    const int before = data->tankDebris[slot];
    Tap(PanelGiftVideo::self, "Frame/BtnVideo");
    EXPECT_EQ(data->tankDebris[slot], before + reward.itemNum);
    EXPECT_FALSE(PanelGiftVideo::bePanelActive());
    EXPECT_TRUE(PanelVideoGet::bePanelActive());
    ad->beTestADSite = false;
}

TEST_F(GiftPanelTest, ClosingAPackFromThePkStrengthenButtonHidesItOnlyOnceThePackIsOwned) {
    // The settlement panel is built bare, with a plain object in place of its button. The step
    // lets it become the active panel, which the packs need to find when they close.
    GameObject* settleObj = w.Create("PanelBattleSettle");
    auto* settle = settleObj->AddComponent<PanelBattleSettle>();
    GameObject* strong = w.Create("BtnStrong");
    settle->btnStrong = strong;
    w.Step();
    ASSERT_TRUE(PanelBattleSettle::bePanelActive());
    struct Case {
        std::string name;
        std::function<void()> open;
        std::function<void()> close;
        std::function<void(bool)> own;
    };
    const std::vector<Case> cases = {
        {"tanks pack", [] { PanelGiftRole1CJ::OpenPanel(false, true); }, [] { PanelGiftRole1CJ::self->BtnBack(); },
         [this](bool owned) { data->saveBuyGiftCJX_30 = owned; }},
        {"gold bundle", [] { PanelGiftSpecialGold::OpenPanel(true); }, [] { PanelGiftSpecialGold::self->BtnBack(); },
         [](bool owned) { PanelGiftSpecialGold::saveGiftSpecialGold = owned; }},
    };
    for (const Case& c : cases) {
        for (bool owned : {false, true}) {
            SCOPED_TRACE(c.name + (owned ? " owned" : " not owned"));
            // Shown again before each round, because an owned round may have hidden it. Ownership
            // is set directly, before the pack opens, so closing alone decides whether the button
            // stays.
            settle->SetShowStrong(true);
            c.own(owned);
            c.open();
            w.Step(2);
            c.close();
            EXPECT_EQ(strong->activeSelf(), !owned);
        }
    }
    // The last round leaves this static flag true.
    PanelGiftSpecialGold::saveGiftSpecialGold = false;
}

TEST_F(GiftPanelTest, TheScenePacksGrantOnceAndTakeTheBackKeyWhileShown) {
    GameObject* lwObj = w.Create("GiftLW");
    // Switched off before the component is added, so that sdkID is in place by the time the panel
    // is first shown.
    lwObj->SetActive(false);
    auto* lw = lwObj->AddComponent<PanelGiftRole1LW>();
    lw->sdkID = 2;
    GameObject* ywObj = w.Create("GiftYW");
    ywObj->SetActive(false);
    auto* yw = ywObj->AddComponent<PanelGiftYW>();
    yw->sdkID = 1;

    // Showing the panel adds one back-key action and hiding it takes that one away. Comparing with
    // the size beforehand keeps the check independent of what other panels have registered.
    const size_t actions = UiMgr::self->PanelAction.size();
    lwObj->SetActive(true);
    EXPECT_EQ(UiMgr::self->PanelAction.size(), actions + 1);
    UiDriver::PressBack(w);
    w.Step(2);
    EXPECT_FALSE(lwObj->activeSelf());
    EXPECT_EQ(UiMgr::self->PanelAction.size(), actions);

    // Bought through the store: one grant, one charge.
    lwObj->SetActive(true);
    lw->BtnBuy();
    Answer("success");
    EXPECT_EQ(data->_savePlayers[2].level, 1);
    EXPECT_EQ(data->_savePlayers[3].level, 1);
    EXPECT_TRUE(data->saveBuyGiftXLW_12);
    EXPECT_EQ(Charges(2), 1);
    EXPECT_FALSE(lwObj->activeSelf());
    // The role is taken away while the bought flag stays set. That the level remains 0 proves this
    // pack is guarded by its flag and not by a look at the roles.
    data->_savePlayers[2].level = 0;
    lw->BuyBack();
    EXPECT_EQ(data->_savePlayers[2].level, 0) << "bought once";

    const int coins = data->saveCoin, diamonds = data->saveDiamond, debris = data->tankDebris[3];
    // Two calls in a row must pay once: the coins rise by 10000, not 20000.
    for (int i = 0; i < 2; ++i)
        yw->BuyBack();
    EXPECT_EQ(data->saveCoin, coins + 10000);
    EXPECT_EQ(data->saveDiamond, diamonds + 20);
    EXPECT_EQ(data->tankDebris[3], debris + 10);
    EXPECT_TRUE(yw->CheckBuy());
    // Balances near the top stay inside their range.
    data->saveBuyGiftXYW_2 = false;
    // Adding 10000 here would pass the largest int, and signed overflow is undefined in C++. The
    // grant has to stop at INT_MAX, so only 5 coins are really gained.
    data->saveCoin = INT_MAX - 5;
    yw->BuyBack();
    EXPECT_EQ(data->saveCoin, INT_MAX);
}

TEST_F(GiftPanelTest, TheServersLayoutSwitchPicksThePacksArtVariantAndEitherBuyButtonBuys) {
    // Set before the pack opens, since the panel shows the art that the switches call for at that
    // moment.
    TarvicManager::self->ShowBtUI = true;
    TarvicManager::self->beGetBWC = false;
    PanelGiftRole1CJ::OpenPanel(false, false);
    w.Step(2);
    PanelGiftRole1CJ* pack = PanelGiftRole1CJ::self;
    EXPECT_TRUE(Shown(pack, "Frame/KS"));
    EXPECT_FALSE(Shown(pack, "Frame/YG"));
    EXPECT_EQ(TextOf(pack, "Frame/KS/PriceText_KS"),
              "超级Brannoc合体,仅需" + PaymentData::PriceText(PaymentData::GetPrice(3)) + "元全部拥有");
    // The button of this art differs from the one the other tests tap, yet the charge must carry
    // the same id 3.
    Tap(pack, "Frame/KS/BtnBuy_KS");
    Answer("success");
    EXPECT_TRUE(data->saveBuyGiftCJX_30);
    EXPECT_EQ(Charges(3), 1);
    EXPECT_TRUE(data->beChangeRole1) << "the tank screen shows the best tank next time";

    // The small packs follow the small layout switch.
    TarvicManager::self->SmallBtUI = 2;
    PanelGiftRole2ZY_001::OpenPanel();
    w.Step(2);
    EXPECT_TRUE(Shown(PanelGiftRole2ZY_001::self, "Frame/YL"));
    EXPECT_FALSE(Shown(PanelGiftRole2ZY_001::self, "Frame/YG"));
    Tap(PanelGiftRole2ZY_001::self, "Frame/YL/BtnBack_YL");
    EXPECT_FALSE(PanelGiftRole2ZY_001::bePanelActive());
    // Both switches sit on the shared manager, so they are put back.
    TarvicManager::self->ShowBtUI = false;
    TarvicManager::self->SmallBtUI = 0;
}
