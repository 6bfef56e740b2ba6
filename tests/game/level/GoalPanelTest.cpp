/*
 * Checks the panels shown before a chapter or an endless run: what they display, and which checks
 * a start has to pass. Two plain tests cover the goal wording and the suggested vehicle without a
 * world; the others call Boot first, then set health, energy, cards and progress, open a panel and
 * press its buttons. A start goes through tank repair, plane repair and energy in that order, and
 * only then spends energy and cards, logs the start page and closes the panel. Each refusal must
 * therefore leave all of these untouched.
 */
#include "engine/ui/Text.h"
#include "game/garage/CardControl.h"
#include "game/garage/PanelGameRepair.h"
#include "game/garage/PanelHeartTips.h"
#include "game/garage/PushRoleShow.h"
#include "game/level/ChapterMgr.h"
#include "game/level/GoalPush.h"
#include "game/level/LevelTarget.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"
#include "game/level/PanelTeach.h"
#include "game/services/ADControl.h"
#include "game/ui/UiMgr.h"
#include "tests/game/level/GoalPanelFixture.h"

using namespace eng;

namespace {

class GoalPanelTest : public GoalPanelFixture {
protected:
    // The index is both stored as the selection and passed to the panel, so the two agree. The
    // result can be null if the panel did not open, which callers check.
    PanelLevelGoal* OpenGoal(int chapter) {
        data->selectChapterI = chapter;
        PanelLevelGoal::OpenPanel(chapter);
        w.Step();
        return PanelLevelGoal::self;
    }
    // The panel pointer may be unset, which counts as not shown.
    bool LoadingShown() const {
        PanelLoading* l = UiMgr::self->panelLoading.get();
        return l && l->gameObject().activeSelf();
    }
    // Adds each comparison as 0 or 1, giving the number of start pages logged so far.
    int StartPages() const {
        int n = 0;
        for (const PageLog& p : records.pageLogs)
            n += p.GoalPage == "开始";
        return n;
    }
};

TEST(GoalPanelText, TheGoalOfEachChapterKindInWords) {
    using C = ChapterMgr::ChapterContrl;
    // Begins with a default chapter and lets the passed function fill in only the field its type
    // reads.
    auto make = [](ChapterTargetType type, auto set) {
        C c;
        c.chapterType = type;
        set(c);
        return c;
    };
    // The two time limits fix the number format: 60 is written without decimals, while 45.5 keeps
    // its fraction. The boss cases share one type and differ only in bossEnum, which picks the
    // words.
    const struct {
        C chapter;
        std::string text;
    } cases[] = {
        {make(ChapterTargetType::Resuce_Animal, [](C& c) { c.resuceAnimalNum = 12; }), "拯救12只小动物"},
        {make(ChapterTargetType::Resuce_Animal_Mode, [](C& c) { c.resuceAnimalModeNums = 3; }), "拯救3波小动物"},
        {make(ChapterTargetType::Limit_Time, [](C& c) { c.limitTime = 60.f; }), "坚守阵地60秒"},
        {make(ChapterTargetType::Limit_Time, [](C& c) { c.limitTime = 45.5f; }), "坚守阵地45.5秒"},
        {make(ChapterTargetType::Resuce_Boss, [](C& c) { c.bossEnum = ChapterBossEnum::Boss_VST; }), "击败伐木大机器"},
        {make(ChapterTargetType::Resuce_Boss, [](C& c) { c.bossEnum = ChapterBossEnum::Boss_Pig; }), "击败狂暴大野猪"},
        {make(ChapterTargetType::Resuce_Boss, [](C& c) { c.bossEnum = ChapterBossEnum::Boss_Fly; }), "击败垃圾大王"},
        {make(ChapterTargetType::Reach_End, [](C&) {}), "抵达终点"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelTarget::GoalText(c.chapter), c.text);
}

TEST(GoalPanelText, EveryThirdChapterSuggestsAPlane) {
    // Indexes count from 0, so 2, 5 and 8 are the third, sixth and ninth chapters; each leaves 2
    // when divided by 3.
    for (int chapter : {2, 5, 8})
        EXPECT_EQ(GoalPush::SuggestedType(chapter), RoleType::T_Plane) << chapter;
    for (int chapter : {0, 1, 3, 4})
        EXPECT_EQ(GoalPush::SuggestedType(chapter), RoleType::T_Tank) << chapter;
}

TEST_F(GoalPanelTest, OpensForTheSelectedChapterWithTheFingerAndCardsByProgress) {
    Boot();
    // Set after Boot, which refills the chapter table, and before the panel opens and builds its
    // text.
    ChapterMgr::self->chaptersCtrl[2].chapterType = ChapterTargetType::Limit_Time;
    ChapterMgr::self->chaptersCtrl[2].limitTime = 45.5f;

    // First launch: nothing passed, the finger points at Start and no cards are offered.
    data->savePassChapterI = -1;
    PanelLevelGoal* goal = OpenGoal(2);
    ASSERT_NE(goal, nullptr) << w.log().Dump();
    EXPECT_TRUE(PanelLevelGoal::bePanelActive());
    EXPECT_EQ(goal->chapterId, 2);
    EXPECT_EQ(goal->levelTarget->targetTX->text, "坚守阵地45.5秒");
    EXPECT_TRUE(PanelTeach::self->beShowFreeTeach);
    EXPECT_EQ(PanelTeach::self->freeTeachParent.get(), goal->btnStartTF.get());
    EXPECT_FALSE(goal->cardControl->gameObject().activeSelf());
    PushRoleShow* show = goal->goalPush->pushRoleShow.get();
    // Index 2 is a third chapter, so the plane is suggested at first and the second tab carries
    // the marker.
    EXPECT_EQ(show->roleType, RoleType::T_Plane);
    EXPECT_FALSE(goal->goalPush->selectrole1->activeSelf());
    EXPECT_TRUE(goal->goalPush->selectrole2->activeSelf());

    // The tank tab switches the suggestion.
    Tap(goal->goalPush->btnRole1.get());
    EXPECT_EQ(show->roleType, RoleType::T_Tank);
    EXPECT_TRUE(goal->goalPush->selectrole1->activeSelf());

    // Back closes it; after a passed chapter the cards are offered and no finger shows.
    Tap(goal->btnBack.get());
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    // Puts the finger from the first opening away, so the check below shows that the second
    // opening did not raise it.
    PanelTeach::self->SetFreeTeach(nullptr, Vector3(0.f, 0.f, 0.f), false, TeachFingerDic::F_RightUp);
    // Holds the index of the last passed chapter: 0 means the first one is passed, where -1 meant
    // none.
    data->savePassChapterI = 0;
    OpenGoal(1);
    EXPECT_TRUE(goal->cardControl->gameObject().activeSelf());
    EXPECT_FALSE(PanelTeach::self->beShowFreeTeach);
    // Chapter 1 kept its default entry, so the reused panel must replace the time limit text with
    // the one for reaching the end.
    EXPECT_EQ(goal->levelTarget->targetTX->text, "抵达终点");
}

TEST_F(GoalPanelTest, StartsOnlyAfterTheRepairEnergyAndCardChecks) {
    Boot();
    data->savePassChapterI = 3;
    data->curPlayerI = 0;
    data->curFollowCI = 0;
    // Tank, plane and energy all fail at once, so the order in which the prompts appear shows the
    // order of the checks.
    data->_savePlayers[0].Hp = 0;
    data->_saveFollowC[0].Hp = 0;
    energy->curEnargy = 0;
    // The three cards are 102 for coins, 103 for the shield and 104 for time, as the counts after
    // the start bear out.
    HoldItem(102, 1);
    HoldItem(104, 2);
    PanelLevelGoal* goal = OpenGoal(3);
    ASSERT_NE(goal, nullptr);
    Tap(goal->btnCard1.get());
    Tap(goal->btnCard3.get());
    // No shield card is held and no video is ready to win one: it stays off.
    ADControl::instance->beTestADSite = true;
    ADControl::instance->AdSiteInfo.clear();
    Tap(goal->btnCard2.get());
    EXPECT_TRUE(goal->cardControl->beUseCardCoin);
    EXPECT_FALSE(goal->cardControl->beUseCardShield);
    EXPECT_TRUE(goal->cardControl->beUseCardTime);

    // Run after each refusal: choosing a card only marks it, and its count must not drop until a
    // start goes through.
    auto nothingSpent = [&] {
        EXPECT_TRUE(PanelLevelGoal::bePanelActive());
        EXPECT_EQ(Held(102), 1);
        EXPECT_EQ(Held(104), 2);
        EXPECT_FALSE(data->beUseCardAddCoin);
        EXPECT_EQ(StartPages(), 0);
        EXPECT_FALSE(LoadingShown());
    };
    // A broken tank goes to repair first.
    Tap(goal->btnStart.get());
    ASSERT_EQ(Repairs(), 1);
    EXPECT_EQ(PanelGameRepair::self->roleType, RoleType::T_Tank);
    nothingSpent();
    // Backing out of the tank's repair checks the plane, which is broken too.
    PanelGameRepair::self->BtnBack();
    ASSERT_EQ(Repairs(), 2);
    EXPECT_EQ(PanelGameRepair::self->roleType, RoleType::T_Plane);
    nothingSpent();
    // Backing out of the plane's: no energy left, the energy purchase opens.
    PanelGameRepair::self->BtnBack();
    EXPECT_EQ(PanelHeartTips::openCalls, 1);
    EXPECT_EQ(energy->curEnargy, 0);
    nothingSpent();

    // Repaired and with energy bought, the start spends one point and the chosen cards and enters the level.
    data->_savePlayers[0].Hp = 100;
    data->_saveFollowC[0].Hp = 100;
    energy->curEnargy = 3;
    // Buying closes the energy purchase.
    PanelHeartTips::self->exitPanel();
    // Set to endless on purpose, so that the normal mode found after the start was set by the
    // start itself.
    data->curGameMode = GameMode::无尽模式;
    // A level scene that ships, whatever the chapter's own scene.
    ChapterMgr::self->chaptersCtrl.at(static_cast<size_t>(data->selectChapterI)).chapterName = "TestLevel";
    Tap(goal->btnStart.get());
    // Still 2: with both vehicles whole, this start asked for no repair.
    EXPECT_EQ(Repairs(), 2);
    EXPECT_EQ(energy->curEnargy, 2);
    EXPECT_EQ(Held(102), 0);
    // The shield was never switched on, so its count stays at 0 and does not go below.
    EXPECT_EQ(Held(103), 0);
    EXPECT_EQ(Held(104), 1);
    EXPECT_TRUE(data->beUseCardAddCoin);
    EXPECT_FALSE(data->beUseCardShield);
    EXPECT_TRUE(data->beUseCardAddTime);
    EXPECT_EQ(StartPages(), 1);
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    EXPECT_FALSE(hub->gameObject().activeSelf());
    EXPECT_EQ(data->curGameMode, GameMode::普通模式);
    EXPECT_TRUE(LoadingShown());
}

TEST_F(GoalPanelTest, ACardNoLongerHeldGivesNoEffect) {
    Boot();
    data->savePassChapterI = 3;
    PanelLevelGoal* goal = OpenGoal(1);
    ASSERT_NE(goal, nullptr);
    // Chosen while held, then spent elsewhere before the start.
    HoldItem(103, 1);
    // The argument is an index from 0, so 1 is the second card, the shield.
    goal->cardControl->SetUseCard(1);
    HoldItem(103, 0);
    goal->BtnStart(true, true);
    EXPECT_FALSE(data->beUseCardShield);
    // The start itself is not refused: one of the 5 energy points is spent and the panel closes,
    // only the shield is left out.
    EXPECT_EQ(energy->curEnargy, 4);
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
}

TEST_F(GoalPanelTest, AVideoTrialTankStartsAChapterBrokenButNotAnEndlessRun) {
    Boot();
    data->_savePlayers[0].Hp = 0;
    // This mark is what lets a tank with 0 health past the repair check of a chapter.
    data->_savePlayers[0].beTryByVideo = true;
    PanelLevelGoal* goal = OpenGoal(1);
    ASSERT_NE(goal, nullptr);
    goal->BtnStart(true, true);
    EXPECT_EQ(Repairs(), 0);
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());

    PanelLevelGoalEndLess::OpenPanel();
    PanelLevelGoalEndLess* endless = PanelLevelGoalEndLess::self;
    ASSERT_NE(endless, nullptr) << w.log().Dump();
    endless->BtnStart(true, true);
    // The endless panel ignores the trial mark and sends the same tank to repair.
    ASSERT_EQ(Repairs(), 1);
    EXPECT_EQ(PanelGameRepair::self->roleType, RoleType::T_Tank);
    // The one point missing from 5 was spent by the chapter start; the refused endless start took
    // none and left the mode as it was.
    EXPECT_EQ(energy->curEnargy, 4);
    EXPECT_EQ(data->curGameMode, GameMode::普通模式);
}

TEST_F(GoalPanelTest, EndlessClicksWaitForTheStartButtonAndTheFingerOnlyInChapterSix) {
    Boot();
    for (int chapter : {6, 2}) {
        SCOPED_TRACE(chapter);
        data->selectChapterI = chapter;
        // Clears the finger before each round. Chapter 6 raises it in the first round, and it
        // would otherwise still be showing when chapter 2 expects none.
        PanelTeach::self->SetFreeTeach(nullptr, Vector3(0.f, 0.f, 0.f), false, TeachFingerDic::F_RightDown);
        PanelLevelGoalEndLess::OpenPanel();
        PanelLevelGoalEndLess* endless = PanelLevelGoalEndLess::self;
        ASSERT_NE(endless, nullptr);
        EXPECT_FALSE(endless->btnStartTF->gameObject().activeSelf());
        // Back refuses during the intro.
        endless->BtnBack();
        EXPECT_TRUE(PanelLevelGoalEndLess::bePanelActive());
        EXPECT_FALSE(endless->canClick);
        // The intro decides when clicks are accepted; on a timeout the message prints its step and
        // animation time.
        ASSERT_TRUE(w.RunUntil([&] { return endless->canClick; }, 600))
            << endless->initAniIndex << " " << endless->beInitAni << " "
            << (endless->initAni ? endless->initAni->GetCurrentAnimatorStateInfo(0).normalizedTime : -1.f)
            << w.log().Dump();
        EXPECT_TRUE(endless->btnStartTF->gameObject().activeSelf());
        EXPECT_TRUE(endless->rolesTF->gameObject().activeSelf());
        EXPECT_TRUE(endless->roleBuyBtnTF->gameObject().activeSelf());
        // The intro may not leave the button at a partial size: it must end at full scale.
        EXPECT_FLOAT_EQ(endless->btnStartTF->localScale().x, 1.f);
        EXPECT_EQ(PanelTeach::self->beShowFreeTeach, chapter == 6);
        Tap(endless->btnBack.get());
        EXPECT_FALSE(PanelLevelGoalEndLess::bePanelActive());
    }
}

TEST_F(GoalPanelTest, AnEndlessIntroShorterThanItsThresholdsStillOpensTheStart) {
    Boot();
    PanelLevelGoalEndLess::OpenPanel();
    PanelLevelGoalEndLess* endless = PanelLevelGoalEndLess::self;
    ASSERT_NE(endless, nullptr);
    endless->btnStartAniAppearTM = 2.f; // never reached by the intro's normalised time
    // Opens the panel again so that the intro runs from its start with the raised threshold.
    endless->openPanel();
    // The intro must end by itself although the threshold is never met; otherwise the start button
    // would stay hidden and the panel could not be used.
    ASSERT_TRUE(w.RunUntil([&] { return !endless->beInitAni; }, 600));
    EXPECT_TRUE(endless->btnStartTF->gameObject().activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return endless->canClick; }, 60));
    Tap(endless->btnEndless.get());
    // Shows that the button really works after such an intro: energy goes from 5 to 4, the mode
    // turns endless and one start page is logged.
    EXPECT_EQ(energy->curEnargy, 4);
    EXPECT_EQ(data->curGameMode, GameMode::无尽模式);
    EXPECT_EQ(StartPages(), 1);
}

} // namespace
