#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/JavaValue.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/LogApiPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsStore.h"
#include "game/sdk/ICommon.h"
#include "game/sdk/LCommonAPI.h"
#include "game/sdk/SdkSettings.h"
#include "game/services/CDKeyPanel.h"
#include "game/services/LogPageManager.h"
#include "game/services/PanelAge.h"
#include "game/services/PanelBanHao.h"
#include "game/services/PanelUserPrivacy.h"
#include "game/services/Payment.h"
#include "game/ui/UiMgr.h"
#include "tests/game/ui/TitleScreenFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace eng;

namespace {

int CanvasChildrenNamed(const std::string& prefix) {
    int n = 0;
    for (Transform* child : UiMgr::self->uiCanvas->transform().children())
        if (!child->gameObject().destroyPending() && child->gameObject().name().rfind(prefix, 0) == 0) ++n;
    return n;
}

std::string MenuPath(const std::string& child) {
    return PanelPath(PanelMainMenu::self->gameObject(), child);
}

using ComplianceTest = TitleScreenFixture;

// The common module with a chosen filing number, remembering the page it was asked to open.
class FakeCommon : public ICommon {
public:
    explicit FakeCommon(std::string license) : license_(std::move(license)) {}
    std::string getGameLicense() override { return license_; }
    bool OpenWebPagePort(const std::string& url, const std::string& obj, const std::string& method) override {
        openedUrl = url;
        closeObject = obj;
        closeMethod = method;
        return true;
    }
    std::string openedUrl, closeObject, closeMethod;

private:
    std::string license_;
};

} // namespace

// The notice: advice first; the number and its start button only after 2 s of game time; its start button hands
// back to the title screen, whose chain then goes on.
TEST_F(ComplianceTest, StartNoticeRevealsItsButtonAfterTwoSecondsAndHandsBackToTheTitleScreen) {
    Boot();
    RunIntro();
    ASSERT_TRUE(w.RunUntil([] { return PanelBanHao::bePanelActive(); }, 10));
    PanelBanHao* notice = PanelBanHao::self;
    const std::string start = PanelPath(notice->gameObject(), "BH/BtnStart");
    EXPECT_TRUE(notice->ZG->activeSelf());
    EXPECT_FALSE(notice->BH->activeSelf());
    EXPECT_FALSE(notice->btnStart->activeInHierarchy());

    w.RunFor(1.2f); // 1.8 s in, counting the click debounce below
    EXPECT_FALSE(ClickAt(start));
    EXPECT_TRUE(PanelBanHao::bePanelActive());
    EXPECT_FALSE(notice->BH->activeSelf());

    w.RunFor(0.3f);
    EXPECT_FALSE(notice->ZG->activeSelf());
    EXPECT_TRUE(notice->BH->activeSelf());
    EXPECT_FALSE(menu->beShowBanHaoBack);
    const int backSounds = Heard("E_Btn_Back");
    ASSERT_TRUE(ClickAt(start));
    EXPECT_FALSE(PanelBanHao::bePanelActive());
    EXPECT_TRUE(menu->beShowBanHaoBack);
    EXPECT_EQ(Heard("E_Btn_Back"), backSounds + 1);
}

// Closing the age notice destroys it at once: an opening in the same frame, or later, loads a fresh copy.
TEST_F(ComplianceTest, AgeNoticeIsDestroyedOnCloseAndEachOpeningIsAFreshCopy) {
    Boot();
    RunIntro();
    CloseNotice();
    const size_t stack = UiMgr::self->PanelAction.size();
    ASSERT_TRUE(Click("Control/BtnAge"));
    ASSERT_TRUE(PanelAge::bePanelActive());
    Ref<GameObject> first(&PanelAge::self->gameObject());
    EXPECT_EQ(UiMgr::self->PanelAction.size(), stack + 1);
    PanelAge::OpenPanel(); // shown already: no second copy
    EXPECT_EQ(CanvasChildrenNamed("PanelAge"), 1);

    ASSERT_TRUE(ClickAt(PanelPath(*first, "Frame/BtnClose")));
    EXPECT_FALSE(first);
    EXPECT_FALSE(PanelAge::bePanelActive());
    EXPECT_EQ(UiMgr::self->PanelAction.size(), stack);

    PanelAge::OpenPanel();
    PanelAge* second = PanelAge::self;
    ASSERT_NE(second, nullptr);
    second->OnClose();
    PanelAge::OpenPanel(); // same frame: the closed copy is not reused
    ASSERT_TRUE(PanelAge::bePanelActive());
    EXPECT_NE(PanelAge::self, second);
    w.Step();
    EXPECT_EQ(CanvasChildrenNamed("PanelAge"), 1);
}

// Accepting keeps the consent for good (written and flushed), ticks the title screen's box, and from then on
// OpenPanel answers false and shows nothing. On the phone the SDK is told, and a failure there is only logged.
TEST(ComplianceTableTest, ConsentIsSavedForGoodAndLaterOpeningsAnswerFalse) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "android" : "editor");
        FrontScreenStatics statics;
        TestWorld world;
        if (phone) {
            Application::SetPlatform(RuntimePlatform::Android);
            RegisterSimulatedDevice();
        }
        ASSERT_TRUE(BootToTitleScreen(world));
        ASSERT_FALSE(PanelMainMenu::self->selectUserPratice->activeSelf());

        ASSERT_TRUE(PanelUserPrivacy::OpenPanel());
        ASSERT_TRUE(PanelUserPrivacy::bePanelActive());
        GameObject& panel = PanelUserPrivacy::self->gameObject();
        world.RunFor(0.6f);
        ASSERT_TRUE(UiDriver::ClickPath(world, PanelPath(panel, "Frame/BtnOK")));
        EXPECT_FALSE(PanelUserPrivacy::bePanelActive());
        EXPECT_TRUE(PanelUserPrivacy::BeUserServerPrivacy);
        EXPECT_EQ(PlayerPrefs::GetInt(PanelUserPrivacy::kConsentKey), 1);
        EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
        EXPECT_TRUE(PanelMainMenu::self->selectUserPratice->activeSelf());
        if (phone) {
            EXPECT_TRUE(world.log().Contains("Controlprivacy"));
            auto sdk = JavaPeerRegistry::Find(GameCenterPeer::kClassName);
            const bool told = sdk && sdk->CallCount("Controlprivacy") == 1;
            EXPECT_TRUE(told || world.log().Contains(": Controlprivacy"));
        }

        EXPECT_FALSE(PanelUserPrivacy::OpenPanel());
        EXPECT_FALSE(PanelUserPrivacy::bePanelActive());
    }
}

TEST_F(ComplianceTest, AStoredConsentShowsNothingAtAll) {
    PlayerPrefs::SetInt(PanelUserPrivacy::kConsentKey, 1);
    Boot();
    EXPECT_FALSE(PanelUserPrivacy::OpenPanel());
    EXPECT_EQ(PanelUserPrivacy::self, nullptr);
    EXPECT_EQ(CanvasChildrenNamed(PanelUserPrivacy::panelName), 0);
}

// Refusing the consent, like the title screen's exit, sends the pending page counts before the channel's exit
// dialog is asked for. Seen on the phone: the page send reaches the log class before "exitGame" reaches the
// payment class.
TEST(ComplianceTableTest, LeavingSendsThePageCountsBeforeTheExitDialog) {
    struct Case {
        const char* name;
        void (*leave)();
    };
    const Case cases[] = {
        {"consent refused", [] { PanelUserPrivacy::self->BtnExit(); }},
        {"title screen exit", [] { PanelMainMenu::self->BtnExit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontScreenStatics statics;
        TestWorld world;
        Application::SetPlatform(RuntimePlatform::Android);
        RegisterSimulatedDevice();
        ASSERT_TRUE(BootToTitleScreen(world));
        LogPageManager* pages = LogPageManager::Instance();
        if (!pages) GTEST_SKIP() << "the page counter has no sender in this build";
        ASSERT_TRUE(PanelUserPrivacy::OpenPanel());

        // The exit dialog notes how many page sends had reached the log class when it was asked for.
        auto log = JavaPeerRegistry::Find(LogApiPeer::kClassName);
        ASSERT_TRUE(log);
        if (!log->HasStaticMethod("sendPageLogT")) log->StaticMethod("sendPageLogT", [](std::vector<JavaValue>&) {});
        std::vector<int> sendsAtExit;
        auto pay = JavaPeerRegistry::Define(Payment::kChannelPayClass);
        pay->StaticMethod(
               "exitGame",
               [&sendsAtExit, log](std::vector<JavaValue>&) { sendsAtExit.push_back(log->CallCount("sendPageLogT")); })
            .StaticMethod("setMapid", [](std::vector<JavaValue>&) {})
            .StaticMethod("IsHaveInternet", [](std::vector<JavaValue>&) { return true; });
        pages->Add(3);
        c.leave();
        world.Step();
        EXPECT_EQ(sendsAtExit, std::vector<int>{1});
    }
}

// The filing number: an empty one keeps the label hidden for the whole run; a number is shown, and a touch
// opens the filing site, whose closing is noted.
TEST(ComplianceTableTest, FilingLabelIsHiddenWhenEmptyAndShownWithItsNumber) {
    struct Case {
        const char* license;
        bool shown;
    };
    for (const Case& c : {Case{"", false}, Case{"京ICP备12345678号-9A", true}}) {
        SCOPED_TRACE(c.license);
        FrontScreenStatics statics;
        TestWorld world;
        auto common = std::make_shared<FakeCommon>(c.license);
        LCommonAPI::mCommonImpl = common;
        ASSERT_TRUE(BootToTitleScreen(world));
        world.RunFor(10.f);
        Transform* icpTF = PanelMainMenu::self->transform().Find("ICP");
        ASSERT_NE(icpTF, nullptr);
        GameObject* icp = &icpTF->gameObject();
        EXPECT_EQ(icp->activeSelf(), c.shown);
        EXPECT_TRUE(world.log().Contains(std::string("icpNumber: ") + c.license));
        if (c.shown) {
            EXPECT_EQ(icpTF->Find("Label")->gameObject().GetComponent<Text>()->text, c.license);
            ASSERT_TRUE(PanelBanHao::bePanelActive()); // the notice covers the screen
            PanelBanHao::self->BtnStart();
            world.RunFor(0.6f);
            ASSERT_TRUE(UiDriver::ClickPath(world, MenuPath("ICP")));
            EXPECT_TRUE(world.log().Contains("点击备案号"));
            EXPECT_EQ(common->openedUrl, SdkSettings::beianUrl());
            ASSERT_TRUE(JavaBridge::SendMessage(common->closeObject, common->closeMethod, ""));
            world.Step(2);
            EXPECT_TRUE(world.log().Contains("页面关闭"));
        }
    }
}

// The gift-code panel holds the top of the back-key stack while shown, starts empty, and hands its code to the
// server bridge, which closes it.
TEST_F(ComplianceTest, GiftCodePanelTakesTheBackKeyAndHandsItsCodeToTheBridge) {
    PlayerPrefs::SetInt("firstPlayGame", 1);
    Boot();
    RunIntro();
    CloseNotice();
    CDKeyPanel* panel = menu->cdKeyPanel.get();
    ASSERT_NE(panel, nullptr);
    panel->cdkeyInput->SetText("OLD");
    const size_t stack = UiMgr::self->PanelAction.size();

    ASSERT_TRUE(Click("GroupTop/BtnCDKey"));
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->cdkeyInput->text(), "");
    EXPECT_EQ(UiMgr::self->PanelAction.size(), stack + 1);
    UiDriver::PressBack(w);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(UiMgr::self->PanelAction.size(), stack);
    EXPECT_TRUE(PanelMainMenu::bePanelActive()); // the back key closed the panel, not the screen

    ASSERT_TRUE(Click("GroupTop/BtnCDKey"));
    panel->cdkeyInput->SetText("GIFT2024");
    ASSERT_TRUE(Click("CDKeyPanel/Frame/BtnOK"));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(UiMgr::self->PanelAction.size(), stack);
}
