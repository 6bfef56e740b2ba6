#include "engine/device/Application.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTryRoleByVideo.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/garage/PanelVideoGetRole.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftVideo.h"
#include "game/shop/PanelShowVideo.h"
#include "tests/game/garage/GarageFixture.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

// The offers the garage screens make when they open: the server's gift-push rules first, then the video gift,
// then the tank-6 video trial; and the role-for-videos button.
class GarageOfferTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // The editor's list of placements with a video ready stands for the device's answers.
        Application::SetPlatform(RuntimePlatform::Editor);
        ad = ADControl::instance;
        ASSERT_TRUE(ad);
        ad->beTestADSite = true;
        VideosReady({});
        Rules("");
    }
    // The placements that have a video ready.
    void VideosReady(std::vector<WatchVideoSite> sites) {
        ad->AdSiteInfo.clear();
        for (WatchVideoSite s : sites)
            ad->AdSiteInfo.push_back(static_cast<int>(s));
    }
    // The server's packs-list reply with these gift-push rules.
    void Rules(const std::string& rules) {
        TarvicManager::self->getPacksListBack(R"({"status":1,"param":{"ShowGiftsbox":")" + rules + R"("}})");
    }
    void Reopen() {
        PanelSelectTank::self->exitPanel();
        OpenTankScreen();
        w.Step(2);
    }
    ADControl* ad = nullptr;
};

TEST_F(GarageOfferTest, TheTankGaragePushesItsRuledPackThenTheVideoGiftAndADeclinedOfferLeavesTheScreen) {
    Rules("4_2_100_1");
    VideosReady({WatchVideoSite::视频礼包});
    OpenTankScreen();
    w.Step(2);
    ASSERT_TRUE(PanelGiftRole1CJ::bePanelActive()) << "the rule's pack is pushed first";
    EXPECT_FALSE(PanelShowVideo::bePanelActive());
    Tap(PanelGiftRole1CJ::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelGiftRole1CJ::bePanelActive());

    // The rule is used up: the video gift comes next, and is declined by its close button once it shows.
    Reopen();
    ASSERT_TRUE(PanelShowVideo::bePanelActive());
    EXPECT_FALSE(PanelGiftRole1CJ::bePanelActive());
    w.RunFor(2.f);
    Tap(PanelShowVideo::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelShowVideo::bePanelActive());
    Tap(PanelSelectTank::self, "BtnRight");
    EXPECT_EQ(data->curPlayerI, 1) << "the screen takes taps again";

    // A device without a video offers nothing more.
    VideosReady({});
    Reopen();
    EXPECT_FALSE(PanelShowVideo::bePanelActive());
    EXPECT_FALSE(PanelGiftRole1CJ::bePanelActive());
}

TEST_F(GarageOfferTest, BackFromALevelTheTankGarageMayOfferDebrisForAVideo) {
    VideosReady({WatchVideoSite::碎片视频免费礼包});
    OpenTankScreen();
    bool offered = false;
    // A level's start asks for the offer once; the garage rolls for it when it next opens.
    for (int i = 0; i < 20 && !offered; ++i) {
        ad->bePushVideoByTankDebirs = true;
        Reopen();
        offered = PanelGiftVideo::bePanelActive();
        EXPECT_FALSE(ad->bePushVideoByTankDebirs);
    }
    ASSERT_TRUE(offered);
    Tap(PanelGiftVideo::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelGiftVideo::bePanelActive());
    for (int i = 0; i < 5; ++i) {
        Reopen();
        EXPECT_FALSE(PanelGiftVideo::bePanelActive()) << "no level since";
    }
}

TEST_F(GarageOfferTest, ThePlaneGaragePushesItsOwnRuledPackOrTrial) {
    const struct {
        const char* rules;
        bool pack;
    } cases[] = {{"5_3_100_1", true}, {"9_3_100_1", false}};
    for (const auto& c : cases) {
        Rules(c.rules);
        OpenTankScreen();
        w.Step(2);
        EXPECT_FALSE(PanelGiftRole2WD::bePanelActive()) << "the tank garage has no rule of its own";
        Tap(PanelSelectTank::self, "BtnStart");
        ASSERT_TRUE(PanelSelectPlane::bePanelActive()) << w.log().Dump();
        w.RunFor(1.f);
        EXPECT_EQ(PanelGiftRole2WD::bePanelActive(), c.pack) << c.rules;
        EXPECT_EQ(PanelTryUseRole::bePanelActive(), !c.pack) << c.rules;
        if (c.pack)
            Tap(PanelGiftRole2WD::self, "Frame/BtnBack");
        else
            Tap(PanelTryUseRole::self, "Frame/BtnBack");
        PanelSelectPlane::self->exitPanel();
    }
}

TEST_F(GarageOfferTest, BrowsingToTank6PastTheFifthChapterOffersItsVideoTrial) {
    VideosReady({WatchVideoSite::冰雪机甲试用});
    data->selectChapterI = 5;
    data->_savePlayers[6] = Data::SavePlayer{};
    OpenTankScreen();
    w.Step(2);
    EXPECT_FALSE(PanelTryRoleByVideo::bePanelActive()) << "tank 0 is shown";
    Tap(PanelSelectTank::self, "BtnLeft");
    ASSERT_EQ(data->curPlayerI, 6);
    ASSERT_TRUE(PanelTryRoleByVideo::bePanelActive()) << w.log().Dump();
    Tap(PanelTryRoleByVideo::self, "Frame/BtnWatch");
    EXPECT_TRUE(data->_savePlayers[6].beTryByVideo);
    EXPECT_EQ(data->_savePlayers[6].level, 0) << "lent, not given";

    // Before the sixth chapter, or without a video, browsing there offers nothing.
    data->_savePlayers[6] = Data::SavePlayer{};
    data->selectChapterI = 4;
    w.RunFor(1.f);
    Tap(PanelSelectTank::self, "BtnRight");
    w.RunFor(1.f);
    Tap(PanelSelectTank::self, "BtnLeft");
    EXPECT_FALSE(PanelTryRoleByVideo::bePanelActive());
}

TEST_F(GarageOfferTest, TheRoleForVideosButtonShowsWhileARoleIsOnOfferAndOpensItsPanel) {
    ASSERT_NE(PanelVideoGetRole::CheckShowRoleI(RoleType::T_Tank), -1);
    const struct {
        std::vector<WatchVideoSite> ready;
        bool shown;
    } cases[] = {{{WatchVideoSite::观看视频获得机甲飞机}, true},
                 {{WatchVideoSite::观看视频获得机甲飞机, WatchVideoSite::选择BrannocTumbry免费钻石}, false},
                 {{}, false}};
    for (const auto& c : cases) {
        VideosReady(c.ready);
        if (PanelSelectTank::bePanelActive()) PanelSelectTank::self->exitPanel();
        OpenTankScreen();
        EXPECT_EQ(Shown(PanelSelectTank::self, "BtnVideoGetRole"), c.shown) << c.ready.size();
    }
    VideosReady({WatchVideoSite::观看视频获得机甲飞机});
    Reopen();
    Tap(PanelSelectTank::self, "BtnVideoGetRole");
    EXPECT_TRUE(PanelVideoGetRole::bePanelActive());
    EXPECT_EQ(PanelVideoGetRole::self->roleType, RoleType::T_Tank);
}

} // namespace
