/*
 * Checks how LogmentMgr loads the page and item tables and how PaymentData builds its catalogue of
 * pay points from the item rows. The fixture tests read the shipped tables, while the crafted ones
 * write small XML files to a temporary folder to try bad, repeated and absent data. Data flows one
 * way, from file to table rows to catalogue, so the tables have to be loaded before the catalogue
 * is built or rebuilt. The name lookups and PaymentData::self are static and answer for the
 * instance that is current at the time.
 */
#include "tests/game/services/AnalyticsFixture.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

using eng::LogLevel;

namespace {

class AnalyticsTablesTest : public AnalyticsFixture {};

// A world on its own assets folder holding only the two analytics tables written by the test.
class CraftedTables {
public:
    // An empty string means that the file is not written at all, which is how a missing table is
    // produced. The files have to be on disk before the components below load them.
    CraftedTables(const std::string& pages, const std::string& items) {
        const auto dir = folder_.path() / "Resources" / "AllDatas";
        std::filesystem::create_directories(dir);
        // The temporary stream is closed at the end of the statement, so the whole text is on disk
        // before the world reads it.
        if (!pages.empty()) std::ofstream(dir / "FormId.xml") << pages;
        if (!items.empty()) std::ofstream(dir / "Items.xml") << items;
        TestWorldOptions o;
        o.assetsDir = folder_.path();
        world_.emplace(o);
        // The tables are made before the catalogue that is built from them, and the step lets both
        // finish starting before a test looks at them.
        tables = world_->Create("LogmentMgr")->AddComponent<LogmentMgr>();
        catalogue = world_->Create("PaymentData")->AddComponent<PaymentData>();
        world_->Step();
    }
    TestWorld& w() { return *world_; }

    // Both components belong to the world, so these pointers are good only as long as this object
    // lives.
    LogmentMgr* tables = nullptr;
    PaymentData* catalogue = nullptr;

private:
    // Members are destroyed in reverse order, so the world goes first and its assets folder
    // outlives it. Keep the folder declared above the world.
    TempDir folder_;
    std::optional<TestWorld> world_;
};

std::string Rows(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfItem>\n" + rows + "</ArrayOfItem>\n";
}

// Builds one item row, leaving out the element whose tag equals skip; the default matches no tag
// and gives a full row. Name and description are derived from the id, so "22" gives "item22" and
// "d22". Values are not escaped and must be plain text.
std::string ItemRow(const std::string& id, const std::string& sdk, const std::string& count, const std::string& price,
                    const char* skip = "") {
    std::string row = "<Item>";
    auto add = [&](const char* tag, const std::string& v) {
        // The conversion to std::string makes this compare the text; two char pointers would
        // compare addresses.
        if (std::string(skip) != tag) row += std::string("<") + tag + ">" + v + "</" + tag + ">";
    };
    add("itemId", id);
    add("name", "item" + id);
    add("sdkID", sdk);
    add("Count", count);
    add("price", price);
    add("description", "d" + id);
    return row + "</Item>\n";
}

} // namespace

TEST_F(AnalyticsTablesTest, ShippedPageTableNamesEveryPage) {
    for (int v = 1; v <= 45; ++v) {
        // Page 40 has no name in the table, and the check below expects an empty answer for it.
        if (v == 40) continue;
        EXPECT_FALSE(LogmentMgr::GetLogmentPathName(static_cast<LogmentPathEnum>(v)).empty()) << v;
    }
    EXPECT_EQ(LogmentMgr::GetLogmentPathName(LogmentPathEnum::Path_MainMenu), "主界面");
    // An id without a row answers an empty name and is not treated as an error.
    EXPECT_EQ(LogmentMgr::GetLogmentPathName(LogmentPathEnum::NONE), "");
    EXPECT_EQ(LogmentMgr::GetLogmentPathName(static_cast<LogmentPathEnum>(40)), "");
    EXPECT_EQ(LogmentMgr::GetLogmentItemName(LogmentItemEnum::Item_Diamond), "钻石");
    EXPECT_EQ(LogmentMgr::GetLogmentItemName(9999), "");
}

TEST_F(AnalyticsTablesTest, ShippedCatalogueHoldsEveryPayPointOfTheItemTable) {
    ASSERT_EQ(PaymentData::self, catalogue);
    // Every pay point the grants use, with nothing that is not sold for money.
    for (int sdk : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 99, 100})
        EXPECT_EQ(catalogue->DicData.count(sdk), 1u) << sdk;
    for (const auto& [sdk, item] : catalogue->DicData) {
        EXPECT_GT(sdk, 0);
        EXPECT_EQ(item.sdkId, sdk);
        EXPECT_EQ(item.ex_nums, 0);
    }
    EXPECT_EQ(catalogue->paymentItems.size(), catalogue->DicData.size());
    // The same entry supplies the 12 that a charge for pay point 13 reports as its money.
    const PaymentItem& diamonds = catalogue->DicData.at(13);
    EXPECT_FLOAT_EQ(diamonds.Price, 12.f);
    EXPECT_EQ(diamonds.itemID, 22);
    EXPECT_EQ(diamonds.nums, 130);
    EXPECT_EQ(diamonds.name, "130钻石");
    // Table order: the list follows the item rows, not the pay points.
    std::vector<int> rowOrder;
    // Rows without a positive pay point are not sold, so they have no place in the list. The
    // comparison also relies on the table not repeating a pay point, as a repeat would be dropped
    // from the catalogue but kept here.
    for (const LogmentData& row : tables->logmentItemData)
        if (row.sdkID > 0) rowOrder.push_back(row.sdkID);
    std::vector<int> listOrder;
    for (const PaymentItem& item : catalogue->paymentItems)
        listOrder.push_back(item.sdkId);
    EXPECT_EQ(listOrder, rowOrder);
    EXPECT_EQ(w.log().Count(LogLevel::Error) + w.log().Count(LogLevel::Warning), 0) << w.log().Dump();
}

TEST_F(AnalyticsTablesTest, ChannelThreeReadsItsOwnItemTable) {
    EXPECT_FLOAT_EQ(catalogue->DicData.at(5).Price, 0.1f);
    initSet->buildChannel = BuildChannnel::悠悠村;
    // Both steps are needed, in this order: ReadXml replaces the rows with those of the chosen
    // channel, and Initdata then rebuilds the catalogue from them. The price of pay point 5 moves
    // from 0.1 to 1.
    ASSERT_TRUE(tables->ReadXml());
    catalogue->Initdata();
    EXPECT_FLOAT_EQ(catalogue->DicData.at(5).Price, 1.f);
}

TEST_F(AnalyticsTablesTest, RoleOfAnItemId) {
    // An empty want means that the id belongs to no role.
    struct Case {
        int id;
        std::optional<std::pair<RoleType, int>> want;
    };
    const auto tank = [](int i) { return std::make_optional(std::make_pair(RoleType::T_Tank, i)); };
    const auto plane = [](int i) { return std::make_optional(std::make_pair(RoleType::T_Plane, i)); };
    // The ids are not one continuous run: 11 to 15 are tanks 0 to 4 and 16 to 20 planes 0 to 4,
    // while later roles sit apart at 78, 120 and 130. The neighbours 10, 21, 79 and 131 guard the
    // edges.
    const std::vector<Case> cases = {
        {11, tank(0)},      {15, tank(4)},       {16, plane(0)},     {20, plane(4)},      {78, tank(5)},
        {120, tank(6)},     {130, plane(5)},     {10, std::nullopt}, {21, std::nullopt},  {37, std::nullopt},
        {79, std::nullopt}, {131, std::nullopt}, {0, std::nullopt},  {-11, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Role> role = LogmentMgr::GetLogmentItemRole(c.id);
        // Once both sides agree on whether there is a role, want can be dereferenced whenever role
        // is set.
        ASSERT_EQ(role.has_value(), c.want.has_value()) << c.id;
        if (role) {
            EXPECT_EQ(role->roleType, c.want->first) << c.id;
            EXPECT_EQ(role->roleI, c.want->second) << c.id;
        }
    }
    // Only the purchase ids map back to their role.
    using K = LogmentMgr::RoleLogmentType;
    for (RoleType type : {RoleType::T_Tank, RoleType::T_Plane})
        for (int i = 0; i <= 5; ++i) {
            // A round trip from role to purchase id and back must end at the role it began with.
            const auto role = LogmentMgr::GetLogmentItemRole(LogmentMgr::GetRoleEnumType(type, i, K::Buy));
            ASSERT_TRUE(role) << i;
            EXPECT_EQ(role->roleType, type);
            EXPECT_EQ(role->roleI, i);
        }
    EXPECT_EQ(static_cast<int>(LogmentMgr::GetRoleEnumType(RoleType::T_Plane, 6, K::Repair)), 132);
    // A kind made by casting 9 gives 13, the purchase id of tank 2 in the run that starts at 11.
    EXPECT_EQ(static_cast<int>(LogmentMgr::GetRoleEnumType(RoleType::T_Tank, 2, static_cast<K>(9))), 13);
}

TEST(AnalyticsTablesCraftedTest, BadRowsAreSkippedWithAnErrorAndTheRestStands) {
    // Three of the five rows are faulty, by a malformed id, a missing name and a missing id, so
    // only pages 1 and 11 remain.
    const std::string pages = Rows("<Item><itemId>1</itemId><name>Main</name></Item>\n"
                                   "<Item><itemId>two</itemId><name>Bad</name></Item>\n"
                                   "<Item><itemId>3</itemId></Item>\n"
                                   "<Item><name>NoId</name></Item>\n"
                                   "<Item><itemId>11</itemId><name>Shop</name></Item>\n");
    const std::string items =
        Rows(ItemRow("1", "0", "0", "0") +       // kept, not sold
             ItemRow("22", "13", "130", "12") +  // kept
             ItemRow("23", "14", "200", "abc") + // malformed price
             ItemRow("24", "15", "1.5", "6") +   // malformed count
             ItemRow("25", "x", "1", "6") +      // malformed pay point
             ItemRow("26", "16", "1", "6", "price") + ItemRow("27", "17", "1", "6", "description") +
             ItemRow("28", "18", "1", "6", "sdkID") + ItemRow("29", "13", "5", "99") + // repeats pay point 13
             ItemRow("30", "19", " 2 ", "+2.5"));                                      // spaces and signs are fine
    CraftedTables t(pages, items);
    std::vector<int> pageIds;
    for (const auto& row : t.tables->logmentPathData)
        pageIds.push_back(row.itemId);
    EXPECT_EQ(pageIds, (std::vector<int>{1, 11}));
    std::vector<int> itemIds;
    for (const auto& row : t.tables->logmentItemData)
        itemIds.push_back(row.itemId);
    // Row 29 stays in the item table although it repeats pay point 13; the repeat is settled
    // later, when the catalogue is built.
    EXPECT_EQ(itemIds, (std::vector<int>{1, 22, 29, 30}));
    EXPECT_EQ(t.w().log().Count(LogLevel::Error, "\"AllDatas/FormId\""), 3) << t.w().log().Dump();
    EXPECT_EQ(t.w().log().Count(LogLevel::Error, "\"AllDatas/Items\""), 6) << t.w().log().Dump();
    // Each fault appears in exactly one message, which quotes the bad text or names the missing
    // element.
    for (const char* what : {"\"abc\"", "\"1.5\"", "\"x\"", "no \"price\"", "no \"description\"", "no \"sdkID\"",
                             "\"two\"", "no \"name\"", "no \"itemId\""})
        EXPECT_EQ(t.w().log().Count(LogLevel::Error, what), 1) << what;

    // One entry per pay point: the first row stands.
    ASSERT_EQ(t.catalogue->DicData.size(), 2u);
    // Row 22 comes first and keeps the pay point; row 29 with its price of 99 does not replace it.
    // Row 1 has pay point 0 and gets no entry, which leaves 13 and 19.
    EXPECT_EQ(t.catalogue->DicData.at(13).itemID, 22);
    EXPECT_FLOAT_EQ(t.catalogue->DicData.at(19).Price, 2.5f);
    EXPECT_EQ(t.catalogue->DicData.at(19).nums, 2);
    EXPECT_EQ(t.catalogue->paymentItems.size(), 2u);
    EXPECT_EQ(t.w().log().Count(LogLevel::Warning, "pay point 13"), 1);
}

TEST(AnalyticsTablesCraftedTest, AMissingOrBrokenTableIsAnErrorAndTheOtherStands) {
    {
        // Each case has its own block, so that the first world is gone before the next one is
        // made.
        CraftedTables missing("", Rows(ItemRow("22", "13", "130", "12")));
        EXPECT_EQ(missing.w().log().Count(LogLevel::Error, "\"AllDatas/FormId\" is missing"), 1);
        EXPECT_TRUE(missing.tables->logmentPathData.empty());
        EXPECT_EQ(LogmentMgr::GetLogmentPathName(LogmentPathEnum::Path_MainMenu), "");
        EXPECT_EQ(missing.catalogue->DicData.size(), 1u);
    }
    {
        // The item text is cut off before its closing tags. That costs one error for the whole
        // file and leaves the catalogue empty, while the page table still loads.
        CraftedTables broken(Rows("<Item><itemId>1</itemId><name>Main</name></Item>\n"), "<ArrayOfItem><Item>");
        EXPECT_EQ(broken.w().log().Count(LogLevel::Error, "\"AllDatas/Items\""), 1) << broken.w().log().Dump();
        EXPECT_EQ(broken.tables->logmentPathData.size(), 1u);
        EXPECT_TRUE(broken.catalogue->DicData.empty());
    }
}

TEST_F(AnalyticsTablesTest, CatalogueThatWakesAfterTheTablesBuildsItself) {
    // Destroying the object at once also clears PaymentData::self. The fixture's catalogue must
    // not be used after this.
    eng::Object::DestroyImmediate(&catalogue->gameObject());
    ASSERT_EQ(PaymentData::self, nullptr);
    // No step and no call to Initdata follows: the component has to fill itself from the loaded
    // tables while it is being added.
    auto* late = w.Create("PaymentData2")->AddComponent<PaymentData>();
    EXPECT_EQ(PaymentData::self, late);
    EXPECT_EQ(late->DicData.count(13), 1u);
}
