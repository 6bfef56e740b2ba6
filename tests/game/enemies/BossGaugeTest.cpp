#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode.h"
#include "game/ui/SpriteNumber.h"
#include "tests/game/enemies/BossFixture.h"

#include <string>

using namespace eng;

namespace {

std::string Bar(int entry) {
    return "UI/BossHp/HpBar" + std::to_string(entry);
}

} // namespace

class BossGaugeTest : public BossFixture {};

// The stack of bars for each health: how many the digits count, how full the top bar is and which colours the
// two bars wear, exact multiples of a bar included.
TEST_F(BossGaugeTest, BarCountFillAndColoursFollowTheHealth) {
    BossHp* g = gauge();
    ASSERT_NE(g, nullptr);
    struct Case {
        int hp, one, all;
        int digits, rat, percent;
        bool topShown;
        int topEntry, bottomEntry; // hpImgs entries; -1: not checked
    };
    const Case cases[] = {
        // Full health of three whole bars: the count shows 3, the top bar is empty in the colour of bar 4.
        {3000, 1000, 3000, 3, 0, 100, true, 3, 2},
        // Two whole bars left of three: no correction below 100 %.
        {2000, 1000, 3000, 3, 0, 66, true, 2, 1},
        // One bar and one point: two bars, the top one nearly empty.
        {1001, 1000, 3000, 2, 0, 33, true, 1, 0},
        {1500, 1000, 3000, 2, 50, 50, true, 1, 0},
        // Inside the last bar: one bar, the bottom one partly filled, no top bar.
        {999, 1000, 3000, 1, 99, 33, false, -1, -1},
        {1, 1000, 3000, 1, 0, 0, false, -1, -1},
        // Bars past the fourth cycle through the last three colours.
        {4500, 1000, 10000, 5, 50, 45, true, 4, 3},
        {6500, 1000, 10000, 7, 50, 65, true, 3, 5},
        {9500, 1000, 10000, 10, 50, 95, true, 3, 5},
        {10000, 1000, 10000, 10, 0, 100, true, 4, 3},
        // A bar of 3 points: the remainder times 100 is divided, not the share.
        {4, 3, 9, 2, 33, 44, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp << " of " << c.all << ", bar " << c.one);
        g->showBossHp(c.hp, c.one, c.all, ChapterBossEnum::Boss_VST);
        EXPECT_TRUE(g->gameObject().activeSelf());
        EXPECT_EQ(g->shownBars, c.digits);
        EXPECT_EQ(g->hpLanNums->nums, c.digits);
        EXPECT_EQ(g->rat, c.rat);
        EXPECT_EQ(g->hpB->text, std::to_string(c.percent) + "%");
        EXPECT_EQ(g->hpTop->gameObject().activeSelf(), c.topShown);
        if (c.topShown) {
            EXPECT_FLOAT_EQ(g->hpTop->fillAmount(), static_cast<float>(c.rat) / 100.f);
            EXPECT_FLOAT_EQ(g->hpBottom->fillAmount(), 1.f);
            EXPECT_EQ(TopSprite(), Bar(c.topEntry));
            EXPECT_EQ(BottomSprite(), Bar(c.bottomEntry));
        } else {
            EXPECT_FLOAT_EQ(g->hpBottom->fillAmount(), static_cast<float>(c.rat) / 100.f);
        }
    }
}

TEST_F(BossGaugeTest, BarNumbersMapToTheirColourEntries) {
    const int expected[] = {-1, 0, 1, 2, 3, 4, 5, 3, 4, 5, 3, 4};
    for (int bar = 0; bar < 12; ++bar)
        EXPECT_EQ(BossHp::HpSpriteIndex(bar), expected[bar]) << "bar " << bar;
    EXPECT_FALSE(gauge()->getHpSprite(0)) << "there is no bar 0";
}

// Bad maxima change nothing but a debug line; health at 0 hides the gauge while the percentage still follows;
// the next update with health shows it again with the boss's name picture.
TEST_F(BossGaugeTest, BadMaximaAreLoggedAndAnEmptyGaugeHidesUntilHealthReturns) {
    BossHp* g = gauge();
    g->showBossHp(1500, 1000, 3000, ChapterBossEnum::Boss_VST);
    g->showBossHp(1200, 0, 3000, ChapterBossEnum::Boss_VST);
    g->showBossHp(1200, 1000, -1, ChapterBossEnum::Boss_VST);
    EXPECT_EQ(w.log().Count(LogLevel::Debug, "Boss属性有误     maxHP = 0,      AllMaxHp = 3000"), 1) << w.log().Dump();
    EXPECT_EQ(g->curhp, 1500);
    EXPECT_EQ(g->hpB->text, "50%");

    g->showBossHp(-40, 1000, 3000, ChapterBossEnum::Boss_VST);
    EXPECT_FALSE(g->gameObject().activeSelf());
    EXPECT_EQ(g->hpB->text, "-1%");

    g->showBossHp(2500, 1000, 3000, ChapterBossEnum::Boss_Pig);
    EXPECT_TRUE(g->gameObject().activeSelf());
    EXPECT_EQ(g->bossName->sprite.path(), "UI/Names/Boss1");
    EXPECT_EQ(g->shownBars, 3);
}

// Switched on before any boss reported, the gauge holds no health and hides itself in the next frame.
TEST_F(BossGaugeTest, AGaugeShownBeforeAnyUpdateHidesItselfNextFrame) {
    BossHp* g = gauge();
    g->gameObject().SetActive(true);
    EXPECT_TRUE(g->showHp);
    w.Step();
    EXPECT_FALSE(g->gameObject().activeSelf());
}

// In the endless run every boss shows ten bars, whatever its own bar size.
TEST_F(BossGaugeTest, EndlessBossesAlwaysShowTenBars) {
    data->curGameMode = GameMode::无尽模式;
    hud()->showBossHp(12000, 700, 12000, ChapterBossEnum::Boss_Fly);
    EXPECT_EQ(gauge()->maxHp, 1200);
    EXPECT_EQ(gauge()->shownBars, 10);
    hud()->showBossHp(5999, 700, 12000, ChapterBossEnum::Boss_Fly);
    EXPECT_EQ(gauge()->shownBars, 5);
    data->curGameMode = GameMode::普通模式;
}

// Health far below zero or a one-point bar at the top of the int range still gives sound figures.
TEST_F(BossGaugeTest, ExtremeHealthStaysInRange) {
    BossHp* g = gauge();
    g->showBossHp(2147483647, 1, 2147483647, ChapterBossEnum::Boss_VST);
    EXPECT_EQ(g->shownBars, 2147483647 - 1) << "full health of whole bars: one less than the bar count";
    EXPECT_EQ(g->rat, 0);
    g->showBossHp(-2147483647, 1, 3, ChapterBossEnum::Boss_VST);
    EXPECT_FALSE(g->gameObject().activeSelf());
    EXPECT_GE(g->rat, 0);
}

// The bar count pulses (up to 1.2 and back in 0.2 s each way) when it changes, and stays still when it does not.
TEST_F(BossGaugeTest, TheBarCountPulsesOnlyWhenItChanges) {
    BossHp* g = gauge();
    g->showBossHp(3500, 1000, 4000, ChapterBossEnum::Boss_VST);
    w.RunFor(0.5f);
    Transform* holder = g->hpNum.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_NEAR(holder->localScale().x, 1.f, 1e-3f);
    g->showBossHp(3100, 1000, 4000, ChapterBossEnum::Boss_VST);
    w.RunFor(0.2f);
    EXPECT_NEAR(holder->localScale().x, 1.f, 1e-3f) << "same bar count";
    g->showBossHp(2900, 1000, 4000, ChapterBossEnum::Boss_VST);
    w.RunFor(0.2f);
    EXPECT_NEAR(holder->localScale().x, 1.2f, 0.02f);
    w.RunFor(0.25f);
    EXPECT_NEAR(holder->localScale().x, 1.f, 0.02f);
}

// Enabled, the gauge shows the name picture of the selected chapter's boss until a boss reports itself.
TEST_F(BossGaugeTest, EnabledItShowsTheChapterBossName) {
    BossHp* g = gauge();
    struct Case {
        int chapter;
        const char* name;
    };
    for (const Case& c : {Case{4, "UI/Names/Boss2"}, Case{9, "UI/Names/Boss0"}, Case{19, "UI/Names/Boss1"}}) {
        SCOPED_TRACE(c.chapter);
        data->selectChapterI = c.chapter;
        g->gameObject().SetActive(false);
        g->gameObject().SetActive(true);
        EXPECT_EQ(g->bossName->sprite.path(), c.name);
        EXPECT_FLOAT_EQ(g->hpTop->fillAmount(), 1.f);
        EXPECT_FLOAT_EQ(g->hpBottom->fillAmount(), 1.f);
    }
    g->showBossHp(500, 1000, 1000, ChapterBossEnum::Boss_VST);
    EXPECT_EQ(g->bossName->sprite.path(), "UI/Names/Boss0") << "the reporting boss's own picture";
}
