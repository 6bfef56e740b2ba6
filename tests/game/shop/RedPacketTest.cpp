/*
 * Drives the red-packet panel, its flying button and the button's place on the chapter map, from
 * taps through to balances. The panel has a paid version, which waits for a store answer, and a
 * free one, which plays a video; each grants its own list. The flying button leads to the free
 * version, and the map offers it when the gift rules, an untaken packet and an available video
 * agree. Tests of the free version fill ADControl's placement list themselves to decide which
 * videos exist.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelVideoGet.h"
#include "game/level/TeachMgr.h"
#include "game/services/ADControl.h"
#include "game/shop/BtnYSQ.h"
#include "game/shop/PanelGiftYSQ.h"
#include "game/shop/PaymentData.h"
#include "game/shop/ShowGiftBox.h"

#include <string>
#include <vector>

using eng::GameObject;
using eng::Ref;
using Kind = Constant::T_IitemType;

namespace {

// The shipped red-packet panel; videos are answered at once on the editor's test placements.
class RedPacketTest : public GarageFixture {
protected:
    // Walks from the panel up to the root, putting each parent's name in front, then looks the
    // child up by its full path: for a panel P under Root, the child "A/B" is searched as
    // "Root/P/A/B". A missing object or one without a Text yields a marker string, so a comparison
    // fails readably instead of dereferencing null.
    std::string TextOf(const eng::Behaviour* panel, const std::string& child) const {
        std::string path;
        for (const eng::Transform* t = &panel->transform(); t; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        GameObject* g = GameObject::Find(path + "/" + child);
        const eng::Text* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // Replaces the placement list, so exactly the given sites have a video. An empty list means no
    // video at all.
    void UseTestVideos(std::vector<WatchVideoSite> ready) {
        eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
        ad = ADControl::instance;
        ASSERT_TRUE(ad);
        ad->beTestADSite = true;
        ad->AdSiteInfo.clear();
        for (WatchVideoSite s : ready)
            ad->AdSiteInfo.push_back(static_cast<int>(s));
    }
    void TearDown() override {
        // The pointer stays null in tests that never called UseTestVideos. The flag is cleared
        // before the base teardown, so nothing here touches the object afterwards.
        if (ad) ad->beTestADSite = false;
        GarageFixture::TearDown();
    }
    // Opens the panel and waits for its intro: the buttons come last.
    void Open(bool buy) {
        PanelGiftYSQ::OpenPanel(buy);
        w.Step();
        ASSERT_TRUE(PanelGiftYSQ::bePanelActive());
        // During the intro the panel takes no clicks and both buttons are hidden, so a test has to
        // come through this helper before it taps one.
        EXPECT_FALSE(PanelGiftYSQ::self->canClick);
        EXPECT_FALSE(Shown(PanelGiftYSQ::self, "Frame/BtnBuy"));
        EXPECT_FALSE(Shown(PanelGiftYSQ::self, "Frame/BtnGet"));
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(w.RunUntil([] { return PanelGiftYSQ::self->canClick; }, 180));
        w.Step(20);
    }
    long long Coins() const { return data->saveCoin; }

    ADControl* ad = nullptr;
};

} // namespace

TEST_F(RedPacketTest, ThePaidPacketShowsItsContentsAndGrantsOnEverySuccess) {
    w.log().Clear();
    Open(true);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
    PanelGiftYSQ* panel = PanelGiftYSQ::self;
    EXPECT_EQ(TextOf(panel, "Frame/Price/PriceNum"), PaymentData::PriceText(PaymentData::GetPrice(15)));
    EXPECT_TRUE(Shown(panel, "Frame/BtnBuy"));
    EXPECT_TRUE(Shown(panel, "Frame/BtnBack"));
    EXPECT_FALSE(Shown(panel, "Frame/BtnGet"));
    // The loop runs over all slots, not just the filled ones, so leftovers from the prefab would
    // show: with four entries, Item0 to Item3 must be visible and Item4 onwards hidden.
    for (size_t i = 0; i < panel->itemsTF.size(); ++i) {
        const bool used = i < panel->paymentData.size();
        EXPECT_EQ(Shown(panel, "Frame/Items/Item" + std::to_string(i)), used) << i;
        if (used) {
            EXPECT_EQ(TextOf(panel, "Frame/Items/Item" + std::to_string(i) + "/Num"),
                      "x" + std::to_string(panel->paymentData[i].itemNum));
        }
    }

    // The balances are read after opening and before any purchase, and every later amount is
    // counted from them.
    const int coins = data->saveCoin, diamonds = data->saveDiamond;
    const int tankDebris = data->tankDebris[3], planeDebris = data->planeDebris[3];
    for (const char* refused : {"fail", "cancel"}) {
        Tap(panel, "Frame/BtnBuy");
        // Exactly one purchase must be pending after each tap, which also shows that a refusal
        // leaves the button usable for the next try.
        ASSERT_EQ(Waiting(), 1) << refused;
        Answer(refused);
        EXPECT_EQ(data->saveCoin, coins) << refused;
        EXPECT_TRUE(PanelGiftYSQ::bePanelActive()) << refused;
    }
    // Refused purchases must not be reported as charges; the single entry expected further down
    // comes from the success alone.
    EXPECT_TRUE(analytics.chargeLogs.empty());
    Tap(panel, "Frame/BtnBuy");
    Answer("success");
    EXPECT_TRUE(data->saveBuyGiftYSQ_20);
    EXPECT_EQ(data->saveCoin, coins + 20000);
    EXPECT_EQ(data->saveDiamond, diamonds + 300);
    EXPECT_EQ(data->tankDebris[3], tankDebris + 50);
    EXPECT_EQ(data->planeDebris[3], planeDebris + 50);
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 15);
    EXPECT_FALSE(PanelGiftYSQ::bePanelActive());

    // The grant has no bought check: the catalogue's grant pays it again.
    PaymentData::BuyPaymentItem(15, 1);
    EXPECT_EQ(data->saveCoin, coins + 40000);
    // Two grants of 50 pieces each, matching the 2 * 20000 coins above.
    EXPECT_EQ(data->tankDebris[3], tankDebris + 100);
}

TEST_F(RedPacketTest, TheFreePacketGivesItsListDoubledForTheGuideVideoThenTheNormalOne) {
    // Both placements are ready, so the choice between them rests on the guide-video flag and not
    // on availability.
    UseTestVideos({WatchVideoSite::压岁钱, WatchVideoSite::压岁钱强制引导视频});
    ADControl::SetHasCoerceVideoToYSQ(false);
    data->savePassChapterI = 4;
    Open(false);
    PanelGiftYSQ* panel = PanelGiftYSQ::self;
    EXPECT_TRUE(Shown(panel, "Frame/BtnGet"));
    EXPECT_FALSE(Shown(panel, "Frame/BtnBuy"));
    EXPECT_FALSE(Shown(panel, "Frame/BtnBack")) << "no way out before the guide video";
    ASSERT_FALSE(panel->freeGetData.empty());
    EXPECT_EQ(TextOf(panel, "Frame/Items/Item0/Num"), "x" + std::to_string(panel->freeGetData[0].itemNum))
        << "the panel shows single counts";

    // Anything other than coins and diamonds is read from tankDebris[3], so the list may hold no
    // further kinds. It also may not repeat a kind: two coin entries would move one balance by
    // both amounts, and neither entry's own check would match.
    std::vector<long long> before;
    for (const GameItem& item : panel->freeGetData)
        before.push_back(item.itemType == Kind::Coins      ? data->saveCoin
                         : item.itemType == Kind::Diamonds ? data->saveDiamond
                                                           : data->tankDebris[3]);
    // Taking a copy keeps the single counts for the comparison, whatever the claim does to the
    // panel's list.
    const std::vector<GameItem> list = panel->freeGetData;
    Tap(panel, "Frame/BtnGet");
    // No world step is needed before this check, because the test video is answered within the tap
    // and the grant follows in the same call.
    EXPECT_FALSE(PanelGiftYSQ::bePanelActive());
    for (size_t i = 0; i < list.size(); ++i) {
        const long long now = list[i].itemType == Kind::Coins      ? data->saveCoin
                              : list[i].itemType == Kind::Diamonds ? data->saveDiamond
                                                                   : data->tankDebris[3];
        // An entry of 10 has to raise its balance by 20. The long long factor makes the sum 64
        // bits wide.
        EXPECT_EQ(now, before[i] + 2LL * list[i].itemNum) << i;
    }
    EXPECT_EQ(data->saveGetGiftYSQFree, 1);
    EXPECT_TRUE(data->beGiftYSQPayment);
    // With savePassChapterI at 4, the claim stores the chapter after it.
    EXPECT_EQ(data->saveGiftYSQPassChapter, 5);
    EXPECT_TRUE(ADControl::HasCoerceVideoToYSQ());
    ASSERT_TRUE(PanelVideoGet::bePanelActive());
    EXPECT_EQ(PanelVideoGet::self->tip, "恭喜您观看视频成功，获得双倍奖励");
    ASSERT_EQ(PanelVideoGet::self->itemDataList.size(), list.size());
    // The result panel lists the doubled amounts, unlike the packet panel, which showed single
    // ones.
    EXPECT_EQ(PanelVideoGet::self->itemDataList[0].itemNum, 2 * list[0].itemNum);
    EXPECT_TRUE(analytics.chargeLogs.empty());
    // Hiding the result panel makes the later active check prove that the second claim opened it
    // again.
    PanelVideoGet::self->gameObject().SetActive(false);

    // Once the guide video was watched the close button shows and the normal placement plays.
    Open(false);
    EXPECT_TRUE(Shown(PanelGiftYSQ::self, "Frame/BtnBack"));
    Tap(PanelGiftYSQ::self, "Frame/BtnGet");
    ASSERT_TRUE(PanelVideoGet::bePanelActive());
    // The tip tells which placement played: this text speaks of a large reward, the guide video's
    // of a double one.
    EXPECT_EQ(PanelVideoGet::self->tip, "恭喜您观看视频成功，获得大量奖励");
}

TEST_F(RedPacketTest, TheButtonFliesOpensAndOpensTheFreePacketOncePerTap) {
    UseTestVideos({WatchVideoSite::压岁钱});
    GameObject* parent = GameObject::Create("YSQHolder", nullptr, true);
    auto* parentRect = dynamic_cast<eng::RectTransform*>(&parent->transform());
    ASSERT_TRUE(parentRect);
    parentRect->SetAnchoredPosition({300.f, 120.f});
    GameObject* go = GameObject::Create("BtnYSQ", &parent->transform(), true);
    // The object stays inactive while its components and references are put in place, so the
    // button first becomes active with everything set.
    go->SetActive(false);
    GameObject* background = GameObject::Create("Background", &go->transform(), true);
    GameObject* particle = GameObject::Create("OpenParticle", &go->transform(), true);
    auto* animator = go->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(eng::AssetRef<eng::AnimatorController>("UI/Animators/RedPacket"));
    auto* btn = go->AddComponent<BtnYSQ>();
    btn->partentTrans = Ref<eng::RectTransform>(parentRect);
    btn->background = Ref<GameObject>(background);
    btn->openParticle = Ref<GameObject>(particle);
    btn->myAnimator = Ref<eng::Animator>(animator);
    go->SetActive(true);
    w.Step(2);
    // The states seen in this test are 1 at rest, 2 while flying and 4 once opened with the
    // particles on; after the packet has been shown it returns to 1.
    ASSERT_EQ(btn->state, 1);
    EXPECT_FALSE(background->activeSelf());
    const eng::Vector2 home = btn->initPos;
    // The call list may hold entries from earlier, so openings are counted from its present size.
    const size_t opened = PanelGiftYSQ::openCalls.size();

    btn->OnButtonClick(go);
    EXPECT_EQ(btn->state, 2);
    EXPECT_TRUE(background->activeSelf());
    w.Step(5);
    btn->OnButtonClick(go);
    btn->OnButtonClick(go);
    EXPECT_EQ(btn->state, 2) << "taps while it flies are ignored";
    ASSERT_TRUE(w.RunUntil([&] { return btn->state == 4; }, 120));
    EXPECT_TRUE(particle->activeSelf());
    // A tap on the opened packet must not queue a second opening either.
    btn->OnButtonClick(go);
    ASSERT_TRUE(w.RunUntil([&] { return PanelGiftYSQ::openCalls.size() > opened; }, 240));
    EXPECT_EQ(PanelGiftYSQ::openCalls.size(), opened + 1);
    EXPECT_FALSE(PanelGiftYSQ::openCalls.back()) << "the free version";
    EXPECT_FALSE(particle->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    // The match is exact, so the button has to be put back on its starting position, not merely
    // near it, by the time the panel opens.
    EXPECT_EQ(btn->trans->anchoredPosition().x, home.x);
    EXPECT_EQ(btn->trans->anchoredPosition().y, home.y);
    // The extra steps give a second opening from the ignored taps time to show up.
    w.Step(60);
    EXPECT_EQ(PanelGiftYSQ::openCalls.size(), opened + 1) << "one tap opens it once";
    EXPECT_EQ(btn->state, 1);

    // Once a free packet was taken, or without any video, the button hides itself when shown again.
    for (int taken : {1, 0}) {
        data->saveGetGiftYSQFree = taken;
        ad->AdSiteInfo = taken ? std::vector<int>{static_cast<int>(WatchVideoSite::压岁钱)} : std::vector<int>{};
        go->SetActive(false);
        go->SetActive(true);
        // The button checks on being activated and switches itself off again within that call, so
        // no step is needed.
        EXPECT_FALSE(go->activeSelf()) << taken;
    }
    eng::Object::DestroyImmediate(parent);
}

TEST_F(RedPacketTest, TheChapterMapShowsTheButtonWhileTheRulesAllowItAndAFreePacketCanBeHad) {
    UseTestVideos({WatchVideoSite::压岁钱});
    // The tutorial step is finished up front, which leaves the rule string, the taken flag and the
    // video to decide each row.
    TeachMgr::setTeachTimes(TeachEnum::Teach_YSQ, TeachMgr::kFinished);
    struct Case {
        std::string rules;
        int taken;
        bool video;
        bool want;
    };
    // Only the first row wants the button. The second has an untaken packet and a video, so its
    // rule string alone must hide it; the third has the packet taken, and the fourth lacks a
    // video.
    const std::vector<Case> cases = {
        {"11_4_0_0", 0, true, true},
        {"11_2_100_1", 0, true, false},
        {"11_4_100_1", 1, true, false},
        {"11_4_100_1", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules + " taken " + std::to_string(c.taken) + (c.video ? " video" : " no video"));
        ShowGiftBox::GetShowGiftBoxData(c.rules);
        data->saveGetGiftYSQFree = c.taken;
        ad->AdSiteInfo = c.video ? std::vector<int>{static_cast<int>(WatchVideoSite::压岁钱)} : std::vector<int>{};
        // Closing a map left open by an earlier row makes OpenPanel work the button out afresh;
        // there may be none yet on the first pass.
        if (PanelSelectChapter::self) PanelSelectChapter::self->exitPanel();
        PanelSelectChapter::OpenPanel(false, false, false);
        w.Step(2);
        PanelSelectChapter* hub = PanelSelectChapter::self;
        ASSERT_TRUE(hub && hub->btnYSQTF);
        EXPECT_EQ(hub->btnYSQTF->gameObject().activeSelf(), c.want);
    }
    // Its tutorial step not yet over: the button waits behind it.
    TeachMgr::saveTeachItemTimes.assign(TeachMgr::saveTeachItemTimes.size(), 0);
    ShowGiftBox::GetShowGiftBoxData("11_4_0_0");
    data->saveGetGiftYSQFree = 0;
    PanelSelectChapter::self->exitPanel();
    PanelSelectChapter::OpenPanel(false, false, false);
    w.Step(2);
    EXPECT_FALSE(PanelSelectChapter::self->btnYSQTF->gameObject().activeSelf());
}
