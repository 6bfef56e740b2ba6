/*
 * Opens the options panel from its template and checks what a player would see, hear or find in
 * the log. The fixture builds a world with a sound manager, a bare UI root and a canvas; a test
 * then opens the panel, presses its buttons by transform path and reads the panel, the sound
 * sources or the back stack. Platform and Java classes are set through static calls, outside the
 * world, so a test sets them before it opens the panel and they are put back afterwards.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "engine/ui/Button.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/Payment.h"
#include "game/ui/PanelGameOption.h"
#include "game/ui/UiMgr.h"
#include "tests/support/Speakers.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// The shipped options template under a bare UI root, with the shipped sound manager.
class OptionsPanelTest : public ::testing::Test {
protected:
    // SoundEffectMgr::self is read right after the instantiation with no step between, so the
    // manager has to have registered itself by then. The UiMgr is added by code, not loaded from a
    // template, so its canvas must be assigned by hand before the first step.
    OptionsPanelTest() {
        w.Instantiate("Managers/SoundEffectMgr");
        sound = SoundEffectMgr::self;
        GameObject* root = w.Create("GameUI");
        GameObject* canvas = GameObject::Create("UICanvas", &root->transform(), true);
        ui = root->AddComponent<UiMgr>();
        ui->uiCanvas = canvas;
        w.Step();
    }
    // The platform outlives the world. Putting it back here and not in the tests also covers a
    // test that an ASSERT ends early.
    ~OptionsPanelTest() override { Application::SetPlatform(RuntimePlatform::Editor); }

    // Gives the panel one frame to settle before a test looks at it. The result is null when
    // nothing was opened, so callers assert it first.
    PanelGameOption* Open() {
        PanelGameOption::OpenPanel();
        w.Step();
        return PanelGameOption::self;
    }
    // Invokes the button's event directly, with no pointer or raycast involved. The path is
    // relative to the panel's root. A failing ASSERT leaves this helper, not the calling test,
    // which goes on with its next line.
    void Press(PanelGameOption* panel, const std::string& path) {
        Transform* t = panel->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        Button* b = t->gameObject().GetComponent<Button>();
        ASSERT_NE(b, nullptr) << path;
        b->onClick.Invoke();
        w.Step();
    }
    // Reads the object's own flag, not that of its parents. An unset or destroyed reference counts
    // as not shown, so a false result alone does not prove that the object exists.
    static bool Shown(const Ref<Transform>& t) { return t && t->gameObject().activeSelf(); }

    TestWorld w;
    SoundEffectMgr* sound = nullptr;
    UiMgr* ui = nullptr;
};

TEST_F(OptionsPanelTest, EachOpeningIsAFreshCopyWhosePicturesFollowTheMusicVolume) {
    ASSERT_NE(sound, nullptr);
    PanelGameOption* first = Open();
    ASSERT_NE(first, nullptr);
    // The raw pointer cannot tell that its panel is gone. A Ref turns false once its object is
    // destroyed, so the check after closing goes through it.
    Ref<PanelGameOption> firstRef(first);
    EXPECT_TRUE(PanelGameOption::bePanelActive());
    EXPECT_TRUE(Shown(first->musicOn));
    EXPECT_FALSE(Shown(first->musicOff));
    EXPECT_FALSE(Shown(first->btnMore)) << "no more-games page off the phone";
    ASSERT_EQ(ui->PanelAction.size(), 1u);

    UiDriver::PressBack(w);
    w.Step();
    EXPECT_EQ(PanelGameOption::self, nullptr);
    EXPECT_FALSE(firstRef) << "closing destroys the panel";
    EXPECT_TRUE(ui->PanelAction.empty());

    // The volume changes while no panel is open, so the next copy has to read it as it opens: at 0
    // the off picture shows and the on picture does not.
    sound->bgAS->SetVolume(0.f);
    PanelGameOption* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(Shown(second->musicOn));
    EXPECT_TRUE(Shown(second->musicOff));
}

TEST_F(OptionsPanelTest, TheSoundSwitchTurnsEverythingOnWithMenuMusicAndOffAgain) {
    // Silence first, so that the first press below is the one that turns the sound on.
    sound->SetAllSoundStop();
    PanelGameOption* panel = Open();
    ASSERT_NE(panel, nullptr);

    Press(panel, "PanelOption/BtnMusic");
    EXPECT_TRUE(sound->beAllSoundPlay);
    EXPECT_EQ(sound->bgAS->volume(), 1.f);
    // Comparing clip paths shows that switching on also selects the menu track and does not merely
    // raise the volume.
    EXPECT_EQ(sound->bgAS->clip.path(), sound->M_BG_Menu.path());
    EXPECT_TRUE(sound->bgAS->isPlaying());
    EXPECT_TRUE(Shown(panel->musicOn));
    EXPECT_FALSE(Shown(panel->musicOff));

    Press(panel, "PanelOption/BtnMusic");
    EXPECT_FALSE(sound->beAllSoundPlay);
    EXPECT_EQ(sound->bgAS->volume(), 0.f);
    EXPECT_EQ(sound->effectAS->volume(), 0.f);
    EXPECT_FALSE(Shown(panel->musicOn));
    EXPECT_TRUE(Shown(panel->musicOff));
}

// What the switch does is heard: the menu music reaches the speakers while it is on, and nothing once it is off.
TEST_F(OptionsPanelTest, TheSoundSwitchIsHeardThroughTheSpeakers) {
    Speakers speakers;
    ASSERT_TRUE(speakers.open) << speakers.error;
    sound->SetAllSoundStop();
    PanelGameOption* panel = Open();
    ASSERT_NE(panel, nullptr);

    Press(panel, "PanelOption/BtnMusic");
    EXPECT_GT(speakers.Listen(w, 0.4f), 0u);
    EXPECT_TRUE(speakers.out.Heard(sound->M_BG_Menu->name));

    Press(panel, "PanelOption/BtnMusic");
    // The first 0.1 s may still carry sound queued before the press, so its count is thrown away;
    // the 0.4 s after it must hold nothing.
    speakers.Listen(w, 0.1f); // the buffer in flight drains
    EXPECT_EQ(speakers.Listen(w, 0.4f), 0u);
}

// The about and help pages: their text (the phone channel's, none off the phone), and the back key closing the
// page before the panel.
TEST_F(OptionsPanelTest, PagesShowTheChannelTextsAndTakeTheBackKeyFirst) {
    struct Case {
        bool phone;
        const char* button;
        const char* page;
        std::string text;
    };
    // The channel below is registered for all four rows, so the empty texts come from the platform
    // being the Editor and not from a channel without texts.
    const std::vector<Case> cases = {{false, "PanelOption/BtnAbout", "PanelAbout", ""},
                                     {false, "PanelOption/BtnHelp", "PanelHelp", ""},
                                     {true, "PanelOption/BtnAbout", "PanelAbout", "渠道关于"},
                                     {true, "PanelOption/BtnHelp", "PanelHelp", "渠道帮助"}};
    PaymentTarvicPeer::Settings channel;
    channel.about = "渠道关于";
    channel.help = "渠道帮助";
    PaymentTarvicPeer::Register(channel);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.phone ? " on the phone" : " off the phone"));
        // Set before opening, so that the panel meets the right platform from its first moment.
        Application::SetPlatform(c.phone ? RuntimePlatform::Android : RuntimePlatform::Editor);
        PanelGameOption* panel = Open();
        ASSERT_NE(panel, nullptr);
        GameObject& page = panel->transform().Find(c.page)->gameObject();
        Transform* text = page.transform().Find("Text");
        ASSERT_NE(text, nullptr);
        // A text left from an earlier opening must not survive.
        text->gameObject().GetComponent<Text>()->text = "stale";
        Press(panel, c.button);
        EXPECT_TRUE(page.activeSelf());
        EXPECT_EQ(text->gameObject().GetComponent<Text>()->text, c.text);
        // One entry for the panel and one for the page. Through a case the stack goes 1, 2, 1, 0,
        // and the empty end lets the next case start afresh.
        EXPECT_EQ(ui->PanelAction.size(), 2u);

        UiDriver::PressBack(w);
        w.Step();
        // The same instance must still be there: the first back press hides the page and brings
        // the options back, and the second one closes the panel.
        ASSERT_EQ(PanelGameOption::self, panel);
        EXPECT_FALSE(page.activeSelf());
        EXPECT_TRUE(panel->panelOptoin->gameObject().activeSelf());
        EXPECT_EQ(ui->PanelAction.size(), 1u);

        UiDriver::PressBack(w);
        w.Step();
        EXPECT_EQ(PanelGameOption::self, nullptr);
        EXPECT_TRUE(ui->PanelAction.empty());
    }
}

TEST_F(OptionsPanelTest, ThePageExitButtonShowsTheOptionsAgain) {
    PanelGameOption* panel = Open();
    ASSERT_NE(panel, nullptr);
    Press(panel, "PanelOption/BtnHelp");
    Press(panel, "PanelHelp/BtnExit");
    EXPECT_FALSE(panel->panelHelp->gameObject().activeSelf());
    EXPECT_TRUE(PanelGameOption::bePanelActive());
    // The page's entry has to go with the page. If it stayed, the next back press would be spent
    // on a page already hidden.
    EXPECT_EQ(ui->PanelAction.size(), 1u);
}

TEST_F(OptionsPanelTest, PrivacyAndAgreementButtonsOpenTheMakersPages) {
    std::vector<std::string> calls;
    Application::SetPlatform(RuntimePlatform::Android);
    JavaPeerRegistry::Define("com.tarvic.gamecenter.sdk.offline.api.SdkAPI")
        ->StaticMethod("jumpUserprivacyPage", [&] { calls.push_back("privacy"); })
        .StaticMethod("jumpUserServerPage", [&] { calls.push_back("agreement"); });
    PanelGameOption* panel = Open();
    ASSERT_NE(panel, nullptr);
    Press(panel, "PanelOption/BtnYSTK");
    Press(panel, "PanelOption/BtnYHXY");
    // Comparing the whole list catches swapped buttons as well as a call made twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"privacy", "agreement"}));
    // The callbacks refer to the local vector, so they must be gone before it is.
    JavaPeerRegistry::Unregister("com.tarvic.gamecenter.sdk.offline.api.SdkAPI");
}

TEST_F(OptionsPanelTest, OnThePhoneTheChannelSuppliesTextsAndTheMoreGamesPage) {
    int moreGames = 0;
    Application::SetPlatform(RuntimePlatform::Android);
    JavaPeerRegistry::Define(Payment::kChannelPayClass)
        ->StaticMethod("haveMoreGame", [] { return true; })
        .StaticMethod("startMoreGame", [&](JavaObjectPtr) { ++moreGames; })
        .StaticMethod("getaboutstr", [] { return std::string("渠道关于"); });
    PanelGameOption* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The button needs both the phone platform and a channel that answers true; in the Editor the
    // first test finds it hidden.
    EXPECT_TRUE(Shown(panel->btnMore));
    Press(panel, "PanelOption/BtnMore");
    EXPECT_EQ(moreGames, 1);
    Press(panel, "PanelOption/BtnAbout");
    EXPECT_EQ(panel->panelAbout->aboutText->text, "渠道关于");
    // The help call is missing on this channel: logged, and the page stays empty.
    Press(panel, "PanelAbout/BtnExit");
    Press(panel, "PanelOption/BtnHelp");
    EXPECT_EQ(panel->panelHelp->helpTF->text, "");
    EXPECT_GE(w.log().Count(LogLevel::Error, "gethelpstr"), 1);
    JavaPeerRegistry::Unregister(Payment::kChannelPayClass);
}

TEST_F(OptionsPanelTest, RefusedAccountDeletionIsLogged) {
    PanelGameOption* panel = Open();
    ASSERT_NE(panel, nullptr);
    Press(panel, "PanelOption/BtnZHZX");
    // The press has already stepped once. The further frames leave room for an answer that arrives
    // later.
    w.Step(3);
    EXPECT_TRUE(w.log().Contains("取消注销"));
}

} // namespace
