#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/input/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/BuildChannnel.h"
#include "game/core/InitSet.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/AnZhi.h"
#include "game/services/CDKeyPanel.h"
#include "game/services/PanelAge.h"
#include "game/services/PanelBanHao.h"
#include "game/services/SanLiuLing.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/shop/PanelShowVideo.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/MainMenuBtnControl.h"
#include "game/ui/MainMenuInitAni.h"
#include "game/ui/PanelGameOption.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/game/ui/TitleScreenFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

using TitleScreenTest = TitleScreenFixture;

namespace {

// What a routed button does once the intro is over, and how to undo it.
struct Routed {
    const char* path;
    std::function<bool()> done;
    std::function<void()> undo;
};

std::vector<Routed> RoutedButtons() {
    return {
        {"GroupTop/BtnOption", [] { return PanelGameOption::bePanelActive(); },
         [] { PanelGameOption::self->gameObject().SetActive(false); }},
        {"GroupTop/BtnLogin", [] { return PanelSevenLogin::bePanelActive(); },
         [] { PanelSevenLogin::self->exitPanel(); }},
        {"GroupTop/BtnCDKey", [] { return PanelMainMenu::self->cdKeyPanel->gameObject().activeSelf(); },
         [] { PanelMainMenu::self->cdKeyPanel->closePanel(); }},
        {"BtnStart", [] { return PanelSelectTank::bePanelActive(); }, [] {}},
    };
}

} // namespace

// During the intro the routed buttons do nothing (even when shown), while the tick and the age control work;
// afterwards each routed button does its job.
TEST_F(TitleScreenTest, RoutedButtonsAreDeadDuringTheIntroAndTheDirectControlsAreNot) {
    PlayerPrefs::SetInt("firstPlayGame", 1);
    Boot();
    ASSERT_FALSE(menu->initAni->initAniOver);
    menu->initAni->backGroundAni->speed = 0.f; // holds the intro in its first stage, with the buttons at rest
    for (const char* group : {"GroupTop", "BtnStart", "Control"})
        menu->transform().Find(group)->gameObject().SetActive(true); // the intro keeps them hidden
    const int backSounds = Heard("E_Btn_Back");
    for (const Routed& b : RoutedButtons()) {
        SCOPED_TRACE(b.path);
        ASSERT_TRUE(Click(b.path));
        EXPECT_FALSE(b.done());
    }
    EXPECT_EQ(Heard("E_Btn_Back"), backSounds);

    ASSERT_TRUE(Click("Control/BtnSelect"));
    EXPECT_FALSE(menu->selectUserPratice->activeSelf());
    ASSERT_TRUE(Click("Control/BtnSelect"));
    EXPECT_TRUE(menu->selectUserPratice->activeSelf());
    ASSERT_TRUE(Click("Control/BtnAge"));
    EXPECT_TRUE(PanelAge::bePanelActive());
    PanelAge::self->OnClose();
    ASSERT_FALSE(menu->initAni->initAniOver);

    menu->initAni->backGroundAni->speed = 1.f;
    RunIntro();
    CloseNotice();
    for (const Routed& b : RoutedButtons()) {
        SCOPED_TRACE(b.path);
        ASSERT_TRUE(Click(b.path));
        EXPECT_TRUE(b.done());
        b.undo();
        w.Step();
    }
    // Customer service is never offered here; the 360 button without its SDK only notes it.
    EXPECT_FALSE(menu->GetComponent<MainMenuBtnControl>()->btnService->activeSelf());
    menu->GetComponent<MainMenuBtnControl>()->btn360->SetActive(true);
    ASSERT_TRUE(Click("GroupBottom/Btn360"));
    EXPECT_TRUE(w.log().Contains("360SDK没有初始化"));
}

// The store-login buttons by build channel, channel SDK object and saved login.
TEST(TitleScreenChannelTest, StoreLoginButtonsFollowTheChannelTheSdkAndTheLogin) {
    struct Case {
        const char* name;
        BuildChannnel channel;
        bool is4399;
        bool sdk;
        bool loggedIn;
        bool show360, showAnZhi, show4399;
    };
    const Case cases[] = {
        {"general build", BuildChannnel::通用, true, true, false, false, false, false},
        {"4399 with the switch", BuildChannnel::V_4399, true, false, false, false, false, true},
        {"4399 without the switch", BuildChannnel::V_4399, false, false, false, false, false, false},
        {"360", BuildChannnel::QH_360, false, true, false, true, false, false},
        {"360 without its SDK", BuildChannnel::QH_360, false, false, false, false, false, false},
        {"360 logged in", BuildChannnel::QH_360, false, true, true, false, false, false},
        {"Anzhi", BuildChannnel::安智, false, true, false, false, true, false},
        {"Anzhi logged in", BuildChannnel::安智, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontScreenStatics statics;
        TestWorld w;
        PlayerPrefs::SetInt("beLogin360", c.loggedIn ? 1 : 0);
        PlayerPrefs::SetInt("beLoginAniZhi", c.loggedIn ? 1 : 0);
        ASSERT_TRUE(BootToTitleScreen(w, [&] {
            InitSet::self->buildChannel = c.channel;
            TarvicManager::self->is4399 = c.is4399;
            if (c.sdk) {
                GameObject* sdks = GameObject::Create("ChannelSdks");
                sdks->AddComponent<SanLiuLing>();
                sdks->AddComponent<AnZhi>();
                Object::DontDestroyOnLoad(sdks);
            }
        }));
        PanelMainMenu* menu = PanelMainMenu::self;
        EXPECT_EQ(menu->btn360TF->gameObject().activeSelf(), c.show360);
        EXPECT_EQ(menu->btnAniZhi->gameObject().activeSelf(), c.showAnZhi);
        EXPECT_EQ(menu->btn4399->gameObject().activeSelf(), c.show4399);
    }
}

// The first-show chain, each pop-up after the previous one closed: the notice, the online reward only when
// offline, the seven-day login only when due, then the activity page.
TEST(TitleScreenChainTest, ChainOrderOfflineAndOnlineWithTheSevenDayLoginWhenDue) {
    struct Case {
        bool offline;
        bool due;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {false, false, {"notice"}},
        {false, true, {"notice", "seven"}},
        {true, false, {"notice", "online"}},
        {true, true, {"notice", "online", "seven"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offline " << c.offline << " due " << c.due);
        FrontScreenStatics statics;
        TestWorld w;
        Application::SetPlatform(RuntimePlatform::Android);
        RegisterSimulatedDevice();
        Application::SetInternetReachability(c.offline ? NetworkReachability::NotReachable
                                                       : NetworkReachability::ReachableViaLocalAreaNetwork);
        FrontScreenStatics::sevenLoginDue = c.due;
        ASSERT_TRUE(BootToTitleScreen(w));
        auto sdk = JavaPeerRegistry::Find(GameCenterPeer::kClassName);
        ASSERT_TRUE(sdk);
        // The activity page is asked for through the bridge's Java class when there is one.
        const bool bridged = static_cast<bool>(TarvicManager::self->getCls());

        struct Popup {
            const char* name;
            bool (*shown)();
            void (*close)();
        };
        const Popup popups[] = {
            {"notice", [] { return PanelBanHao::bePanelActive(); }, [] { PanelBanHao::self->BtnStart(); }},
            {"online", [] { return PanelOnlineReward::bePanelActive(); }, [] { PanelOnlineReward::self->exitPanel(); }},
            {"seven", [] { return PanelSevenLogin::bePanelActive(); }, [] { PanelSevenLogin::self->exitPanel(); }},
        };
        std::vector<std::string> seen;
        for (int frame = 0; frame < 900; ++frame) {
            int shown = 0;
            for (const Popup& p : popups)
                shown += p.shown() ? 1 : 0;
            EXPECT_LE(shown, 1); // each waits for the one before
            for (const Popup& p : popups)
                if (p.shown()) {
                    EXPECT_EQ(sdk->CallCount("getAdPage"), 0); // the activity page comes last
                    seen.push_back(p.name);
                    p.close();
                }
            w.Step();
        }
        EXPECT_EQ(seen, c.order);
        if (bridged) {
            EXPECT_EQ(sdk->CallCount("getAdPage"), 1);
        }
    }
}

// Each opening pushes the exit action, shows the player id and the mail badge, and asks the gift push once
// after the intro; returning from the tank selection does that again but runs neither the intro nor the chain.
TEST_F(TitleScreenTest, EachOpeningShowsTheIdAndAsksTheGiftPushOnceAfterTheIntro) {
    PlayerPrefs::SetInt("firstPlayGame", 1);
    Boot([] { InitSet::self->showLog = true; });
    EXPECT_EQ(menu->ID->text, std::string(PanelMainMenu::kIdPrefix) + TarvicManager::self->GetUserId());
    EXPECT_EQ(TarvicManager::self->GetUserId(), "12345654645");
    EXPECT_FALSE(menu->emailNumTF->gameObject().activeSelf()); // no mail count without the SDK
    EXPECT_FALSE(menu->btnLottery->gameObject().activeSelf());
    EXPECT_TRUE(w.log().Contains("cid: "));
    EXPECT_TRUE(ShowGiftBox::pushCalls.empty());
    RunIntro();
    w.Step();
    EXPECT_EQ(ShowGiftBox::pushCalls, std::vector<GiftBoxPathEnum>{GiftBoxPathEnum::Path_LoginClose});
    CloseNotice();
    w.RunFor(3.f);
    EXPECT_EQ(ShowGiftBox::pushCalls.size(), 1u);

    menu->BtnStart();
    EXPECT_TRUE(w.log().Contains(",目标界面-开始")); // its page record
    ASSERT_TRUE(PanelSelectTank::bePanelActive());
    // The garage asks its own push on opening; its video gift is declined before going back.
    w.RunFor(1.5f);
    if (PanelShowVideo::bePanelActive()) PanelShowVideo::self->BtnBack();
    PanelSelectTank::self->BtnBack();
    w.Step(3);
    EXPECT_EQ(ShowGiftBox::pushCalls,
              (std::vector<GiftBoxPathEnum>{GiftBoxPathEnum::Path_LoginClose, GiftBoxPathEnum::Path_SelectTank,
                                            GiftBoxPathEnum::Path_LoginClose}));
    EXPECT_EQ(UiMgr::self->PanelAction.size(), 1u);
    EXPECT_FALSE(PanelBanHao::bePanelActive());
    EXPECT_TRUE(menu->initAni->initAniOver);
}

// The managers leave the phone's own setting alone; the title screen's start keeps the screen lit from then on,
// through the tank selection.
TEST_F(TitleScreenTest, TheTitleScreenKeepsTheScreenFromSleeping) {
    PlayerPrefs::SetInt("firstPlayGame", 1);
    int beforeMenu = 0;
    Boot([&] { beforeMenu = Screen::sleepTimeout(); });
    EXPECT_EQ(beforeMenu, SleepTimeout::SystemSetting);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    RunIntro();
    CloseNotice();
    menu->BtnStart();
    ASSERT_TRUE(PanelSelectTank::bePanelActive());
    w.Step(3);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}
