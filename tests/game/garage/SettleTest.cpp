/*
 * Checks how a finished level or battle is scored, paid and shown: stars, goal texts, coins,
 * diamonds and the power counter. SetUp builds a target block and a reward block by hand, and the
 * tests feed them through the shared save data and chapter manager. Inputs must be written before
 * the component is called, since the call computes from them. Texts and amounts are then read from
 * the components, after some world time where rows, slots or numbers are animated.
 */
#include "game/garage/RoleCostData.h"
#include "game/garage/SettleReward.h"
#include "game/garage/SettleTarget.h"
#include "game/garage/SortCompent.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/BattleModeManager.h"
#include "game/modes/PanelBattleSettle.h"
#include "tests/game/garage/SettleFixture.h"

#include <string>

using namespace eng;

namespace {

using Kind = Constant::T_IitemType;

// Settlement components built in code on the booted game, with a chapter whose two time limits are 60 and 45 s.
class SettleTest : public SettleFixture {
protected:
    void SetUp() override {
        // Must come first: it fills data and brings up the chapter manager that the next lines
        // change.
        Boot();
        data->selectChapterI = 0;
        // A reference, so the edits below land in the live chapter table and not in a copy.
        ChapterMgr::ChapterContrl& c = ChapterMgr::self->chaptersCtrl[0];
        c.levelStarsCondition = {{StarsConditionEnum::Stars_LevelTarget, 0},
                                 {StarsConditionEnum::Stars_Limint, 60},
                                 {StarsConditionEnum::Stars_Limint, 45}};
        c.chapterType = ChapterTargetType::Reach_End;
        GameObject* rows = w.Create("Target");
        for (int i = 0; i < 3; ++i) {
            GameObject* row = w.Create("Row" + std::to_string(i), &rows->transform());
            Text* t = w.Create("Text", &row->transform())->AddComponent<Text>();
            t->color = i == 0 ? Color(0.5f, 0.5f, 0.5f, 1.f) : Color(1.f, 0.8f, 0.f, 1.f);
            GameObject* tick = w.Create("Tick", &row->transform());
            parts.push_back({row, t, tick});
        }
        // Kept inactive while the lists are filled, so that the component is first enabled with
        // all three rows in place.
        rows->SetActive(false);
        target = rows->AddComponent<SettleTarget>();
        for (const Row& r : parts) {
            target->targetList.push_back(r.row);
            target->targetTexts.push_back(r.text);
            target->targetGet.push_back(r.tick);
        }
        rows->SetActive(true);

        GameObject* slots = w.Create("Reward");
        slots->SetActive(false);
        reward = slots->AddComponent<SettleReward>();
        for (int i = 0; i < 4; ++i) {
            // Slot i must hold the same index in rewardItems, rewardNums and gameItems; the tests
            // read coins at 0 and diamonds at 2.
            GameObject* slot = w.Create("Slot" + std::to_string(i), &slots->transform());
            reward->rewardItems.push_back(&slot->transform());
            reward->rewardNums.push_back(w.Create("Num", &slot->transform())->AddComponent<Text>());
        }
        slots->SetActive(true);
        w.Step();
    }
    int Stars(float seconds, bool timeCard) {
        data->passGameUseTime = seconds;
        data->beUseCardAddTime = timeCard;
        // Called by hand so that every case goes through enabling again with its new time and
        // card.
        target->OnEnable();
        return target->getSettleTarget(true);
    }
    // A chapter coin reward of exactly `coins` for chapter index 0.
    void CoinsOfChapterZero(int coins) {
        ChapterMgr* m = ChapterMgr::self;
        m->chapterRewardBaseCoins = coins;
        m->minRewardCoinsRange = 0;
        m->maxRewardCoinsRange = 1;
        m->chapterCoinsAddNum = 0;
        m->chapterRewardDebris.clear();
        m->chapterRewardDiamond.clear();
    }
    std::string SlotText(int i) const { return reward->rewardNums[static_cast<size_t>(i)]->text; }

    struct Row {
        GameObject* row;
        Text* text;
        GameObject* tick;
    };
    // In star order: 0 is the goal, 1 the 60 s limit, 2 the 45 s limit.
    std::vector<Row> parts;
    SettleTarget* target = nullptr;
    SettleReward* reward = nullptr;
};

TEST_F(SettleTest, StarsCountTheTimeLimitsMetAndTheTimeCardAddsThirtySeconds) {
    struct Case {
        float seconds;
        bool card;
        int stars;
    };
    // Limits are inclusive: exactly 60 s still earns the second star and exactly 45 s the third.
    // The card moves them to 90 and 75, so 80 s earns two stars and 75 s all three.
    for (const Case c : {Case{40.f, false, 3}, Case{50.f, false, 2}, Case{70.f, false, 1}, Case{80.f, true, 2},
                         Case{60.f, false, 2}, Case{45.f, false, 3}, Case{75.f, true, 3}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.card ? " with the card" : ""));
        EXPECT_EQ(Stars(c.seconds, c.card), c.stars);
    }
    // The last case left a time worth three stars, so the zero comes from the defeat alone.
    EXPECT_EQ(target->getSettleTarget(false), 0) << "a defeat earns none";
}

TEST_F(SettleTest, RowsNameTheLimitsAndTickOnlyLimitsBeatenStrictly) {
    // At exactly the first limit: the star counts, the tick does not.
    data->passGameUseTime = 60.f;
    data->beUseCardAddTime = false;
    target->OnEnable();
    target->showSettleTarget(true, false);
    // Rows are revealed over time; half a second is enough for all three.
    w.RunFor(0.5f);
    EXPECT_EQ(parts[0].text->text, "1.抵达终点");
    EXPECT_EQ(parts[1].text->text, "2.在60秒内过关");
    EXPECT_EQ(parts[2].text->text, "3.在45秒内过关");
    EXPECT_TRUE(parts[0].tick->activeSelf());
    EXPECT_FALSE(parts[1].tick->activeSelf());
    EXPECT_FALSE(parts[2].tick->activeSelf());
    EXPECT_EQ(parts[1].text->color, target->noColor);
    for (const Row& r : parts)
        EXPECT_TRUE(r.row->activeSelf());

    // Below both limits, so both time rows must tick. The new time is picked up by
    // showSettleTarget itself, with no second OnEnable.
    data->passGameUseTime = 44.f;
    target->showSettleTarget(true, false);
    EXPECT_FALSE(parts[1].row->activeSelf()) << "the rows come in one after another";
    w.RunFor(0.5f);
    EXPECT_TRUE(parts[1].tick->activeSelf());
    EXPECT_TRUE(parts[2].tick->activeSelf());
    EXPECT_EQ(parts[2].text->color, target->getColor);

    // A defeat ticks nothing; only the goal row keeps the met colour. The time card moves the limits.
    data->beUseCardAddTime = true;
    target->showSettleTarget(false, false);
    w.RunFor(0.5f);
    EXPECT_EQ(parts[1].text->text, "2.在90秒内过关");
    for (const Row& r : parts)
        EXPECT_FALSE(r.tick->activeSelf());
    EXPECT_EQ(parts[0].text->color, target->getColor);
    EXPECT_EQ(parts[1].text->color, target->noColor);
}

TEST_F(SettleTest, TheGoalRowNamesEachKindOfChapter) {
    struct Case {
        ChapterTargetType kind;
        ChapterBossEnum boss;
        float limit;
        const char* text;
    };
    // Every row below gets 12 animals and 3 waves, so a text built from the wrong field would show
    // the wrong number. A whole limit prints without decimals, while 90.5 keeps its fraction.
    const Case cases[] = {
        {ChapterTargetType::Resuce_Animal, ChapterBossEnum::Boss_VST, 0.f, "1.拯救12只小动物"},
        {ChapterTargetType::Resuce_Animal_Mode, ChapterBossEnum::Boss_VST, 0.f, "1.拯救3波小动物"},
        {ChapterTargetType::Limit_Time, ChapterBossEnum::Boss_VST, 60.f, "1.坚守阵地60秒"},
        {ChapterTargetType::Limit_Time, ChapterBossEnum::Boss_VST, 90.5f, "1.坚守阵地90.5秒"},
        {ChapterTargetType::Resuce_Boss, ChapterBossEnum::Boss_VST, 0.f, "1.击败伐木大机器"},
        {ChapterTargetType::Resuce_Boss, ChapterBossEnum::Boss_Pig, 0.f, "1.击败狂暴大野猪"},
        {ChapterTargetType::Resuce_Boss, ChapterBossEnum::Boss_Fly, 0.f, "1.击败垃圾大王"},
        {ChapterTargetType::Reach_End, ChapterBossEnum::Boss_VST, 0.f, "1.抵达终点"},
    };
    for (const Case& c : cases) {
        ChapterMgr::ChapterContrl row;
        row.chapterType = c.kind;
        row.bossEnum = c.boss;
        row.limitTime = c.limit;
        row.resuceAnimalNum = 12;
        row.resuceAnimalModeNums = 3;
        EXPECT_EQ(SettleTarget::TargetText(row), c.text);
    }
}

TEST_F(SettleTest, CoinsTakeTheVipAndCardPercentAndEverySlotIsPaidOnceAndAgainWhenDoubled) {
    struct Case {
        bool vip1, vip2, vip3, card;
        int coins;
    };
    // 101 with gold VIP and the coin card: 101 + 5555 / 100.
    for (const Case c : {Case{false, false, false, false, 101}, Case{true, false, false, true, 156},
                         Case{true, true, true, true, 181}, Case{false, true, false, false, 111}}) {
        SCOPED_TRACE(c.coins);
        CoinsOfChapterZero(101);
        data->saveVip1 = c.vip1;
        data->saveVip2 = c.vip2;
        data->saveVip3 = c.vip3;
        data->beUseCardAddCoin = c.card;
        // Starting from 10 coins shows that the reward is added to the balance and does not
        // replace it.
        data->saveCoin = 10;
        reward->GetRewardData();
        EXPECT_EQ(reward->gameItems[0].itemNum, c.coins);
        EXPECT_EQ(SlotText(0), "x" + std::to_string(c.coins));
        EXPECT_EQ(data->saveCoin, 10 + c.coins);
    }
    // The first clear of a chapter pays its diamonds for certain; the double pays every slot once more.
    ChapterMgr::self->chapterRewardDiamond = {{1, 10, 0}};
    // -1 means no chapter is passed yet, which makes chapter 0 a first clear.
    data->savePassChapterI = -1;
    data->saveDiamond = 0;
    data->saveCoin = 0;
    reward->GetRewardData();
    EXPECT_EQ(data->saveDiamond, 10);
    reward->GetRewardDouble();
    EXPECT_EQ(data->saveDiamond, 20);
    EXPECT_EQ(SlotText(2), "x20");
    // The second VIP is still on from the last case, so coins are 111 and the balance ends at 222.
    // The item keeps its single amount even after doubling.
    EXPECT_EQ(data->saveCoin, 2 * reward->gameItems[0].itemNum);
    // A replay with a 0 percent chance pays none.
    data->savePassChapterI = 3;
    reward->GetRewardData();
    EXPECT_EQ(reward->gameItems[2].itemNum, 0);
}

TEST_F(SettleTest, TheRevealPopsOnlyFilledSlotsAndLastsAFifteenthOfASecondEach) {
    // Empties all items first: with nothing to reveal, the duration is 0 and every slot is hidden.
    for (GameItem& g : reward->gameItems)
        g.itemNum = 0;
    EXPECT_FLOAT_EQ(reward->showDetials(), 0.f);
    for (const auto& r : reward->rewardItems)
        EXPECT_FALSE(r->gameObject().activeSelf());
    reward->gameItems[0] = {Kind::Coins, 100};
    reward->gameItems[2] = {Kind::Diamonds, 5};
    // Each filled slot adds 0.15 s and empty ones add nothing: coins and diamonds give 0.3.
    EXPECT_NEAR(reward->showDetials(), 0.3f, 1e-5f);
    EXPECT_TRUE(reward->rewardItems[0]->gameObject().activeSelf());
    EXPECT_FALSE(reward->rewardItems[1]->gameObject().activeSelf());
    // Gives the pop animation time to end, so the last slot must be back at full size.
    w.RunFor(1.f);
    EXPECT_NEAR(reward->rewardItems[2]->localScale().x, 1.f, 1e-4f);
}

TEST_F(SettleTest, APkWinPaysDiamondsWithEveryThirdWinInARow) {
    BattleModeManager* pk = w.Create("BattleModeManager")->AddComponent<BattleModeManager>();
    // One frame lets the manager start and register as the instance the reward code looks up.
    w.Step();
    ASSERT_EQ(BattleModeManager::mInstance, pk);
    pk->pkSuccessReward = {{Kind::Coins, 200}, {Kind::Diamonds, 20}, {Kind::Enargy, 1}};
    // All bonuses off, so the 200 coins are paid unchanged.
    data->saveVip1 = data->saveVip2 = data->saveVip3 = data->beUseCardAddCoin = false;
    data->saveDiamond = 0;
    struct Case {
        int winsBefore;
        int diamonds;
        int winsAfter;
    };
    // The streak is read as it stands and not raised here: 3 pays the 20 diamonds and resets to 0,
    // while 1 and 2 pay none and stay.
    for (const Case c : {Case{3, 20, 0}, Case{1, 0, 1}, Case{2, 0, 2}}) {
        SCOPED_TRACE(c.winsBefore);
        PanelBattleSettle::successNum = c.winsBefore;
        // The balance carries over between cases, so only the difference is compared.
        const int before = data->saveDiamond;
        reward->GetRewardDataOnPK(true);
        EXPECT_EQ(data->saveDiamond - before, c.diamonds);
        EXPECT_EQ(reward->gameItems[2].itemNum, c.diamonds);
        EXPECT_EQ(reward->gameItems[0].itemNum, 200);
        EXPECT_EQ(PanelBattleSettle::successNum, c.winsAfter);
    }
    // The streak is static and would otherwise carry into later tests.
    PanelBattleSettle::successNum = 0;
}

} // namespace

namespace {

TEST_F(SettleTest, ABlockSettledBeforeItIsFirstShownKeepsItsSlots) {
    // The level-clear screen settles while its reward block is still hidden, and shows it later.
    GameObject* slots = w.Create("LateReward");
    // Hidden before the component is added, so the reward is settled before the block is ever
    // enabled.
    slots->SetActive(false);
    SettleReward* late = slots->AddComponent<SettleReward>();
    // No number texts are given to this block, so settling also has to work with rewardNums empty.
    for (int i = 0; i < 4; ++i)
        late->rewardItems.push_back(&w.Create("Slot" + std::to_string(i), &slots->transform())->transform());
    CoinsOfChapterZero(150);
    late->GetRewardData();
    // First activation comes after the reward is computed and must not wipe the items.
    slots->SetActive(true);
    w.Step();
    EXPECT_EQ(late->gameItems[0].itemNum, 150);
    // Only the coin slot is filled, so the reveal lasts a single 0.15 s.
    EXPECT_NEAR(late->showDetials(), 0.15f, 1e-5f);
}

} // namespace

namespace {

TEST_F(SettleTest, ThePowerCountsUpInFiftyStepsJumpsUnderFiftyAndFallsWithoutTheRiseMarker) {
    Own(RoleType::T_Tank, 1, 3);
    const int target = RoleCostData::self->getRoleFight(RoleType::T_Tank, 1, 3);
    // Keeps the lowest start, 500 below the target, above 100.
    ASSERT_GT(target, 600);
    GameObject* go = w.Create("Sort");
    SortCompent* sort = go->AddComponent<SortCompent>();
    GameObject* rise = w.Create("Up", &go->transform());
    sort->fightUpAni = &rise->transform();
    w.Step();
    struct Case {
        int from;
        int afterOneFrame;
        bool rising;
    };
    // A gap of 49 is closed in one frame. A gap of 500 moves by 500 / 50 = 10 per frame, up or
    // down, and only the upward case shows the marker.
    for (const Case c : {Case{target - 49, target, true}, Case{target - 500, target - 490, true},
                         Case{target + 500, target + 490, false}}) {
        SCOPED_TRACE(c.from);
        // Sets the number the count starts from; showSort then works out the gap to the new power.
        sort->lastfightnum = c.from;
        sort->showSort(RoleType::T_Tank, 1);
        EXPECT_EQ(rise->activeSelf(), c.rising);
        w.Step();
        EXPECT_EQ(sort->lastfightnum, c.afterOneFrame);
        // One of the fifty steps is done, so 49 remain; 60 frames leave a margin and show that the
        // count stops on the target.
        w.Step(60);
        EXPECT_EQ(sort->lastfightnum, target);
    }
    // A role not owned is shown at its full strength.
    sort->showSort(RoleType::T_Tank, 6);
    // Tank 6 was never given through Own, so its power is taken at the maximum level.
    EXPECT_EQ(sort->nextfightnum, RoleCostData::self->getRoleFight(RoleType::T_Tank, 6, RoleCostData::self->MaxLevel));
}

} // namespace
