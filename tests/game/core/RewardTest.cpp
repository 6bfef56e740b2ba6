/*
 * Applies reward entries, each a list of three strings, and checks what was granted, the text
 * returned for the player and whether the result was saved. The first string selects the sort of
 * reward: 1 grants an item by id and count, 3 unlocks chapters. Entries that cannot be read must
 * be skipped without a change or a save. The last test checks the reverse direction, the holdings
 * written out as one line of ids and counts.
 */
#include "tests/game/core/GameStateFixture.h"

#include "game/core/Constant.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelVip.h"

#include <climits>
#include <functional>

using eng::PlayerPrefs;

namespace {

class RewardTest : public GameStateFixture {
public:
    // The names are filled in because the texts for granted roles are built from them, such as
    // "tank1" for id 12.
    RewardTest() {
        AddCatalogue();
        auto* names = w.Create("Constant")->AddComponent<Constant>();
        for (int i = 0; i < Data::MaxPlayer; ++i)
            names->tankNamesStr.push_back("tank" + std::to_string(i));
        for (int j = 0; j < Data::MaxFollowC; ++j)
            names->planeNamesStr.push_back("plane" + std::to_string(j));
        // The first frame runs before the watcher is set, so saves made during start-up do not
        // count as flushes.
        w.Step();
        GamePrefs::SetWatcher({{}, [this] { ++flushes; }});
    }
    // The watcher's callback captures this and is held outside the fixture, so it must be removed
    // before the object goes away.
    ~RewardTest() override { GamePrefs::SetWatcher({}); }

    // Takes the entry by value, so rows of a const table can be passed and remain unchanged.
    std::string Apply(std::vector<std::string> entry) { return data->ShowKeyAchieve(entry); }

    // Counts saves since the last reset. A test sets it to 0 just before the call it wants to
    // measure.
    int flushes = 0;
};

} // namespace

TEST_F(RewardTest, GrantsByIdAndNamesThem) {
    // before prepares the state after the common reset, read fetches the value that should have
    // changed, and text is the exact string returned.
    struct Case {
        std::vector<std::string> entry;
        std::function<void(RewardTest&)> before;
        std::function<int(RewardTest&)> read;
        int want;
        std::string text;
    };
    auto none = [](RewardTest&) {};
    // Sets the role to level 2, so a repeated grant that wrote level 1 over it would be noticed.
    auto owned = [](int i) { return [i](RewardTest& t) { t.data->_savePlayers[i].level = 2; }; };
    // A role or privilege already held gives nothing and returns an empty text, which the repeated
    // ids 3, 12 and 83 show. Fragments and tickets are granted but also return an empty text, so
    // an empty text alone does not mean that nothing was given. The unknown id 999 changes no
    // coins.
    const std::vector<Case> cases = {
        {{"1", "1", "50"}, none, [](RewardTest& t) { return t.data->saveDiamond; }, 50, "钻石X50"},
        {{"1", "2", "300"}, none, [](RewardTest& t) { return t.data->saveCoin; }, 300, "金币X300"},
        {{"1", "3", "1"}, none, [](RewardTest&) { return static_cast<int>(PanelVip::grants.size()); }, 1, "黄金特权"},
        {{"1", "3", "1"},
         [](RewardTest& t) { t.data->saveVip1 = true; },
         [](RewardTest&) { return static_cast<int>(PanelVip::grants.size()); },
         0,
         ""},
        {{"1", "4", "1"}, none, [](RewardTest&) { return PanelVip::grants.at(0); }, 1, "钻石特权"},
        {{"1", "83", "1"}, none, [](RewardTest&) { return PanelVip::grants.at(0); }, 2, "至尊特权"},
        {{"1", "83", "1"},
         [](RewardTest& t) { t.data->saveVip3 = true; },
         [](RewardTest&) { return static_cast<int>(PanelVip::grants.size()); },
         0,
         ""},
        {{"1", "5", "1"}, none, [](RewardTest&) { return PanelGiftRole1CJ::buyBackCalls; }, 1, "超级Brannoc合体礼包"},
        {{"1", "6", "1"}, none, [](RewardTest&) { return PanelGiftRole2WD::buyBackCalls; }, 1, "无敌Tumbry变身礼包"},
        {{"1", "9", "1"}, none, [](RewardTest&) { return PanelGiftVSTLW::buyBackCalls; }, 1, "Vostrel的生日礼物"},
        {{"1", "85", "1"}, none, [](RewardTest&) { return PanelGiftRole2ZY_001::buyBackCalls; }, 1, "Tumbry的支援礼包"},
        {{"1", "141", "1"},
         none,
         [](RewardTest&) { return PanelGiftSpecialGold::buyBackCalls; },
         1,
         "黄金荣耀降临礼包"},
        {{"1", "25", "1"}, none, [](RewardTest& t) { return t.data->saveCoin; }, 20000, "红包礼包"},
        {{"1", "12", "1"}, none, [](RewardTest& t) { return t.data->_savePlayers[1].level; }, 1, "tank1"},
        {{"1", "12", "1"}, owned(1), [](RewardTest& t) { return t.data->_savePlayers[1].level; }, 2, ""},
        {{"1", "78", "1"}, none, [](RewardTest& t) { return t.data->_savePlayers[5].level; }, 1, "tank5"},
        {{"1", "120", "1"}, none, [](RewardTest& t) { return t.data->_savePlayers[6].Hp; }, TankHp(6, 1), "tank6"},
        {{"1", "16", "1"}, none, [](RewardTest& t) { return t.data->_saveFollowC[0].level; }, 1, ""},
        {{"1", "19", "1"}, none, [](RewardTest& t) { return t.data->_saveFollowC[3].level; }, 1, "plane3"},
        {{"1", "130", "1"}, none, [](RewardTest& t) { return t.data->_saveFollowC[5].level; }, 1, "plane5"},
        {{"1", "33", "5"}, none, [](RewardTest& t) { return t.energy->curEnargy; }, 5, "体力X5"},
        {{"1", "86", "4"}, none, [](RewardTest& t) { return t.data->tankDebris[2]; }, 4, ""},
        {{"1", "89", "2"}, none, [](RewardTest& t) { return t.data->planeDebris[3]; }, 2, ""},
        {{"1", "103", "2"}, none, [](RewardTest& t) { return t.ItemCount(103); }, 2, ""},
        {{"1", "144", "3"}, none, [](RewardTest& t) { return t.ItemCount(144); }, 3, ""},
        {{"1", "999", "3"}, none, [](RewardTest& t) { return t.data->saveCoin; }, 0, ""},
    };
    for (const auto& c : cases) {
        // Deleting the preferences before loading gives each row a new game, free of the roles and
        // privileges granted by earlier rows.
        PlayerPrefs::DeleteAll();
        data->SetLoadData();
        PanelVip::grants.clear();
        PanelGiftRole1CJ::buyBackCalls = PanelGiftRole2WD::buyBackCalls = PanelGiftVSTLW::buyBackCalls = 0;
        PanelGiftRole2ZY_001::buyBackCalls = PanelGiftSpecialGold::buyBackCalls = 0;
        // Energy and item counts belong to other managers, so they are zeroed by hand.
        energy->curEnargy = 0;
        for (auto& [id, item] : items->ItemDataList)
            item.Count = 0;
        c.before(*this);
        // Reset after before has run, so only saves made by the grant itself are counted.
        flushes = 0;
        const std::string text = Apply(c.entry);
        const std::string what = c.entry[1] + " x " + c.entry[2];
        EXPECT_EQ(text, c.text) << what;
        EXPECT_EQ(c.read(*this), c.want) << what;
        // Every grant saves, even one that gave nothing.
        EXPECT_GE(flushes, 1) << what;
    }
}

TEST_F(RewardTest, ChapterUnlocksStopAtTheLastChapter) {
    struct Case {
        int before;
        std::vector<std::string> entry;
        int after;
        std::string text;
        int warnings;
    };
    // The stored value is the chapter number minus 2: unlocking up to chapter 7 stores 5, and the
    // last chapter, 25, stores 23. Progress never goes back: chapter 3 would store 1, so the
    // existing 2 stays.
    const std::vector<Case> cases = {
        {2, {"3", "1", "7"}, 5, "解锁到第7关", 0},
        {2, {"3", "1", "3"}, 2, "解锁到第3关", 0},
        {2, {"3", "-1", "0"}, 23, "解锁全关卡", 0},
        // Past the last chapter: held where every chapter is open.
        {2, {"3", "1", "100"}, 23, "解锁到第25关", 1},
        {23, {"3", "1", "26"}, 23, "解锁到第25关", 1},
        // Neither a chapter count nor all chapters: nothing, and no success text.
        {2, {"3", "2", "7"}, 2, "", 1},
    };
    for (const auto& c : cases) {
        data->savePassChapterI = c.before;
        w.log().Clear();
        EXPECT_EQ(Apply(c.entry), c.text) << c.entry[1] << " " << c.entry[2];
        EXPECT_EQ(data->savePassChapterI, c.after) << c.entry[1] << " " << c.entry[2];
        EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), c.warnings) << w.log().Dump();
        // Saves explicitly and reads the preference back, so the stored value has to match the one
        // in memory.
        data->SetSaveData();
        EXPECT_EQ(PlayerPrefs::GetInt("savePassChapterI"), c.after);
    }
}

TEST_F(RewardTest, NegativeServerCountsNeverTakeBelowZero) {
    data->saveDiamond = 30;
    data->saveCoin = 10;
    data->tankDebris[3] = 2;
    energy->curEnargy = 5;
    items->GetItem(140)->Count = 1;
    // The text repeats the count as it was sent, even though the balance stops at 0 and loses only
    // 30.
    EXPECT_EQ(Apply({"1", "1", "-100"}), "钻石X-100");
    // 10 + 2147483647 would overflow an int, so the balance has to stop at INT_MAX.
    EXPECT_EQ(Apply({"1", "2", "2147483647"}), "金币X2147483647");
    Apply({"1", "87", "-5"});
    Apply({"1", "33", "-9"});
    Apply({"1", "140", "-3"});
    EXPECT_EQ(data->saveDiamond, 0);
    EXPECT_EQ(data->saveCoin, INT_MAX);
    EXPECT_EQ(data->tankDebris[3], 0);
    EXPECT_EQ(energy->curEnargy, 0);
    EXPECT_EQ(ItemCount(140), 0);
    // One line for each refused amount: diamonds, fragments, energy, flowers.
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "held at 0"), 4) << w.log().Dump();
}

TEST_F(RewardTest, MalformedEntriesAreSkippedAndTheOthersStand) {
    // Covers too few fields, text that is not a whole number, an empty type, and 9999999999, which
    // is above the int maximum of 2147483647.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"1"},
        {"1", "2"},
        {"1", "x", "5"},
        {"1", "2", "5.5"},
        {"", "2", "5"},
        {"1", "2", "9999999999"},
        {"3", "1", "x7"},
    };
    data->savePassChapterI = 2;
    for (const auto& entry : bad) {
        w.log().Clear();
        flushes = 0;
        EXPECT_EQ(Apply(entry), "");
        EXPECT_EQ(data->saveCoin, 0);
        EXPECT_EQ(data->savePassChapterI, 2);
        // An entry that cannot be read must not save, unlike a readable entry with an unknown id,
        // which does.
        EXPECT_EQ(flushes, 0);
        EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "skipped"), 1) << w.log().Dump();
    }
    // A batch as the server sends it: the good entries around a bad one are granted.
    std::vector<std::string> texts;
    // Blanks around a number are accepted, so " 6 " counts as 6.
    for (const auto& entry : std::vector<std::vector<std::string>>{{"1", "2", "40"}, {"1", "2"}, {"1", "1", " 6 "}})
        texts.push_back(Apply(entry));
    EXPECT_EQ(texts, (std::vector<std::string>{"金币X40", "", "钻石X6"}));
    EXPECT_EQ(data->saveCoin, 40);
    EXPECT_EQ(data->saveDiamond, 6);
}

TEST_F(RewardTest, HoldingsInOneLine) {
    data->saveDiamond = 100;
    data->saveCoin = 500;
    energy->curEnargy = 5;
    // Each part is id_count. Only roles that are owned appear, here tank 0 as 11 and plane 0 as
    // 16, while the listed items appear even at 0. Energy, id 33, comes last. With true, each part
    // gains a third number: the level for roles and 1 for the rest.
    EXPECT_EQ(data->GetPlayerHasItems(false), "1_100,2_500,11_1,16_1,100_0,101_0,102_0,103_0,104_0,140_0,33_5");
    EXPECT_EQ(data->GetPlayerHasItems(true),
              "1_100_1,2_500_1,11_1_1,16_1_1,100_0_1,101_0_1,102_0_1,103_0_1,104_0_1,140_0_1,33_5_1");

    data->_savePlayers[5].level = 4;
    // Level 0 means not owned, so 16 must vanish from the line, while plane 5 appears as 130_1_2
    // with its level 2.
    data->_saveFollowC[0].level = 0;
    data->_saveFollowC[5].level = 2;
    data->saveVip1 = data->saveVip3 = true;
    items->GetItem(102)->Count = 3;
    items->GetItem(140)->Count = 12;
    EXPECT_EQ(data->GetPlayerHasItems(true), "1_100_1,2_500_1,11_1_1,78_1_4,130_1_2,3_1_1,83_1_1,100_0_1,101_0_1,"
                                             "102_3_1,103_0_1,104_0_1,140_12_1,33_5_1");
}
