/*
 * Opens the level-clear screen as a won level does and checks what it decides, pays, saves and
 * shows. Clear writes the chapter, the progress so far and the time used, then opens the panel,
 * which settles progress, stars, rewards and the energy refund during that call. The visible part
 * follows over later frames, so tests that look at buttons or slots wait for Revealed first. An
 * open screen holds one game pause, so tests that open several hide each one before the next.
 */
#include "engine/scene/SceneManager.h"
#include "game/core/GamePrefs.h"
#include "game/core/ItemManager.h"
#include "game/core/TimeScale.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/SettleReward.h"
#include "game/garage/SettleStars.h"
#include "game/garage/ShowTanks.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "tests/game/garage/SettleFixture.h"

using namespace eng;

namespace {

// The level-clear screen of the shipped game, opened as a won level opens it.
class LevelClearTest : public SettleFixture {
protected:
    void SetUp() override {
        Boot();
        TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
        // Tutorials, stars and vehicles start from nothing, with -1 meaning that no vehicle is
        // being tried. Energy is 4 so that a refunded point stays clear of the cap and can be
        // seen.
        data->chapterStars.assign(25, 0);
        data->curPlayerI = data->curFollowCI = 0;
        data->tryLastPlayerI = data->tryLastFollowCI = -1;
        energy->curEnargy = 4;
    }
    // Chapters count from 0, and passed is the highest chapter cleared before, with -1 for none.
    // The fields must be set before OpenPanel, because the screen settles the result from them as
    // it opens.
    PanelGameSuccess* Clear(int chapter, int passed, float seconds) {
        data->selectChapterI = chapter;
        data->savePassChapterI = passed;
        data->passGameUseTime = seconds;
        PanelGameSuccess::OpenPanel();
        return PanelGameSuccess::self;
    }
    // The reveal has run to its end.
    bool Revealed() {
        return w.RunUntil([] { return PanelGameSuccess::self && PanelGameSuccess::self->bePanelAniOver; }, 600);
    }
    const ChapterMgr::ChapterContrl& Row(int chapter) const { return ChapterMgr::self->chaptersCtrl[chapter]; }
    // Ten less than the number in the second star condition, so a condition of 120 gives 110,
    // which is quick enough to earn that star.
    int FastTime(int chapter) const { return Row(chapter).levelStarsCondition[1].conditionNum - 10; }
};

TEST_F(LevelClearTest, AFirstClearSavesProgressStarsRewardsAndTheRefundAtOnceThenRevealsToTheNextButton) {
    // Empty balances make the amounts held afterwards equal to what this clear paid.
    data->saveCoin = 0;
    data->saveDiamond = 0;
    PanelGameSuccess* s = Clear(0, -1, 40.9f);
    ASSERT_NE(s, nullptr) << w.log().Dump();
    // Everything is decided and saved before anything shows.
    EXPECT_EQ(data->savePassChapterI, 0);
    // The default of -5 is neither the expected 0 nor the earlier progress of -1, so a key that
    // was not written shows up as a failure.
    EXPECT_EQ(GamePrefs::GetInt("savePassChapterI", -5), 0);
    EXPECT_EQ(data->chapterStars[0], 3);
    EXPECT_EQ(GamePrefs::GetInt("chapter0Stars", -1), 3);
    EXPECT_EQ(energy->curEnargy, 5) << "the start's energy point comes back";
    const std::vector<GameItem>& slots = s->settleReward->gameItems;
    EXPECT_GT(slots[0].itemNum, 0);
    // Slot 0 holds the coins, and the amount shown there is the amount paid.
    EXPECT_EQ(data->saveCoin, slots[0].itemNum);
    // Chapter 1's diamonds come for certain with its first clear.
    EXPECT_EQ(data->saveDiamond, ChapterMgr::self->chapterRewardDiamond[0].rewardNum);
    EXPECT_EQ(GamePrefs::GetInt("Coin", -1), data->saveCoin);
    ASSERT_EQ(records.deathLogs.size(), 1u);
    EXPECT_EQ(records.deathLogs[0].result, 1);
    EXPECT_EQ(records.deathLogs[0].achieveStar, 3);
    EXPECT_EQ(records.deathLogs[0].coinGet, slots[0].itemNum);
    // The time is cut to whole seconds, not rounded: 40.9 is logged as 40.
    EXPECT_EQ(records.deathLogs[0].capterTime, 40);
    for (TeachEnum step :
         {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Word1, TeachEnum::Teach_SaveAnimal1})
        EXPECT_TRUE(TeachMgr::CheckTeachOver(step));
    // The clear closes the tutorials of the first chapter only; this later one is still to come.
    EXPECT_FALSE(TeachMgr::CheckTeachOver(TeachEnum::Teach_FlyModelMove));

    // The game holds one pause; clicks wait for the reveal.
    EXPECT_EQ(TimeScale::pauseNum, 1);
    // The rewards are already saved at this point, but the screen takes no clicks and shows no
    // next button until the reveal ends.
    EXPECT_FALSE(s->canClick);
    EXPECT_FALSE(Shown(s->btnNext.get()));
    ASSERT_TRUE(Revealed());
    EXPECT_TRUE(s->canClick);
    for (const auto* go : {s->titleTF.get(), s->btnNext.get(), s->btnVip.get(), s->roleShowTF.get()})
        EXPECT_TRUE(Shown(go)) << go->name();
    EXPECT_TRUE(Shown(s->nextLevelTF.get()));
    EXPECT_FALSE(Shown(s->passLevelTF.get()));
    for (const auto& star : s->settleStars->starsTF)
        EXPECT_TRUE(star->activeSelf());
    EXPECT_TRUE(Shown(&s->settleReward->rewardItems[0]->gameObject()));
    // Only the first chapter's only clear points the finger at the next button.
    EXPECT_TRUE(PanelTeach::self->beShowFreeTeach);
    EXPECT_EQ(PanelTeach::self->freeTeachParent.get(), &s->btnNextTF->transform());

    // Next (once the birthday video offer that comes up over the screen is closed): back to the garage through
    // the empty scene, with the pause let go.
    if (PanelGiftVSTLW::bePanelActive()) PanelGiftVSTLW::self->BtnBack();
    Tap(s->btnNext.get());
    // Both conditions are needed, since the garage has to be up and the scene change has to be
    // complete before the pause and the panels are checked.
    ASSERT_TRUE(w.RunUntil(
        [] { return PanelSelectTank::bePanelActive() && SceneManager::GetActiveScene().name == "Clear"; }, 1200))
        << w.log().Dump();
    EXPECT_FALSE(PanelGameSuccess::bePanelActive());
    EXPECT_TRUE(data->isGameOver);
    EXPECT_EQ(TimeScale::pauseNum, 0);
    EXPECT_FALSE(PanelTeach::self->beShowFreeTeach);
}

TEST_F(LevelClearTest, ProgressMovesOnlyOnTheNextChapterAndStarsNeverFall) {
    struct Case {
        int chapter, passedBefore;
        int oldStars;
        bool fast;
        int passedAfter, stars;
    };
    // Progress moves only when the chapter is exactly one past the last: with 5 passed, chapter 6
    // gives 6 and chapter 2 leaves 5. Stars keep the better result, so a slow replay worth 1 star
    // leaves 3 standing.
    const Case cases[] = {
        {2, 5, 3, false, 5, 3},   // a replay, slower than before
        {2, 5, 1, true, 5, 3},    // a replay, faster
        {6, 5, 0, false, 6, 1},   // the next chapter
        {24, 23, 0, true, 23, 3}, // the last chapter stays the next one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        data->chapterStars[static_cast<size_t>(c.chapter)] = c.oldStars;
        // 10000 seconds is far too slow for the timed stars, which leaves the single star seen in
        // the chapter 6 case.
        const float t = c.fast ? static_cast<float>(FastTime(c.chapter)) : 10000.f;
        PanelGameSuccess* s = Clear(c.chapter, c.passedBefore, t);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(data->savePassChapterI, c.passedAfter);
        EXPECT_EQ(data->chapterStars[static_cast<size_t>(c.chapter)], c.stars);
        // Index 24 is the last of the 25 chapters, so its screen shows the passed sign in place of
        // the next-level one.
        EXPECT_EQ(s->passLevelTF->activeSelf(), c.chapter == 24);
        EXPECT_EQ(s->nextLevelTF->activeSelf(), c.chapter != 24);
        s->gameObject().SetActive(false);
        // Hiding the screen gives its pause back, so the next case starts from zero and pauses do
        // not pile up.
        EXPECT_EQ(TimeScale::pauseNum, 0);
    }
}

TEST_F(LevelClearTest, TriedVehiclesGoBackAndChapterFourClosesTheFlyTutorials) {
    // Tank 4 is on trial and tank 1 is the one to return to; the plane has the same index on both
    // sides, so there is nothing to return.
    data->curPlayerI = 4;
    data->tryLastPlayerI = 1;
    data->curFollowCI = 3;
    data->tryLastFollowCI = 3;
    Clear(4, 3, 100.f);
    EXPECT_EQ(data->curPlayerI, 1);
    EXPECT_EQ(data->tryLastPlayerI, -1);
    // A plane index equal to its stand-in is left as it is.
    EXPECT_EQ(data->curFollowCI, 3);
    EXPECT_EQ(data->tryLastFollowCI, 3);
    // The restored tank is saved right away, so a restart would not bring the tried one back.
    EXPECT_EQ(GamePrefs::GetInt("curPlayerI", -1), 1);
    EXPECT_TRUE(TeachMgr::CheckTeachOver(TeachEnum::Teach_FlyModelMove));
    EXPECT_TRUE(TeachMgr::CheckTeachOver(TeachEnum::Teach_FlyMoveWord));
}

TEST_F(LevelClearTest, TheSuggestedRoleAtTheTopLevelFallsBackToTheOneInUse) {
    // With every tank at the top level there is nothing left to unlock or upgrade, so the screen
    // has no better suggestion than the tank in use.
    for (int i = 0; i < Data::MaxPlayer; ++i)
        Own(RoleType::T_Tank, i, 10);
    data->curPlayerI = 2;
    PanelGameSuccess* s = Clear(0, 3, 100.f);
    ASSERT_TRUE(Revealed());
    EXPECT_EQ(s->roleType, RoleType::T_Tank);
    EXPECT_EQ(s->roleI, 2);
    EXPECT_EQ(s->showTanks->showIndex, 2);
    // Of the three buttons only repair remains, as the role shown is already owned and at its top
    // level.
    EXPECT_TRUE(Shown(s->settleBtnContrl->btnRepairTF.get()));
    EXPECT_FALSE(Shown(s->settleBtnContrl->btnUpLvTF.get()));
    EXPECT_FALSE(Shown(s->settleBtnContrl->btnUnLockTF.get()));
}

// During the flower event the clear pays its flowers into the bag and shows them in the flower slot; outside it the
// slot stays empty.
TEST_F(LevelClearTest, TheFlowerSlotPaysTheEventsFlowersItShows) {
    ASSERT_NE(TarvicManager::self, nullptr);
    ASSERT_NE(ItemManager::GetInstance, nullptr);
    const auto flowers = [] {
        const Item* item = ItemManager::GetInstance->GetItem(LogmentItemEnum::Item_Prop_Flower);
        // A bag without an entry for flowers counts as zero, so the difference taken later also
        // works for the first flowers.
        return item ? item->Count : 0;
    };
    for (const bool event : {true, false}) {
        SCOPED_TRACE(event ? "event on" : "event off");
        TarvicManager::self->beLaborDay = event;
        // The stored day count is reset in both rounds, so flowers paid in the first have no
        // effect on the second.
        GamePrefs::SetInt("getFlowerNumInDay", 0);
        const int before = flowers();
        PanelGameSuccess* s = Clear(10, 20, 100.f);
        ASSERT_NE(s, nullptr);
        const GameItem& slot = s->settleReward->gameItems[3];
        // The slot must match what the bag really gained, with the event on or off; comparing with
        // the earlier count keeps the first round's flowers out of the second.
        EXPECT_EQ(flowers() - before, slot.itemNum);
        if (event) {
            // Chapter eleven pays 3 or 4.
            EXPECT_GE(slot.itemNum, 3);
            EXPECT_LE(slot.itemNum, 4);
            EXPECT_EQ(s->settleReward->rewardNums[3]->text, "x" + std::to_string(slot.itemNum));
            ASSERT_TRUE(Revealed());
            EXPECT_TRUE(Shown(&s->settleReward->rewardItems[3]->gameObject()));
        } else {
            EXPECT_EQ(slot.itemNum, 0);
        }
        // Hidden before the next round so that the screen opens afresh and its pause is released.
        s->gameObject().SetActive(false);
    }
}

} // namespace

namespace {

TEST_F(LevelClearTest, TheDoubleRewardVideoPaysEverySlotOnceMoreAndItsButtonGoes) {
    ADControl* ad = ADControl::instance;
    ASSERT_NE(ad, nullptr);
    ad->beTestADSite = true;
    // Only this placement has a video ready, so the screen can offer the double and no other
    // video.
    ad->AdSiteInfo = {static_cast<int>(WatchVideoSite::结算界面双倍领取)};
    data->saveCoin = 0;
    data->saveDiamond = 0;
    PanelGameSuccess* s = Clear(0, -1, 100.f);
    // The first payment is already in the balances here, so the double has to bring them to
    // exactly twice these amounts.
    const int coins = data->saveCoin, diamonds = data->saveDiamond;
    // Without coins the later check would compare zero with zero and prove nothing.
    ASSERT_GT(coins, 0);
    ASSERT_TRUE(Revealed());
    ASSERT_TRUE(Shown(s->btnVideo.get()));
    Tap(s->btnVideo.get());
    EXPECT_EQ(data->saveCoin, 2 * coins);
    EXPECT_EQ(data->saveDiamond, 2 * diamonds);
    EXPECT_EQ(GamePrefs::GetInt("Coin", -1), 2 * coins);
    // With the button gone the same clear cannot be doubled a second time.
    EXPECT_FALSE(Shown(s->btnVideo.get()));
    // The result record kept the coins before the double.
    ASSERT_EQ(records.deathLogs.size(), 1u);
    // The record was written when the screen opened, and the video neither changes it nor adds
    // another.
    EXPECT_EQ(records.deathLogs[0].coinGet, coins);
}

} // namespace
