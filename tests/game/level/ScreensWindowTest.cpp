// The shipped screens as a player sees them in the window: every picture there is art (no object's name written
// on a shape in its place), the buttons of a panel stand clear of each other inside the frame, and the number
// widgets read as their numbers.
#include "app/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/window/Window.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/TeachMgr.h"
#include "game/player/FollowC.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/SpriteNumber.h"
#include "game/ui/UiMgr.h"
#include "tests/game/level/ChapterPlayFixture.h"
#include "tests/game/ui/TitleScreenFixture.h"
#include "tests/support/CampaignLoadout.h"
#include "tests/support/ScreenCheck.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowShots.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace eng;

namespace {

std::string Lines(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v)
        out += "\n  " + s;
    return out;
}

// Draws the screen and checks it as a player would look at it.
Picture Look(WindowShots& screen, const char* what) {
    SCOPED_TRACE(what);
    const Picture p = screen.Shot();
    EXPECT_EQ(p.w, 960);
    EXPECT_TRUE(screen.win.fallbackLabels().empty())
        << what << " names in place of art:" << Lines(screen.win.fallbackLabels());
    const std::vector<std::string> faults = ScreenCheck::ButtonFaults();
    EXPECT_TRUE(faults.empty()) << what << ":" << Lines(faults);
    // To look at them: SCREENS_DIR=folder keeps each screen as <what>.png.
    if (const char* dir = getenv("SCREENS_DIR")) {
        std::string error;
        screen.win.SaveScreenshot(std::string(dir) + "/" + what + ".png", error);
    }
    return p;
}

SpriteNumber* NumberAt(const Component* panel, const char* path) {
    if (!panel) return nullptr;
    Transform* t = panel->transform().Find(path);
    return t ? t->gameObject().GetComponent<SpriteNumber>() : nullptr;
}

class FrontScreensWindowTest : public TitleScreenFixture {
protected:
    void Open() {
        std::string error;
        ASSERT_TRUE(screen.win.Open({}, error)) << error;
    }
    bool Tap(const Component* panel, const std::string& child) {
        return panel && ClickAt(PanelPath(panel->gameObject(), child));
    }
    WindowShots screen;
};

class LevelScreensWindowTest : public ChapterPlayFixture {
protected:
    // A revive panel of an earlier test's world may be left named as the current one; this world makes its own.
    LevelScreensWindowTest() { PanelGameRelive::self = nullptr; }
    void Open() {
        std::string error;
        ASSERT_TRUE(screen.win.Open({}, error)) << error;
    }
    WindowShots screen;
};

} // namespace

// From the title screen through the garage and its shop to the chapter map and the first goal panel; the shop's
// amounts and prices read as the numbers the cards hold.
TEST_F(FrontScreensWindowTest, TheFrontScreensShowArtAndClearButtonsAndTheShopsPricesRead) {
    Boot();
    RunIntro();
    CloseNotice();
    w.RunFor(1.f);
    Open();
    Look(screen, "title screen");

    ASSERT_TRUE(Click("Control/BtnSelect"));
    ASSERT_TRUE(Click("BtnStart"));
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectTank::bePanelActive(); }, 600));
    UiDriver::DeclineOffers(w);
    Look(screen, "tank garage");

    ASSERT_TRUE(Tap(PanelSelectTank::self, "TopCompent/Coins/BtnAdd"));
    ASSERT_TRUE(w.RunUntil([] { return PanelGameShop::bePanelActive(); }, 300));
    w.RunFor(1.f);
    const Picture gold = Look(screen, "shop, coins");
    int read = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string card = "Frame/Views/GoldView/Card" + std::to_string(i);
        SpriteNumber* amount = NumberAt(PanelGameShop::self, (card + "/BuyNum").c_str());
        ASSERT_NE(amount, nullptr) << card;
        EXPECT_EQ(ScreenCheck::ReadDigits(gold, *amount), std::to_string(amount->nums)) << card;
        ++read;
    }
    ASSERT_TRUE(Tap(PanelGameShop::self, "Frame/Titles/BtnDiamond"));
    w.RunFor(1.f);
    const Picture diamonds = Look(screen, "shop, diamonds");
    for (int i = 0; i < 4; ++i) {
        const std::string card = "Frame/Views/DiamondView/Card" + std::to_string(i);
        SpriteNumber* price = NumberAt(PanelGameShop::self, (card + "/BtnBuy/CostNum").c_str());
        ASSERT_NE(price, nullptr) << card;
        ASSERT_GT(price->nums, 0) << card;
        EXPECT_EQ(ScreenCheck::ReadDigits(diamonds, *price), std::to_string(price->nums)) << card;
        ++read;
    }
    EXPECT_EQ(read, 9);
    ASSERT_TRUE(Tap(PanelGameShop::self, "Frame/BtnBack"));
    w.RunFor(1.f);

    ASSERT_TRUE(Tap(PanelSelectTank::self, "BtnStart"));
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectPlane::bePanelActive(); }, 600));
    UiDriver::DeclineOffers(w);
    Look(screen, "plane garage");
    ASSERT_TRUE(Tap(PanelSelectPlane::self, "BtnStart"));
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectChapter::bePanelActive(); }, 600));
    w.RunFor(1.f);
    Look(screen, "chapter map");
    ASSERT_TRUE(Tap(PanelSelectChapter::self, "BtnStart"));
    ASSERT_TRUE(w.RunUntil([] { return PanelLevelGoal::bePanelActive(); }, 600));
    w.RunFor(1.f);
    Look(screen, "goal panel");
}

// Start pressed before the agreement is ticked: its toast fades out over the title screen, drawn from the one
// picture its text was rendered into.
TEST_F(FrontScreensWindowTest, TheAgreementToastFadesFromOnePictureOfItsText) {
    Boot();
    RunIntro();
    CloseNotice();
    w.RunFor(1.f);
    Open();
    ASSERT_TRUE(Click("BtnStart"));
    w.Step();
    ASSERT_FALSE(UiMgr::self->panelShowTips->specialAniList.empty());
    Ref<CanvasGroup> fade(UiMgr::self->panelShowTips->specialAniList.back()->GetComponent<CanvasGroup>());
    ASSERT_TRUE(fade);
    screen.win.Draw();
    const size_t rendered = screen.win.textsRendered();
    int frames = 0;
    bool looked = false;
    for (; fade && fade->gameObject().activeInHierarchy() && fade->alpha > 0.f && frames < 600; ++frames) {
        w.Step();
        if (!looked && fade->alpha <= 0.5f) {
            Look(screen, "title screen, fading toast");
            looked = true;
        } else {
            screen.win.Draw();
        }
    }
    EXPECT_TRUE(looked);
    EXPECT_GT(frames, 60) << "the toast rises, stays and fades";
    EXPECT_EQ(screen.win.textsRendered(), rendered);
}

// Claiming today's login reward leaves a mark a player sees: the day's tile gets its tick.
TEST_F(FrontScreensWindowTest, ClaimingTheLoginRewardTicksTheDaysTile) {
    FrontScreenStatics::sevenLoginDue = true;
    Boot();
    RunIntro();
    CloseNotice();
    ASSERT_TRUE(w.RunUntil([] { return PanelSevenLogin::bePanelActive(); }, 300));
    w.RunFor(1.f);
    Open();
    Transform* tick = PanelSevenLogin::self->transform().Find("Frame/Tiles/Day1/Gou");
    ASSERT_NE(tick, nullptr);
    // The tick's green, counted over its place on the tile.
    auto green = [&](const Picture& p) {
        Vector3 c[4];
        static_cast<RectTransform&>(*tick).GetWorldCorners(c);
        int n = 0;
        for (float y = c[0].y; y < c[2].y; y += 1.f)
            for (float x = c[0].x; x < c[2].x; x += 1.f)
                n += p.AtScreen(x, y) == 0xff3cdc50u;
        return n;
    };
    EXPECT_EQ(green(Look(screen, "login")), 0);
    ASSERT_TRUE(Tap(PanelSevenLogin::self, "Frame/Buttons/BtnReward"));
    w.RunFor(0.2f);
    ASSERT_TRUE(PanelSevenLogin::bePanelActive());
    EXPECT_GT(green(Look(screen, "login claimed")), 50);
}

// The goal panel of chapter 12 writes 1 and 2 where the chapter number stands; then chapter 1 is played: its HUD
// mid-fight and its clear screen.
TEST_F(LevelScreensWindowTest, TheGoalPanelShowsTheChapterNumberAndTheHudAndClearScreenShowArt) {
    Boot();
    Open();
    data->selectChapterI = 11;
    PanelLevelGoal::OpenPanel(11);
    w.RunFor(1.f);
    const Picture goal = Look(screen, "goal panel of chapter 12");
    SpriteNumber* number = NumberAt(PanelLevelGoal::self, "Frame/Title/ChapterNum");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(ScreenCheck::ReadDigits(goal, *number), "12");
    PanelLevelGoal::self->gameObject().SetActive(false);

    ScriptedPlayer::Options o;
    o.untilClearScreen = true;
    ScriptedPlayer player(o);
    int fighting = 0;
    ASSERT_TRUE(Play(0, player, 600.f, [&] {
        if (GamePanel::bePanelActive() && ++fighting == 20 * 60) Look(screen, "HUD mid-fight");
    }));
    EXPECT_GE(fighting, 20 * 60);
    ASSERT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won);
    w.RunFor(1.f);
    ASSERT_TRUE(PanelGameSuccess::bePanelActive());
    Look(screen, "clear screen");
}

// Standing still until the tank falls: the fail screen as it shows.
TEST_F(LevelScreensWindowTest, TheFailScreenShowsArtAndClearButtons) {
    Boot();
    Open();
    // A later attempt: the tutorials are behind the player.
    for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Dead_UP})
        TeachMgr::setTeachTimes(step, TeachMgr::kFinished);
    ScriptedPlayer::Options o;
    o.standStill = true;
    ScriptedPlayer player(o);
    int shown = 0;
    // The companion plane, held back once it has flown in, leaves the idle tank to the enemies.
    ASSERT_TRUE(Play(0, player, 300.f, [&] {
        if (FollowC* plane = FollowC::self; plane && plane->isenteralready) plane->setisstandby(true);
        if (PanelGameFail::bePanelActive() && ++shown == 30) Look(screen, "fail screen");
    })) << w.log().Dump();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Lost);
    EXPECT_GE(shown, 30);
}

// The first boss chapter with the loadout the campaign reaches it with: the fight with the logger and his robot
// tank, boss gauge and all.
TEST_F(LevelScreensWindowTest, TheBossFightShowsArtAndClearButtons) {
    Boot();
    Open();
    ASSERT_TRUE(ApplyCampaignLoadout(*data, kCampaignLoadouts[4]));
    ScriptedPlayer player;
    int frame = 0, bossFrames = 0;
    Play(4, player, 600.f, [&] {
        if (++frame % 30 != 0 || bossFrames > 0) return;
        for (GameObject* go : w.engine().AllObjects())
            if (go->activeInHierarchy() && go->name().starts_with("Boss0") && GamePanel::bePanelActive() &&
                !PanelStoryDialog::bePanelActive()) {
                bossFrames = frame;
                w.RunFor(3.f);
                Look(screen, "boss fight");
                break;
            }
    });
    EXPECT_GT(bossFrames, 0) << "no boss came";
}
