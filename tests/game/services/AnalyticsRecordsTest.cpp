/*
 * Charge, consume and death records are built from a known save state and compared field by field.
 * The records read the selected roles, the level HUD, the game mode and the catalogue while they
 * are constructed, so each test sets the state first and builds the record afterwards. Most cases
 * build records directly; the last one lets the item store produce its own.
 */
#include "tests/game/services/AnalyticsFixture.h"

#include "game/modes/EndLessModeMgr.h"
#include "game/services/ChargeLog.h"
#include "game/services/ConsumeLog.h"
#include "game/services/DeathLog.h"

#include <functional>

namespace {

class AnalyticsRecordsTest : public AnalyticsFixture {
protected:
    AnalyticsRecordsTest() {
        // Distinct levels, so a record that reads the wrong role shows it.
        data->_savePlayers[0].level = 1;
        data->_savePlayers[2].level = 5;
        data->_saveFollowC[2].level = 7;
        data->_saveFollowC[4].level = 3;
        // The selected tank has level 5 and the selected plane level 7, and these are the role
        // levels to look for in the expected texts.
        data->curPlayerI = 2;
        data->curFollowCI = 2;
        // In the records a passed chapter index of 6 gives a furthest level of 8, and a selected
        // index of 4 gives chapter level 5.
        data->savePassChapterI = 6;
        data->selectChapterI = 4;
    }
};

} // namespace

TEST_F(AnalyticsRecordsTest, ChapterLevelFollowsTheHudAndTheGameMode) {
    auto* endless = w.Create("EndLessModeMgr")->AddComponent<EndLessModeMgr>();
    // Wave 7 is reported as -7, so the sign tells an endless wave from a chapter level.
    endless->waveNum = 7;
    struct Case {
        bool hud;
        GameMode mode;
        int want;
    };
    const std::vector<Case> cases = {
        {false, GameMode::普通模式, -9999}, {false, GameMode::无尽模式, -9999}, {true, GameMode::普通模式, 5},
        {true, GameMode::无尽模式, -7},     {true, GameMode::对战模式, 0},
    };
    for (const auto& c : cases) {
        // HUD and mode are set before any record is made. With the HUD hidden the result is -9999
        // whatever the mode is.
        ShowHud(c.hud);
        data->curGameMode = c.mode;
        EXPECT_EQ(Logment::GetChapterLevel(), c.want) << c.hud << " " << static_cast<int>(c.mode);
        // Every record carries it, and the furthest level the player may enter.
        const ConsumeLog consume(102, CostTypeEnum::Cost_Diamond, 1, ItemTypeEnum::Item_Buy);
        const ChargeLog charge(13, 1);
        EXPECT_EQ(consume.capterLevel, c.want);
        EXPECT_EQ(charge.capterLevel, c.want);
        EXPECT_EQ(DeathLog(0, 0, "0_0", 1, 0, 0, 0).capterLevel, c.want);
        EXPECT_EQ(consume.capterMaxLevel, 8);
        EXPECT_EQ(charge.capterMaxLevel, 8);
    }
}

TEST_F(AnalyticsRecordsTest, ChargeRecordIsPricedFromTheCatalogue) {
    // Differs from the selected tank's level of 5, so the row for the one-click maximum level
    // shows which of the two was used.
    costs->MaxLevel = 12;
    struct Case {
        std::function<ChargeLog()> make;
        float price;
        std::string consumeItem;
    };
    // For example, pay point 22 with level 4 costs 30 and gives 1_120_4_0_5_1: item 120, the level
    // passed, 0 for no extra item, and the selected tank's level 5. When an item is passed, its id
    // takes the place of that 0.
    const std::vector<Case> cases = {
        // Role pay points report level 1 and tank level 1 whatever the selected tank's level.
        {[] { return ChargeLog(6, 3); }, 15.f, "1_14_1_0_1_1"},
        {[] { return ChargeLog(16, 1); }, 10.f, "1_13_1_0_1_1"},
        // Any other pay point (22 included) reports the level passed and the selected tank's level.
        {[] { return ChargeLog(22, 4); }, 30.f, "1_120_4_0_5_1"},
        {[] { return ChargeLog(13, 1); }, 12.f, "1_22_1_0_5_1"},
        // With an item: the one-click maximum level reports the maximum level instead of the tank's.
        {[] { return ChargeLog(10, 1, LogmentItemEnum::Item_MaxLv_RoleT_1); }, 12.f, "1_28_1_57_12_1"},
        {[] { return ChargeLog(22, 3, LogmentItemEnum::Item_UpLv_RoleT_7); }, 30.f, "1_120_3_124_5_1"},
    };
    for (const auto& c : cases) {
        const ChargeLog log = c.make();
        EXPECT_FLOAT_EQ(log.chargeCnt, c.price) << c.consumeItem;
        EXPECT_EQ(log.consumeItem, c.consumeItem);
    }
    EXPECT_EQ(ChargeLog(22, 4).sdkId, 22);
    // No warning means that every pay point in the table was found in the catalogue.
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 0) << w.log().Dump();
}

TEST_F(AnalyticsRecordsTest, ChargeForAPayPointOutsideTheCatalogueGoesOutAtPriceZero) {
    // The server's discount names its own pay point.
    const ChargeLog log(555, 0);
    EXPECT_EQ(log.chargeCnt, 0.f);
    EXPECT_EQ(log.sdkId, 555);
    // The item id falls back to 0, while the selected tank's level 5 is still filled in.
    EXPECT_EQ(log.consumeItem, "1_0_0_0_5_1");
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "pay point 555"), 1) << w.log().Dump();

    // Without any catalogue the same holds.
    eng::Object::DestroyImmediate(&catalogue->gameObject());
    // Pay point 13 costs 12 in the table above, so the 0 is due to the missing catalogue.
    EXPECT_EQ(ChargeLog(13, 1).chargeCnt, 0.f);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "pay point 13"), 1);
}

TEST_F(AnalyticsRecordsTest, ConsumeRecordFormsAndTheRoleLevel) {
    // In every row `card` is 2 for a payment in coins and 1 for one in diamonds.
    struct Case {
        const char* what;
        std::function<ConsumeLog()> make;
        int itemID, card, amount;
        std::string consumeItem;
    };
    using C = CostTypeEnum;
    using T = ItemTypeEnum;
    // The first number of the text follows the item type: 1 buy, 2 chapter, 3 weapon, 4 role
    // upgrade. The second is the used item if one is given, otherwise the item itself. The role
    // level follows the item and not the used item: item 18 with used item 101 writes 101 but
    // still reports the plane's level 7.
    const std::vector<Case> cases = {
        {"item with its level",
         [] { return ConsumeLog(LogmentItemEnum::Item_UpLv_RoleT_1, C::Cost_Coins, 400, T::Item_UpRole, 3); }, 67, 2,
         400, "4_67_3_0_5_1"},
        {"four arguments", [] { return ConsumeLog(102, C::Cost_Diamond, 1, T::Item_Buy); }, 102, 1, 1, "1_102_1_0_5_1"},
        {"used item", [] { return ConsumeLog(100, C::Cost_Diamond, 2, T::Item_LockChapter, 101); }, 100, 1, 2,
         "2_101_1_0_5_1"},
        // A plane item reports the selected plane's level, even when it names another plane.
        {"plane item", [] { return ConsumeLog(LogmentItemEnum::Item_RoleP_5, C::Cost_Diamond, 100, T::Item_Buy, 1); },
         20, 1, 100, "1_20_1_0_7_1"},
        {"plane item, used item", [] { return ConsumeLog(18, C::Cost_Coins, 5, T::Item_UpWeapon, 101); }, 18, 2, 5,
         "3_101_1_0_7_1"},
        // A tank item reports the selected tank's level.
        {"tank item", [] { return ConsumeLog(LogmentItemEnum::Item_RoleT_7, C::Cost_Coins, 9, T::Item_Buy, 1); }, 120,
         2, 9, "1_120_1_0_5_1"},
    };
    for (const auto& c : cases) {
        const ConsumeLog log = c.make();
        EXPECT_EQ(log.itemID, c.itemID) << c.what;
        EXPECT_EQ(log.ConsumeCardNum, c.card) << c.what;
        EXPECT_EQ(log.consumeDiamond, c.amount) << c.what;
        EXPECT_EQ(log.consumeItem, c.consumeItem) << c.what;
        // The HUD is hidden in this test, hence the value for being outside a level.
        EXPECT_EQ(log.capterLevel, -9999) << c.what;
        EXPECT_EQ(log.capterMaxLevel, 8) << c.what;
    }
}

TEST_F(AnalyticsRecordsTest, DeathRecordFillsEveryField) {
    ShowHud(true);
    data->saveDiamond = 300;
    data->saveCoin = 1200;
    // The arguments after the text differ from each other, so a swapped pair would show: result 1,
    // 3 stars, 250 coins, 95 as the time.
    const DeathLog log(0, 2, "0_0", 1, 3, 250, 95);
    EXPECT_EQ(log.score, 0);
    EXPECT_EQ(log.distance, 0);
    EXPECT_EQ(log.capterLevel, 5);
    EXPECT_EQ(log.reviveCnt, 2);
    EXPECT_EQ(log.itemConsume, "0_0");
    EXPECT_EQ(log.diamond, 300);
    EXPECT_EQ(log.result, 1);
    EXPECT_EQ(log.itemHave, data->GetPlayerHasItems(false));
    // The list of owned items carries the two balances set above, diamonds as entry 1 and coins as
    // entry 2.
    EXPECT_NE(log.itemHave.find("1_300,2_1200"), std::string::npos) << log.itemHave;
    EXPECT_EQ(log.achieveStar, 3);
    EXPECT_EQ(log.coinGet, 250);
    EXPECT_EQ(log.capterTime, 95);
    EXPECT_EQ(log.hard, 0);
    // Tank index 2 at level 5.
    EXPECT_EQ(log.heroProperty, "13_5_0_0_0_0_0_0_1");
    // Another tank with another level: index 6 reports item 120 and level 2, so both numbers
    // follow the selection at the time the record is made.
    data->curPlayerI = 6;
    data->_savePlayers[6].level = 2;
    EXPECT_EQ(DeathLog(0, 0, "0_0", 0, 0, 0, 0).heroProperty, "120_2_0_0_0_0_0_0_1");
}

TEST_F(AnalyticsRecordsTest, ItemUseLogsItselfThroughTheFourArgumentForm) {
    AddCatalogue();
    items->GetItem(102)->Count = 3;
    // Two of the three pieces of item 102 are used, and the log data names item 17 as what they
    // are spent on.
    ASSERT_TRUE(items->UseItem(102, 2, LogData::Get(ItemTypeEnum::Item_UpRole, 17, 1, CostTypeEnum::Cost_Coins, 102)));
    ASSERT_EQ(analytics.consumeLogs.size(), 1u);
    const ConsumeLog& log = analytics.consumeLogs[0];
    EXPECT_EQ(log.itemID, 17);
    EXPECT_EQ(log.ConsumeCardNum, 2);
    // The amount is the number of pieces used, while the 2 above it stands for coins, as in the
    // consume table.
    EXPECT_EQ(log.consumeDiamond, 2);
    // Item 17 is plane 1: the selected plane's level.
    EXPECT_EQ(log.consumeItem, "4_17_1_0_7_1");
}
