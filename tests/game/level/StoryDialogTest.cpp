#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/Utf8.h"
#include "game/core/InitSet.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/DoDialogAni.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/StoryDialogMgr.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace eng;
using P = DialogPath;

namespace {

DialogDetails Line(DialogRole role, const std::string& tx, float delay = 5.f) {
    DialogDetails d;
    d.roleType = role;
    d.dialogTx = tx;
    d.delaytime = delay;
    return d;
}

StroyDialog Dialog(int chapter, P path, std::vector<DialogDetails> lines, bool again = false) {
    StroyDialog s;
    s.chapterI = chapter;
    s.dialogPath = path;
    s.dialogList = std::move(lines);
    s.BeShowAgain = again;
    return s;
}

// The shipped game at its title screen, with the shipped dialogue panel and a dialogue table made in code.
class StoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.LoadScene("Boot"));
        ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
        UiMgr::self->HideMenuPanels();
        mgr = StoryDialogMgr::self;
        ASSERT_NE(mgr, nullptr);
        TimeScale::pauseNum = 0;
        TimeScale::SetPause(false);
    }
    void TearDown() override { TimeScale::pauseNum = 0; }

    void UseTable(std::vector<StroyDialog> table) {
        mgr->storyDialog = std::move(table);
        StoryDialogMgr::beShowDialogFlag.assign(mgr->storyDialog.size(), 0);
    }
    // The dialogue that plays now for the chapter index and moment, as an index into the table; -1 none.
    int Selected(int chapterI, P path) {
        StroyDialog* d = mgr->beShowDialog(chapterI, path);
        return d ? static_cast<int>(d - mgr->storyDialog.data()) : -1;
    }
    DoDialogAni* TextOf(DialogRole role) {
        return PanelStoryDialog::self->dialogDetailsTF[static_cast<size_t>(role)].dialogText.get();
    }
    bool PortraitShown(DialogRole role) {
        const auto& slot = PanelStoryDialog::self->dialogDetailsTF[static_cast<size_t>(role)];
        return slot.dialogRole && slot.dialogRole->gameObject().activeInHierarchy();
    }

    TestWorld w;
    StoryDialogMgr* mgr = nullptr;
};

TEST_F(StoryDialogTest, ADialoguePlaysOncePerAttemptAndAWinMarksItSeenUnlessItMayShowAgain) {
    UseTable({Dialog(1, P::Path_ChapterStart, {Line(DialogRole::Role_BRN, "a")}),
              Dialog(1, P::Path_ChapterStart, {Line(DialogRole::Role_TMB, "b")}),
              Dialog(1, P::Path_ChapterEnd, {Line(DialogRole::Role_BRN, "c")}, true),
              Dialog(2, P::Path_ChapterStart, {Line(DialogRole::Role_BRN, "d")})});
    // Two dialogues of one moment: the first, then the second the next time that moment comes.
    EXPECT_EQ(Selected(0, P::Path_ChapterStart), 0);
    mgr->storyDialog[0].beShow = true;
    EXPECT_EQ(Selected(0, P::Path_ChapterStart), 1);
    mgr->storyDialog[1].beShow = true;
    EXPECT_EQ(Selected(0, P::Path_ChapterStart), -1);
    EXPECT_EQ(Selected(0, P::Path_FlySky), -1) << "no dialogue for that moment";
    mgr->storyDialog[2].beShow = true;

    // A lost attempt marks nothing: the next attempt plays them again.
    StoryDialogMgr::SetInit();
    EXPECT_EQ(Selected(0, P::Path_ChapterStart), 0);

    // A won attempt marks what it showed, except the dialogue that may show again; the marks are saved.
    mgr->storyDialog[0].beShow = mgr->storyDialog[2].beShow = true;
    mgr->SetShowDialogFlag(0);
    StoryDialogMgr::SetInit();
    EXPECT_EQ(Selected(0, P::Path_ChapterStart), 1) << "the second was not shown in the won attempt";
    EXPECT_EQ(Selected(0, P::Path_ChapterEnd), 2);
    EXPECT_EQ(Selected(1, P::Path_ChapterStart), 3) << "another chapter is untouched";
    EXPECT_EQ(PlayerPrefs::GetInt("beShowDialogFlag0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("beShowDialogFlag2"), 0);

    // A later start reads the marks back.
    StoryDialogMgr::beShowDialogFlag.assign(mgr->storyDialog.size(), 0);
    StoryDialogMgr::GetDialogFlag();
    EXPECT_EQ(StoryDialogMgr::beShowDialogFlag[0], 1);
    EXPECT_EQ(StoryDialogMgr::beShowDialogFlag[1], 0);

    InitSet::self->beCancleDialog = true;
    EXPECT_EQ(Selected(1, P::Path_ChapterStart), -1) << "dialogues switched off";
    InitSet::self->beCancleDialog = false;
}

TEST_F(StoryDialogTest, APlayingDialogueHoldsTheGameTypesItsLinesAndTapsCompleteThenAdvance) {
    UseTable({Dialog(1, P::Path_ChapterEnd,
                     {Line(DialogRole::Role_BRN, "第一句话比较长一些，要打一会儿字"),
                      Line(DialogRole::Role_TMB, "第二句"), Line(DialogRole::Role_VST, "第三句", 2.f)})});
    const int success = PanelGameSuccess::openCalls;
    ASSERT_TRUE(PanelStoryDialog::OpenPanel(0, P::Path_ChapterEnd));
    PanelStoryDialog* panel = PanelStoryDialog::self;
    ASSERT_TRUE(PanelStoryDialog::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 1);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(mgr->storyDialog[0].beShow);
    EXPECT_EQ(panel->dialogListIndex, 0);
    EXPECT_TRUE(PortraitShown(DialogRole::Role_BRN));
    EXPECT_FALSE(PortraitShown(DialogRole::Role_TMB));

    // The line types in real time while the game is held; a tap completes it without moving on.
    DoDialogAni* first = TextOf(DialogRole::Role_BRN);
    w.RunFor(0.2f);
    ASSERT_TRUE(first->showDialogAni);
    const size_t typed = Utf8::Length(first->dialogTX->text);
    EXPECT_GT(typed, 0u);
    EXPECT_LT(typed, Utf8::Length(first->dialogStr));
    panel->BtnTouch();
    EXPECT_EQ(first->dialogTX->text, first->dialogStr);
    EXPECT_EQ(panel->dialogListIndex, 0);
    panel->BtnTouch();
    EXPECT_EQ(panel->dialogListIndex, 1);
    EXPECT_TRUE(PortraitShown(DialogRole::Role_TMB));
    EXPECT_FALSE(PortraitShown(DialogRole::Role_BRN)) << "only the speaker's portrait shows";

    // A line left alone moves on after its time, counted in real seconds although the game is held.
    w.RunFor(4.8f);
    EXPECT_EQ(panel->dialogListIndex, 1);
    w.RunFor(0.3f);
    EXPECT_EQ(panel->dialogListIndex, 2);
    w.RunFor(2.1f);

    // Past the last line: the panel goes, the game goes on and the chapter's end leads to the clear screen.
    EXPECT_FALSE(PanelStoryDialog::bePanelActive());
    EXPECT_EQ(panel->dialogListIndex, -1);
    EXPECT_EQ(PanelGameSuccess::openCalls, success + 1);
    // The dialogue's hold is given back; what holds the game now is the clear screen's own.
    const int clearHold = PanelGameSuccess::bePanelActive() ? 1 : 0;
    EXPECT_EQ(TimeScale::pauseNum, clearHold);

    // Shown in this attempt, it does not play again; the caller goes on by itself.
    EXPECT_FALSE(PanelStoryDialog::OpenPanel(0, P::Path_ChapterEnd));
    EXPECT_FALSE(PanelStoryDialog::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, clearHold);
    EXPECT_EQ(PanelGameSuccess::openCalls, success + 1);
}

// The shipped opening of the first chapter, tapped through on the shipped panel: each line shows only its
// speaker, portrait and text together, each speaker's text on that speaker's side of the box, and the portraits
// carry the speakers' names rather than their code names.
TEST_F(StoryDialogTest, TheShippedOpeningShowsOneSpeakerAtATimeByNameOnTheirOwnSide) {
    const StroyDialog* opening = mgr->beShowDialog(0, P::Path_ChapterStart);
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(PanelStoryDialog::OpenPanel(0, P::Path_ChapterStart));
    PanelStoryDialog* panel = PanelStoryDialog::self;
    auto textShown = [&](DialogRole role) {
        const DoDialogAni* t = TextOf(role);
        return t && t->gameObject().activeInHierarchy();
    };
    auto textCentre = [&](DialogRole role) {
        return UiPointer::ScreenCenterOf(*dynamic_cast<RectTransform*>(&TextOf(role)->transform()));
    };
    ASSERT_TRUE(panel->btnTouch);
    const Vector2 touch = UiPointer::ScreenCenterOf(*dynamic_cast<RectTransform*>(&panel->btnTouch->transform()));
    std::vector<Vector2> where(6);
    std::set<int> spoke;
    for (size_t i = 0; i < opening->dialogList.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const DialogRole speaker = opening->dialogList[i].roleType;
        ASSERT_EQ(panel->dialogListIndex, static_cast<int>(i));
        w.Step();
        for (int r = 0; r < 6; ++r) {
            const auto role = static_cast<DialogRole>(r);
            EXPECT_EQ(PortraitShown(role), role == speaker) << r;
            EXPECT_EQ(textShown(role), role == speaker) << "only the speaker's line is on screen: " << r;
        }
        where[static_cast<size_t>(speaker)] = textCentre(speaker);
        // The line stands below the speaker's name, not over it.
        Vector3 text[4], name[4];
        dynamic_cast<RectTransform*>(&TextOf(speaker)->transform())->GetWorldCorners(text);
        const Transform* label = panel->dialogDetailsTF[static_cast<size_t>(speaker)].dialogRole->Find("Name");
        ASSERT_NE(label, nullptr);
        dynamic_cast<const RectTransform*>(label)->GetWorldCorners(name);
        EXPECT_LE(text[1].y, name[0].y);
        spoke.insert(static_cast<int>(speaker));
        // Tap until the line moves on, as a finger does (the first tap completes a typing line).
        for (int tap = 0; tap < 20 && panel->dialogListIndex == static_cast<int>(i); ++tap) {
            UiDriver::ClickScreen(w, touch);
            w.RunFor(0.2f);
        }
    }
    EXPECT_FALSE(PanelStoryDialog::bePanelActive());
    ASSERT_GE(spoke.size(), 3u) << "the opening has three speakers";
    // The tank's driver speaks from the left, the plane's pilot from the right.
    EXPECT_LT(where[static_cast<size_t>(DialogRole::Role_BRN)].x, where[static_cast<size_t>(DialogRole::Role_TMB)].x);

    const std::vector<std::string> codes = {"BRN", "TMB", "VST", "Pellum", "JQR", "Orvane"};
    std::set<std::string> names;
    for (size_t r = 0; r < codes.size(); ++r) {
        const auto& slot = panel->dialogDetailsTF[r];
        ASSERT_TRUE(slot.dialogRole);
        const Transform* label = slot.dialogRole->Find("Name");
        ASSERT_NE(label, nullptr) << codes[r];
        const std::string& name = label->gameObject().GetComponent<Text>()->text;
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find(codes[r]), std::string::npos) << "a name, not the code " << codes[r];
        names.insert(name);
    }
    EXPECT_EQ(names.size(), codes.size()) << "every speaker has a name of their own";
    // The driver introduces himself in the opening; his portrait says the same name.
    const std::string driver =
        panel->dialogDetailsTF[0].dialogRole->Find("Name")->gameObject().GetComponent<Text>()->text;
    EXPECT_NE(opening->dialogList[0].dialogTx.find(driver), std::string::npos) << driver;
}

// The typewriter on its own: a text widget, steps in game time.
TEST(DoDialogAniTest, TypesItsStepsOfCharactersAndEndsWithTheWholeText) {
    TestWorld w;
    GameObject* go = w.Create("Line");
    go->SetActive(false);
    go->AddComponent<Text>();
    auto* ani = go->AddComponent<DoDialogAni>();
    ani->ignoreTime = false;
    ani->intervalTime = 0.1f;
    ani->dialogIndex = 3;
    go->SetActive(true);
    ani->SetDialogStr("一二三四五六七");
    std::vector<size_t> seen;
    for (int i = 0; i < 60; ++i) {
        w.Step();
        const size_t n = Utf8::Length(ani->dialogTX->text);
        if (seen.empty() || seen.back() != n) seen.push_back(n);
    }
    EXPECT_EQ(seen, (std::vector<size_t>{0, 3, 6, 7}));
    EXPECT_FALSE(ani->showDialogAni);

    // Whole at once when asked; a restart types again from nothing.
    ani->SetDialogStr("八九十");
    w.Step(2);
    ani->SetDialogOver();
    EXPECT_EQ(ani->dialogTX->text, "八九十");
    EXPECT_FALSE(ani->showDialogAni);
    w.RunFor(0.5f);
    EXPECT_EQ(ani->dialogTX->text, "八九十");
}

} // namespace

namespace {

// The marks saved by an earlier game hold after the next start, whichever of the saved state and the table
// comes up first.
TEST(StoryDialogStartTest, MarksSavedByAnEarlierGameHoldAfterTheNextStart) {
    TestWorld w;
    PlayerPrefs::SetInt("beShowDialogFlag0", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    StoryDialogMgr* mgr = StoryDialogMgr::self;
    ASSERT_NE(mgr, nullptr);
    ASSERT_FALSE(mgr->storyDialog.empty());
    ASSERT_EQ(StoryDialogMgr::beShowDialogFlag.size(), mgr->storyDialog.size());
    EXPECT_EQ(StoryDialogMgr::beShowDialogFlag[0], 1);
    const StroyDialog& first = mgr->storyDialog[0];
    const int chapterI = first.chapterI - 1;
    EXPECT_NE(mgr->beShowDialog(chapterI, first.dialogPath), &first) << "seen for good, it does not play again";
}

// A panel that was only looked up, never shown, lets go of its instance when its world goes.
TEST(StoryDialogStartTest, APanelFoundButNeverShownLetsGoOfItsInstanceWithItsWorld) {
    {
        TestWorld w;
        ASSERT_TRUE(w.LoadScene("Boot"));
        ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500));
        EXPECT_FALSE(PanelStoryDialog::OpenPanel(7, DialogPath::Path_FlySky));
        EXPECT_FALSE(PanelStoryDialog::bePanelActive());
        EXPECT_FALSE(PanelStoryDialog::OpenPanel(7, DialogPath::Path_FlySky)) << "looked up again";
    }
    EXPECT_EQ(PanelStoryDialog::self, nullptr);
}

} // namespace
