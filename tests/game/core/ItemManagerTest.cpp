/*
 * Runs the item catalogue in a live TestWorld and checks it against the shipped table, the
 * PlayerPrefs store, the log and the analytics recorder. Start builds the channel setting, the
 * logger and the manager in that order, steps the world once and returns the manager, whose fields
 * the tests then read directly. Saved counts and levels have to be in PlayerPrefs before Start,
 * because they are read as the manager starts. ItemTableFileTest points the same fixture at a
 * temporary assets directory, so that it can write, break and remove the table itself.
 */
#include "game/core/ItemManager.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/InitSet.h"
#include "game/core/ItemConstant.h"
#include "game/services/LogData.h"
#include "game/services/Logment.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace eng;

namespace {

class ItemManagerTest : public ::testing::Test {
protected:
    // The options are passed through so that a derived fixture can give the world another assets
    // directory.
    explicit ItemManagerTest(TestWorldOptions o = {}) : w(std::move(o)) {}

    // The catalogue as the game starts it, on the given channel.
    ItemManager* Start(BuildChannnel channel = BuildChannnel::通用) {
        GameObject* set = w.Create("InitSet");
        // The object is inactive while the component goes on, so buildChannel is already set when
        // InitSet wakes.
        set->SetActive(false);
        set->AddComponent<InitSet>()->buildChannel = channel;
        set->SetActive(true);
        logment = w.Create("Logment")->AddComponent<Logment>();
        ItemManager* m = w.Create("ItemManager")->AddComponent<ItemManager>();
        w.Step();
        return m;
    }

    // Members are built in this order and destroyed in reverse, so the world is there before the
    // recorder and outlives it.
    TestWorld w;
    Logment* logment = nullptr;
    AnalyticsRecorder analytics;
};

// Every id the game names somewhere: currencies, VIP tiers, packs, roles and their items, energy, coin packs,
// fragments, cards, the supply repair, flowers and tickets.
std::set<int> NamedIds() {
    // The scattered ids are listed here and the loops add closed ranges, both ends included: 25 +
    // 10 + 40 + 5 + 5 + 5 + 5 = 95 ids. Numbers such as 7, 8, 10 and 77 are left out.
    std::set<int> ids = {1,  2,  3,  4,  5,  6,  9,   29,  30,  33,  34,  35, 83,
                         84, 85, 86, 87, 88, 89, 110, 140, 141, 142, 143, 144};
    for (int i = 11; i <= 20; ++i)
        ids.insert(i);
    for (int i = 37; i <= 76; ++i)
        ids.insert(i);
    for (int i = 78; i <= 82; ++i)
        ids.insert(i);
    for (int i = 100; i <= 104; ++i)
        ids.insert(i);
    for (int i = 120; i <= 124; ++i)
        ids.insert(i);
    for (int i = 130; i <= 134; ++i)
        ids.insert(i);
    return ids;
}

} // namespace

TEST_F(ItemManagerTest, TheShippedCatalogueHoldsEveryNamedItemAndPayPoint) {
    ItemManager* m = Start();
    EXPECT_EQ(ItemManager::GetInstance, m);
    EXPECT_EQ(w.log().Count(LogLevel::Error) + w.log().Count(LogLevel::Warning), 0) << w.log().Dump();
    for (int id : NamedIds()) {
        const Item* item = m->GetItem(id);
        // ASSERT rather than EXPECT, since the next lines read through the pointer.
        ASSERT_NE(item, nullptr) << "item " << id;
        EXPECT_EQ(item->itemId, id);
        EXPECT_FALSE(item->name.empty()) << "item " << id;
        EXPECT_EQ(item->Count, 0);
    }
    EXPECT_EQ(m->itemIdList.size(), m->ItemDataList.size());
    // Every pay point the grants and prompts use is sold once, at a price.
    std::set<int> payPoints;
    for (int id : m->itemIdList) {
        const Item& item = m->ItemDataList.at(id);
        // An sdkID of 0 or less means that the item has no pay point, as with the protect card
        // checked further down.
        if (item.sdkID <= 0) continue;
        // insert gives false in second when the number is already in the set, so a second item
        // with the same pay point fails here.
        EXPECT_TRUE(payPoints.insert(item.sdkID).second) << "pay point " << item.sdkID << " sold twice";
        EXPECT_GT(item.Price, 0.f) << "pay point " << item.sdkID;
    }
    // The list has gaps, 2 and 20 among them. A further pay point in the table is no failure, a
    // missing one is.
    for (int p : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 99, 100})
        EXPECT_TRUE(payPoints.count(p)) << "pay point " << p;
    EXPECT_EQ(m->GetItem(ItemConstant::Item_Card_Protect)->sdkID, 0);
    EXPECT_EQ(m->GetItem(999), nullptr);
    EXPECT_EQ(m->GetItem(LogmentItemEnum::Item_Prop_Flower)->itemId, 140);
}

TEST_F(ItemManagerTest, AddAndUseKeepTheStoreInStepAndUseLogsWhatItWasFor) {
    ItemManager* m = Start();
    m->AddItem(LogmentItemEnum::Item_Card_Cion, 2);
    // Item 102 goes from 0 to 2 here, stays at 2 when 3 are asked for, and then drops to 1 and to
    // 0 as one is used twice.
    EXPECT_EQ(PlayerPrefs::GetInt("Item102_Count"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Item102_Level"), 0);

    // Too few held: nothing changes and nothing is logged.
    EXPECT_FALSE(m->UseItem(102, 3, LogData(ItemTypeEnum::Item_Buy, 102, 1, CostTypeEnum::Cost_Diamond, 102)));
    EXPECT_EQ(m->GetItem(102)->Count, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Item102_Count"), 2);
    EXPECT_TRUE(analytics.consumeLogs.empty());

    // Without a LogData the use succeeds but leaves no consume log.
    EXPECT_TRUE(m->UseItem(102, 1));
    EXPECT_EQ(PlayerPrefs::GetInt("Item102_Count"), 1);
    EXPECT_TRUE(analytics.consumeLogs.empty());

    EXPECT_TRUE(m->UseItem(LogmentItemEnum::Item_Card_Cion, 1,
                           LogData(ItemTypeEnum::Item_UpRole, 14, 1, CostTypeEnum::Cost_Coins, 102)));
    EXPECT_EQ(m->GetItem(102)->Count, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Item102_Count"), 0);
    ASSERT_EQ(analytics.consumeLogs.size(), 1u);
    // The log tells what the cost was paid for: itemID is 14 from the LogData, not the 102 that
    // was used up, and ConsumeCardNum carries the cost type as a number.
    const ConsumeLog& log = analytics.consumeLogs[0];
    EXPECT_EQ(log.itemID, 14);
    EXPECT_EQ(log.ConsumeCardNum, static_cast<int>(CostTypeEnum::Cost_Coins));
    EXPECT_EQ(log.consumeDiamond, 1);
    EXPECT_EQ(log.consumeType, ItemTypeEnum::Item_UpRole);

    // An id outside the catalogue is refused with a warning.
    EXPECT_FALSE(m->UseItem(999, 0));
    m->AddItem(999, 1);
    // One warning from each of the two refused calls. The use asked for 0, so the refusal does not
    // depend on how many are wanted.
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "999"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Item999_Count"));
}

TEST_F(ItemManagerTest, SavedCountsAndLevelsAreReadAtStartAndClearedTogether) {
    PlayerPrefs::SetInt("Item140_Count", 7);
    PlayerPrefs::SetInt("Item140_Level", 2);
    ItemManager* m = Start();
    EXPECT_EQ(m->GetItem(140)->Count, 7);
    EXPECT_EQ(m->GetItem(140)->Level, 2);
    EXPECT_TRUE(m->BeHasItem(140));
    // AddItemLevelTo raises a level and does not lower it: 1 is below the saved 2 and changes
    // nothing, 4 takes effect, and AddItemLevel then adds 1 to make 5.
    m->AddItemLevelTo(140, 1);
    EXPECT_EQ(m->GetItem(140)->Level, 2);
    m->AddItemLevelTo(140, 4);
    m->AddItemLevel(140, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Item140_Level"), 5);

    m->ClearAllData();
    for (int id : m->itemIdList) {
        EXPECT_EQ(m->GetItem(id)->Count, 0);
        EXPECT_EQ(m->GetItem(id)->Level, 1);
        EXPECT_EQ(PlayerPrefs::GetInt(ItemManager::LevelKey(id)), 1) << "item " << id;
    }
    // The default of -1 tells a stored 0 from a key that is gone: clearing writes zeros and keeps
    // the keys.
    EXPECT_EQ(PlayerPrefs::GetInt("Item140_Count", -1), 0);
    EXPECT_FALSE(m->BeHasItem(140));
}

TEST_F(ItemManagerTest, ChannelThreeReadsItsOwnTable) {
    EXPECT_EQ(ItemManager::TablePath(), "AllDatas/Items");
    ItemManager* m = Start(BuildChannnel::悠悠村);
    EXPECT_EQ(ItemManager::TablePath(), "AllDatas/Items_ZID");
    // The two tables differ in the price of the birthday gift (pay point 5, item 9).
    EXPECT_FLOAT_EQ(m->GetItem(9)->Price, 1.f);
    ASSERT_TRUE(InitSet::self);
    // The channel is changed on the live InitSet, so reading again must pick the other table and
    // replace the prices in the same manager.
    InitSet::self->buildChannel = BuildChannnel::QH_360;
    ASSERT_TRUE(m->ReadXml());
    EXPECT_FLOAT_EQ(m->GetItem(9)->Price, 0.1f);
}

namespace {

// Made before the world, which reads its assets from it.
struct TableDir {
    TempDir dir;
};

// TableDir comes first because C++ builds bases in the order they are listed: dir exists when its
// path is handed to the world, and is destroyed after the world.
class ItemTableFileTest : protected TableDir, public ItemManagerTest {
protected:
    // Static, because it runs before the ItemManagerTest base is built.
    static TestWorldOptions Options(const std::filesystem::path& dir) {
        TestWorldOptions o;
        o.assetsDir = dir;
        return o;
    }
    ItemTableFileTest() : ItemManagerTest(Options(dir.path())) {}
    void Write(const std::string& text) {
        // The folders mirror the resource path AllDatas/Items. The unnamed stream below closes at
        // the end of its statement, so the file is complete before anything reads it.
        std::filesystem::create_directories(dir.path() / "Resources" / "AllDatas");
        std::ofstream(dir.path() / "Resources" / "AllDatas" / "Items.xml", std::ios::trunc) << text;
    }
};

} // namespace

TEST_F(ItemTableFileTest, RowsAreReadInOrderAndBadTablesLeaveTheCatalogueAsItWas) {
    Write(R"(<ArrayOfItem>
      <Item><itemId>102</itemId><name>金币卡</name><sdkID>0</sdkID><Count>0</Count><price>0</price>
        <description>d</description></Item>
      <Row><itemId>7</itemId><name>礼包</name><sdkID>1</sdkID><price>2.5</price></Row>
      <Item><itemId>102</itemId><name>again</name></Item>
      <Item><itemId>x</itemId><name>broken</name></Item>
    </ArrayOfItem>)");
    // The row for item 7 has no Count, so the 4 expected below can come from the store alone.
    PlayerPrefs::SetInt("Item7_Count", 4);
    ItemManager* m = Start();
    // Of four rows two are kept, in file order and whatever their element name. The repeated 102
    // is skipped with a warning, so the first name stands, and the row with a non-numeric id is
    // reported as row 4, counting from 1.
    EXPECT_EQ(m->itemIdList, (std::vector<int>{102, 7}));
    EXPECT_EQ(m->GetItem(102)->name, "金币卡");
    EXPECT_EQ(m->GetItem(7)->sdkID, 1);
    EXPECT_FLOAT_EQ(m->GetItem(7)->Price, 2.5f);
    EXPECT_EQ(m->GetItem(7)->Count, 4);
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "repeats item 102"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "row 4"), 1);

    // One text is cut off before its tags close, the other is well formed but holds no rows.
    for (const std::string bad : {"<ArrayOfItem><Item>", "<Items></Items>"}) {
        Write(bad);
        eng::Resources::UnloadAll();
        // Cleared on each pass so that the count of 1 belongs to this text.
        w.log().Clear();
        EXPECT_FALSE(m->ReadXml());
        EXPECT_EQ(w.log().Count(LogLevel::Error, "\"AllDatas/Items\""), 1) << bad;
        EXPECT_EQ(m->itemIdList.size(), 2u) << bad;
    }
    std::filesystem::remove(dir.path() / "Resources" / "AllDatas" / "Items.xml");
    eng::Resources::UnloadAll();
    EXPECT_FALSE(m->ReadXml());
    EXPECT_TRUE(w.log().Contains("is missing"));
    EXPECT_EQ(m->GetItem(7)->Count, 4);
}
