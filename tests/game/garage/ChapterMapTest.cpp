/*
 * Opens the chapter hub with a chosen amount of progress and checks what it shows and where its
 * buttons lead. Open writes the progress, closes a hub that is still up and opens it again; the
 * map helpers then read through PanelSelectChapter::self, so they need an open hub. Chapters count
 * from 0, so the progress is the index of the last cleared chapter and -1 means none. A due
 * tutorial changes what an opening does, so several tests first mark tutorials as over by setting
 * their times to -2.
 */
#include "engine/core/RectTransform.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/garage/BtnControlLevelGoal.h"
#include "game/garage/ChapterItem.h"
#include "game/garage/ChaptersMap.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PushRoleShow.h"
#include "game/garage/pushBtnContrl.h"
#include "game/level/ChapterMgr.h"
#include "game/level/GoalPush.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/shop/ShowGiftBox.h"
#include "tests/game/garage/SettleFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;

namespace {

class ChapterMapTest : public SettleFixture {
protected:
    ~ChapterMapTest() override {
        // The flag sits in an object the tests share through a static pointer, so it is cleared
        // for the next test. The null check covers a test that stopped before that object existed.
        if (InitSet::self) InitSet::self->passAllChapter = false;
    }
    PanelSelectChapter* Open(int passed, bool goal = false) {
        // The progress has to be in place before the panel opens, because the opening picks the
        // page and the locks from it.
        data->savePassChapterI = passed;
        if (PanelSelectChapter::self) PanelSelectChapter::self->exitPanel();
        PanelSelectChapter::OpenPanel(goal, false, false);
        w.Step();
        return PanelSelectChapter::self;
    }
    ChaptersMap* map() const { return PanelSelectChapter::self->chapterMap.get(); }
    // The content moves left as the pages go up, so a later page means a smaller x.
    float ContentX() const { return map()->chaptersTF->anchoredPosition().x; }
    // One page is one window of the map wide.
    float Page() const { return map()->viewSize.x; }
    ChapterItem* item(int i) const { return map()->chapterItem[static_cast<size_t>(i)].get(); }
    // The lock state its button's picture stands for.
    std::string Lock(int i) const {
        const std::string path = item(i)->btn->gameObject().GetComponent<Image>()->sprite.path();
        // A picture path ending in "_Locked" gives "Locked". Without an underscore rfind returns
        // npos, which wraps to 0 when 1 is added, and the whole path comes back.
        return path.substr(path.rfind('_') + 1);
    }
    std::vector<int> LitStars(int i) const {
        std::vector<int> lit;
        for (int s = 0; s < 3; ++s)
            if (item(i)->starsTF[static_cast<size_t>(s)]->activeSelf()) lit.push_back(s);
        return lit;
    }
    void TapChapter(int i) { Tap(&item(i)->btn->gameObject()); }
};

TEST_F(ChapterMapTest, OpensOnThePageOfTheNextChapterWithTheChaptersLockedByProgress) {
    Boot();
    struct Case {
        int passed;
        int page;
    };
    // A page holds five chapters and the map opens on the page of index passed + 1: 3 leads to
    // index 4 on page 0, 4 to index 5 on page 1, and 23 to index 24 on page 4. More than 23 would
    // put the next chapter past the last item.
    for (const Case c : {Case{-1, 0}, Case{3, 0}, Case{4, 1}, Case{12, 2}, Case{23, 4}}) {
        SCOPED_TRACE(c.passed);
        PanelSelectChapter* hub = Open(c.passed);
        ASSERT_NE(hub, nullptr) << w.log().Dump();
        ASSERT_TRUE(PanelSelectChapter::bePanelActive());
        ASSERT_EQ(map()->chapterItem.size(), 25u);
        EXPECT_FLOAT_EQ(ContentX(), map()->initChaptersMapPos.x - Page() * static_cast<float>(c.page));
        EXPECT_EQ(Shown(hub->btnLeft.get()), c.page > 0);
        EXPECT_EQ(Shown(hub->btnRight.get()), c.page < 4);
        for (int i = 0; i < 25; ++i) {
            const char* want = i <= c.passed ? "Cleared" : i == c.passed + 1 ? "Next" : "Locked";
            EXPECT_EQ(Lock(i), want) << "chapter index " << i;
        }
        // The marker stands on the next chapter.
        EXPECT_EQ(map()->selectPointTF->position(), item(c.passed + 1)->transform().position());
        // Only before the first clear does the finger point at Start.
        EXPECT_EQ(PanelTeach::self->beShowFreeTeach, c.passed == -1);
        if (c.passed == -1) {
            EXPECT_EQ(PanelTeach::self->freeTeachParent.get(), hub->btnStartTF.get());
        }
        // The finger is taken away by hand, so that in the next case it shows only if that opening
        // puts it there.
        PanelTeach::self->SetFreeTeach(nullptr, Vector3(), false, TeachFingerDic::F_LeftDown);
    }
}

TEST_F(ChapterMapTest, LightsTheMiddleStarFirstThenTheLeftThenTheRight) {
    Boot();
    data->chapterStars.assign(25, 0);
    // Chapter index s gets s stars, so one opening covers every count from 0 to 3.
    for (int s = 0; s <= 3; ++s)
        data->chapterStars[static_cast<size_t>(s)] = s;
    // With progress 5 the four chapters under test are all cleared.
    Open(5);
    EXPECT_EQ(LitStars(0), std::vector<int>{});
    EXPECT_EQ(LitStars(1), std::vector<int>{1});
    EXPECT_EQ(LitStars(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(LitStars(3), (std::vector<int>{0, 1, 2}));
}

TEST_F(ChapterMapTest, OnlyAReachableChapterOpensItsGoalPanelAndItsChoiceIsSaved) {
    Boot();
    Open(1);
    // With progress 1 the next chapter is index 2, so 3 is locked. The choice starts at 0, so a
    // tap on 3 that was wrongly accepted would show.
    data->selectChapterI = 0;
    // Locked: nothing at all.
    TapChapter(3);
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    EXPECT_EQ(data->selectChapterI, 0);
    // The next chapter and a cleared one open, and the choice is in the store at once.
    for (int i : {2, 0}) {
        SCOPED_TRACE(i);
        TapChapter(i);
        ASSERT_TRUE(PanelLevelGoal::bePanelActive()) << w.log().Dump();
        EXPECT_EQ(data->selectChapterI, i);
        // The default of -1 is no chapter's index, so a choice that was never stored fails here.
        EXPECT_EQ(GamePrefs::GetInt("selectChapterI", -1), i);
        // The goal panel is closed again so that the next check speaks for the next tap alone.
        PanelLevelGoal::self->BtnBack();
        w.Step();
    }
    // With every chapter open the locked ones open too.
    InitSet::self->passAllChapter = true;
    // Index 20 is on the last page while the map stands on the first, and the handler is called
    // directly. The hub is not reopened either, so the flag has to take effect on an opening that
    // is already up.
    item(20)->BtnChapterInto(20);
    EXPECT_TRUE(PanelLevelGoal::bePanelActive());
    EXPECT_EQ(data->selectChapterI, 20);
}

TEST_F(ChapterMapTest, StartAndTheGoalFlagEnterTheNextUnplayedChapterUnlessATutorialShows) {
    Boot();
    // With seven chapters cleared the endless tutorial would otherwise come up before the goal
    // panel.
    TeachMgr::setTeachTimes(TeachEnum::Teach_EndLess, -2);
    TeachMgr::setTeachTimes(TeachEnum::教学_对战模式, -2);
    PanelSelectChapter* hub = Open(6);
    // Any value other than the expected 7 would do; it makes the change visible, and it is set
    // again before each further way in.
    data->selectChapterI = 2;
    Tap(hub->btnStart.get());
    ASSERT_TRUE(PanelLevelGoal::bePanelActive()) << w.log().Dump();
    EXPECT_EQ(data->selectChapterI, 7);
    EXPECT_EQ(data->curGameMode, GameMode::普通模式);
    // Calling back() on an empty vector is undefined, so an empty log has to end the test here.
    ASSERT_FALSE(records.pageLogs.empty());
    EXPECT_EQ(records.pageLogs.back().GoalPage, "开始");
    PanelLevelGoal::self->BtnBack();

    data->selectChapterI = 2;
    Open(6, true);
    EXPECT_TRUE(PanelLevelGoal::bePanelActive());
    EXPECT_EQ(data->selectChapterI, 7);
    PanelLevelGoal::self->BtnBack();

    // A tutorial step on the hub wins over the goal panel: the endless step once seven chapters are cleared.
    data->selectChapterI = 2;
    // A time of 0 makes the endless tutorial due again, while the PK one stays over.
    TeachMgr::saveTeachItemTimes[static_cast<size_t>(TeachEnum::Teach_EndLess)] = 0;
    Open(6, true);
    ASSERT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(PanelTeach::self->teachEnum, TeachEnum::Teach_EndLess);
    EXPECT_TRUE(Shown(hub->btnWuJin.get()));
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    EXPECT_EQ(data->selectChapterI, 2);
}

TEST_F(ChapterMapTest, TheEndlessAndPkButtonsWaitForTheirTutorialsUnlessEveryChapterIsOpen) {
    Boot();
    struct Case {
        bool passAll;
        bool over;
        bool shown;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.passAll << c.over);
        // All times are reset for each case; otherwise the third would inherit the finished
        // tutorials of the second and prove nothing about passAllChapter.
        TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
        if (c.over) {
            TeachMgr::setTeachTimes(TeachEnum::Teach_EndLess, -2);
            TeachMgr::setTeachTimes(TeachEnum::教学_对战模式, -2);
        }
        InitSet::self->passAllChapter = c.passAll;
        // With a single chapter cleared neither tutorial is offered yet, so the buttons depend
        // only on the two switches of the case.
        PanelSelectChapter* hub = Open(0);
        EXPECT_FALSE(PanelTeach::bePanelActive());
        EXPECT_EQ(Shown(hub->btnWuJin.get()), c.shown);
        EXPECT_EQ(Shown(hub->btnBattleMode.get()), c.shown);
    }
}

TEST_F(ChapterMapTest, PagesMoveOneAtATimeAndAClickDuringAMoveIsDropped) {
    Boot();
    PanelSelectChapter* hub = Open(-1);
    const float x0 = ContentX();
    Tap(hub->btnRight.get());
    EXPECT_FLOAT_EQ(ContentX(), x0 - Page());
    EXPECT_TRUE(Shown(hub->btnLeft.get()));
    // Two clicks within the 0.3 s of one move: one page.
    map()->BtnRight();
    // One step starts the slide but does not finish it, so the second click lands in the middle of
    // the move.
    w.Step();
    // Whatever its name suggests, this flag is true while a move is running.
    EXPECT_TRUE(map()->canChaptersMapMove);
    map()->BtnRight();
    w.RunFor(0.5f);
    EXPECT_FALSE(map()->canChaptersMapMove);
    EXPECT_FLOAT_EQ(ContentX(), x0 - 2.f * Page());
    Tap(hub->btnLeft.get());
    // The map is now on page 1 of 0 to 4, a quarter of the way across, which gives a tilt of 20 /
    // 4 = 5 degrees.
    EXPECT_FLOAT_EQ(ContentX(), x0 - Page());
    // The background tilts with the map, 20 degrees across its whole width.
    EXPECT_NEAR(map()->mapBgTF->localEulerAngles().z, 1.f / 4.f * 20.f, 0.01f);
}

} // namespace

namespace {

TEST_F(ChapterMapTest, TheGoalPanelsSecondWiringTakesOverItsButtons) {
    Boot();
    Open(0);
    Tap(PanelSelectChapter::self->btnStart.get());
    ASSERT_TRUE(PanelLevelGoal::bePanelActive()) << w.log().Dump();
    PanelLevelGoal* goal = PanelLevelGoal::self;
    pushBtnContrl* push = goal->goalPush->pushRoleShow->pushBtnContrl_.get();
    BtnControlLevelGoal* wiring = goal->gameObject().AddComponent<BtnControlLevelGoal>();
    // The fields are filled before the world steps, so that the component has its panel and
    // buttons when it first runs.
    wiring->panelLevelGoal = goal;
    wiring->btnBack = goal->btnBack;
    wiring->btnUnLock = push->btnUnLockTF;
    wiring->btnUpLv = push->btnUpLvTF;
    wiring->btnRepair = push->btnRepairTF;
    w.Step();
    Tap(goal->btnBack.get());
    EXPECT_FALSE(PanelLevelGoal::bePanelActive());
    Tap(PanelSelectChapter::self->btnStart.get());
    ASSERT_TRUE(PanelLevelGoal::bePanelActive());
    // The test does not assume which of the three buttons is on show; it takes one that is and
    // fails if there is none.
    GameObject* shown = nullptr;
    for (GameObject* b : {push->btnUnLockTF.get(), push->btnUpLvTF.get(), push->btnRepairTF.get()})
        if (Shown(b)) shown = b;
    ASSERT_NE(shown, nullptr);
    // The three counters are summed so that it does not matter which button was found. A rise of 2
    // would mean that the first wiring still answers beside the second.
    const int before = push->unLockCalls + push->upLvCalls + push->repairCalls;
    Tap(shown);
    EXPECT_EQ(push->unLockCalls + push->upLvCalls + push->repairCalls, before + 1);
}

} // namespace

namespace {

TEST_F(ChapterMapTest, ThePkButtonFliesInForItsTutorialAndTheHubWaitsForIt) {
    Boot();
    TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
    // With the endless tutorial over, the PK one is the only one of the two still due.
    TeachMgr::setTeachTimes(TeachEnum::Teach_EndLess, -2);
    // Four chapters cleared: the PK step is offered.
    PanelSelectChapter* hub = Open(3);
    ASSERT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(PanelTeach::self->teachEnum, TeachEnum::教学_对战模式);
    EXPECT_TRUE(Shown(hub->btnBattleMode.get()));
    EXPECT_FALSE(hub->canClick);
    EXPECT_TRUE(Shown(hub->btnBattleEffect.get()));
    const Vector2 rest(hub->initPos.x, hub->initPos.y);
    // The button starts 400 to the left of its resting place and 100 above it.
    EXPECT_EQ(hub->btnBattleModeTF->anchoredPosition(), Vector2(rest.x - 400.f, rest.y + 100.f));
    // Held for 2 s, back in 0.5 s; the tutorial's pause does not hold it.
    w.RunFor(1.f);
    EXPECT_FALSE(hub->canClick);
    // This makes 3 s in all, past the 2.5 s of hold and flight, so the hub takes clicks again.
    w.RunFor(2.f);
    EXPECT_TRUE(hub->canClick);
    EXPECT_EQ(hub->btnBattleModeTF->anchoredPosition(), rest);
    // This is a different effect from btnBattleEffect, which is checked to be off only after the
    // press.
    EXPECT_FALSE(Shown(hub->btnBattleTWEffect.get()));
    // Pressing it ends the step.
    hub->BtnBattleMode();
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_FALSE(Shown(hub->btnBattleEffect.get()));
    EXPECT_TRUE(TeachMgr::CheckTeachOver(TeachEnum::教学_对战模式));
}

} // namespace

namespace {

TEST_F(ChapterMapTest, AReturnFromTheEndlessOrPkResultPushesNoGiftButTheNextPlainOpeningMay) {
    Boot();
    TeachMgr::setTeachTimes(TeachEnum::Teach_EndLess, -2);
    TeachMgr::setTeachTimes(TeachEnum::教学_对战模式, -2);
    // The list of pushes is static and covers every place that offers gifts, so only the entries
    // of this hub are counted, against a number taken after booting.
    auto pushes = [] {
        return std::count(ShowGiftBox::pushCalls.begin(), ShowGiftBox::pushCalls.end(),
                          GiftBoxPathEnum::Path_SelectChapter);
    };
    const auto before = pushes();
    // The result screens clear the flag just before they reopen the hub.
    PanelSelectChapter::bePushGift = false;
    Open(2);
    EXPECT_EQ(pushes(), before);
    // The opening itself sets the flag again, so clearing it holds back the gift of one opening
    // only.
    EXPECT_TRUE(PanelSelectChapter::bePushGift);
    Open(2);
    EXPECT_EQ(pushes(), before + 1);
    // An opening that goes on to a goal panel pushes none.
    Open(2, true);
    EXPECT_EQ(pushes(), before + 1);
}

} // namespace
