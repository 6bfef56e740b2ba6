/*
 * These tests drive Data's SetSaveData and SetLoadData against the PlayerPrefs store, starting
 * from the fixture's freshly loaded state. They cover an empty store, a full round trip, the order
 * of written keys, the reading of flags, the clamping of bad values, and two InitSet switches.
 * SavedInts and SavedFlags hand out pointers into the live state, so one loop can fill, spoil and
 * compare every listed field. The later tests work the other way: they put single keys in the
 * store, load, and read the resulting field. The key names written out here are therefore the save
 * format, and renaming one in the game breaks a test.
 */
#include "tests/game/core/GameStateFixture.h"

#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/shop/PanelSevenLogin.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <variant>

using eng::PlayerPrefs;

namespace {

class SaveStateTest : public GameStateFixture {
protected:
    struct SavedInt {
        std::string name;
        // Points into the live Data object, so writing through it changes the state under test and
        // reading it after a load shows what the load left there.
        int* field;
        int hi; // largest value the loader accepts
    };
    // Every saved int field of the central state.
    std::vector<SavedInt> SavedInts() {
        // Large enough that the modulo in the round trip never cuts these fields. The list has 95
        // entries (28 tank, 18 plane, 25 star, 13 debris and 11 single fields), so n * 7 is at
        // most 94 * 7 = 658.
        constexpr int kAny = 1 << 20;
        std::vector<SavedInt> out;
        for (int i = 0; i < Data::MaxPlayer; ++i) {
            auto& r = data->_savePlayers[i];
            const std::string n = "tank" + std::to_string(i);
            out.insert(out.end(), {{n + ".level", &r.level, kMaxLevel},
                                   {n + ".Hp", &r.Hp, kAny},
                                   {n + ".MaxHp", &r.MaxHp, kAny},
                                   {n + ".beTry", &r.beTry, kAny}});
        }
        // A plane's beTry has no place here, because a load sets it to 0 whatever it held and the
        // round trip would then fail.
        for (int j = 0; j < Data::MaxFollowC; ++j) {
            auto& r = data->_saveFollowC[j];
            const std::string n = "plane" + std::to_string(j);
            out.insert(out.end(),
                       {{n + ".level", &r.level, kMaxLevel}, {n + ".Hp", &r.Hp, kAny}, {n + ".MaxHp", &r.MaxHp, kAny}});
        }
        // ChapterMaxNum is a member that can change at run time; chapterStars must hold at least
        // that many entries when this runs, or the pointers would lead outside the vector.
        for (int k = 0; k < data->ChapterMaxNum; ++k)
            out.push_back({"stars" + std::to_string(k), &data->chapterStars[k], 3});
        for (int i = 0; i < Data::MaxPlayer; ++i)
            out.push_back({"tankDebris" + std::to_string(i), &data->tankDebris[i], kAny});
        for (int j = 0; j < Data::MaxFollowC; ++j)
            out.push_back({"planeDebris" + std::to_string(j), &data->planeDebris[j], kAny});
        out.insert(out.end(), {{"saveCoin", &data->saveCoin, kAny},
                               {"saveDiamond", &data->saveDiamond, kAny},
                               {"savePassChapterI", &data->savePassChapterI, 23},
                               {"selectChapterI", &data->selectChapterI, 24},
                               {"curPlayerI", &data->curPlayerI, Data::MaxPlayer - 1},
                               {"curFollowCI", &data->curFollowCI, Data::MaxFollowC - 1},
                               {"saveDayPayRmbNum", &data->saveDayPayRmbNum, kAny},
                               {"saveAllPayRmbNum", &data->saveAllPayRmbNum, kAny},
                               {"saveLastPayDayOfYear", &data->saveLastPayDayOfYear, 366},
                               {"saveGiftYSQPassChapter", &data->saveGiftYSQPassChapter, kAny},
                               {"saveGetGiftYSQFree", &data->saveGetGiftYSQFree, kAny}});
        return out;
    }
    // Kept apart from the ints because a flag has just two values: the round trip alternates and
    // inverts them instead of spreading them over a range.
    std::vector<std::pair<std::string, bool*>> SavedFlags() {
        std::vector<std::pair<std::string, bool*>> out;
        for (int i = 0; i < Data::MaxPlayer; ++i)
            out.push_back({"tank" + std::to_string(i) + ".beTryByVideo", &data->_savePlayers[i].beTryByVideo});
        Data& d = *data;
        out.insert(out.end(), {{"saveVip1", &d.saveVip1},
                               {"saveVip2", &d.saveVip2},
                               {"saveVip3", &d.saveVip3},
                               {"saveBuyGiftVSTLW", &d.saveBuyGiftVSTLW},
                               {"saveBuyGiftXYW_2", &d.saveBuyGiftXYW_2},
                               {"saveBuyGiftXZY_12", &d.saveBuyGiftXZY_12},
                               {"saveBuyGiftXLW_12", &d.saveBuyGiftXLW_12},
                               {"saveBuyGiftWDX_30", &d.saveBuyGiftWDX_30},
                               {"saveBuyGiftCJX_30", &d.saveBuyGiftCJX_30},
                               {"saveBuyGiftYSQ_20", &d.saveBuyGiftYSQ_20},
                               {"saveBuyGift_001", &d.saveBuyGift_001},
                               {"beGiftYSQPayment", &d.beGiftYSQPayment},
                               {"beLogin360", &d.beLogin360},
                               {"beLoginAniZhi", &d.beLoginAniZhi}});
        return out;
    }
};

} // namespace

// Fixes the defaults of every loader at once. The fixture has already loaded from an empty store,
// so the body makes no load call of its own.
TEST_F(SaveStateTest, EmptyStoreLoadsTheNewPlayer) {
    for (int i = 0; i < Data::MaxPlayer; ++i) {
        const auto& r = data->_savePlayers[i];
        // Only tank 0 is owned at the start, at level 1 with the full durability of that level;
        // the others have level 0 and no durability. Plane 0 follows the same pattern below.
        const int hp = i == 0 ? TankHp(0, 1) : 0;
        EXPECT_EQ(r.level, i == 0 ? 1 : 0) << "tank " << i;
        EXPECT_EQ(r.Hp, hp) << "tank " << i;
        EXPECT_EQ(r.MaxHp, hp) << "tank " << i;
    }
    for (int j = 0; j < Data::MaxFollowC; ++j) {
        const auto& r = data->_saveFollowC[j];
        const int hp = j == 0 ? PlaneHp(0, 1) : 0;
        EXPECT_EQ(r.level, j == 0 ? 1 : 0) << "plane " << j;
        EXPECT_EQ(r.Hp, hp) << "plane " << j;
        EXPECT_EQ(r.MaxHp, hp) << "plane " << j;
    }
    // Progress is the index of the last passed chapter, so nothing passed must be -1; 0 would
    // already mean that the first chapter is done.
    EXPECT_EQ(data->savePassChapterI, -1);
    EXPECT_EQ(data->saveCoin, 0);
    EXPECT_EQ(data->saveDiamond, 0);
    EXPECT_EQ(data->chapterStars, std::vector<int>(25, 0));
    EXPECT_EQ(data->tankDebris, std::vector<int>(Data::MaxPlayer, 0));
    EXPECT_FALSE(data->saveVip1);
    // Missing keys are normal for a new player and must not be reported like damaged ones.
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 0) << w.log().Dump();
    // Each chained loader ran once.
    EXPECT_EQ(PanelSevenLogin::loadCalls, 1);
    EXPECT_EQ(PanelOnlineReward::loadCalls, 1);
    EXPECT_EQ(TeachMgr::loadCalls, 1);
    EXPECT_EQ(StoryDialogMgr::loadCalls, 1);
    // The two month flags have opposite defaults: with nothing stored, the first loads as false
    // and the second as true.
    EXPECT_FALSE(PanelBuyMonth::beBuyMonthGift);
    EXPECT_TRUE(PanelBuyMonth::hasGetMonthGift);
}

TEST_F(SaveStateTest, SaveThenLoadGivesBackEveryField) {
    // Both lists are taken once and read again after the load, so SetLoadData has to refill the
    // star and debris vectors in place; swapping in new storage would leave these pointers
    // dangling. The formula below keeps each value within 1 to hi. saveCoin is entry 84 and gets 1
    // + 588 = 589, savePassChapterI is entry 86 and gets 1 + 602 % 23 = 5, and the first three
    // star counts get 2, 3 and 1.
    auto ints = SavedInts();
    auto flags = SavedFlags();
    // Values as distinct as each field's range allows, so two keys swapped between save and load show.
    for (size_t n = 0; n < ints.size(); ++n)
        *ints[n].field = 1 + static_cast<int>(n * 7 % ints[n].hi);
    // Even entries become true and odd ones false, so a swap of two neighbouring flags shows. A
    // swap between two entries of the same parity would not.
    for (size_t n = 0; n < flags.size(); ++n)
        *flags[n].second = n % 2 == 0;
    // These three start away from their defaults, so the checks at the end can only pass if the
    // load has really reset them.
    data->_saveFollowC[1].beTry = 4;
    data->_saveFollowC[1].beTryByVideo = true;
    PanelGiftSpecialGold::saveGiftSpecialGold = true;

    // The expected values are copied before saving, because the fields themselves are about to be
    // overwritten.
    std::vector<int> wantInts;
    for (auto& i : ints)
        wantInts.push_back(*i.field);
    std::vector<bool> wantFlags;
    for (auto& [name, p] : flags)
        wantFlags.push_back(*p);

    data->SetSaveData();
    // -99 lies outside the 1 to hi range used above, so a field that the load skips cannot match
    // by luck.
    for (auto& i : ints)
        *i.field = -99;
    // Inverted rather than cleared, so that a skipped flag fails whether it was true or false.
    for (auto& [name, p] : flags)
        *p = !*p;
    data->SetLoadData();

    for (size_t n = 0; n < ints.size(); ++n)
        EXPECT_EQ(*ints[n].field, wantInts[n]) << ints[n].name;
    for (size_t n = 0; n < flags.size(); ++n)
        EXPECT_EQ(*flags[n].second, wantFlags[n]) << flags[n].first;
    // Trial marks of planes are never stored; the special gold flag is the panel's to write.
    EXPECT_EQ(data->_saveFollowC[1].beTry, 0);
    EXPECT_FALSE(data->_saveFollowC[1].beTryByVideo);
    EXPECT_FALSE(PanelGiftSpecialGold::saveGiftSpecialGold);
    EXPECT_FALSE(PlayerPrefs::HasKey("saveGiftSpecialGold"));
    // All values were within their ranges, so a warning here would mean that a loader's bound is
    // tighter than the hi given in SavedInts.
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 0) << w.log().Dump();
}

// The journal is compared as a whole, so a key that is added, dropped, renamed or moved fails this
// test, as does an extra flush.
TEST_F(SaveStateTest, SaveWritesEveryKeyInOrderThenFlushesOnce) {
    // The chained savers show in the journal where they ran, between the keys.
    struct Saver {
        const char* name;
        const int* calls;
        // How many calls are already in the journal. It starts at 0, so the call counters must
        // still be 0 when the watcher is set, or earlier saves would be noted too.
        int seen;
    };
    std::vector<Saver> savers = {{"<seven-day login>", &PanelSevenLogin::saveCalls, 0},
                                 {"<tutorial>", &TeachMgr::saveCalls, 0},
                                 {"<story>", &StoryDialogMgr::saveCalls, 0}};
    std::vector<std::string> journal;
    // A saver is noticed by its raised call counter, not at the moment it runs, so its mark
    // appears just before the next key or flush. Two savers with no key between them would be
    // listed in the order of this table, whatever order they ran in.
    auto noteSavers = [&] {
        for (auto& s : savers)
            for (; s.seen < *s.calls; ++s.seen)
                journal.push_back(s.name);
    };
    // Savers are noted before the key, since a counter that has gone up by now belongs to a saver
    // that started before this write.
    GamePrefs::SetWatcher({[&](std::string_view key, int) {
                               noteSavers();
                               journal.emplace_back(key);
                           },
                           [&] {
                               // Repeated here so that a saver running after the last key still
                               // gets its mark ahead of the flush.
                               noteSavers();
                               journal.push_back("<flush>");
                           }});
    data->saveCoin = 5;
    data->SetSaveData();
    // The callbacks hold references to locals of this test, so they must be removed before it
    // returns; a later write would otherwise call into a dead stack frame.
    GamePrefs::SetWatcher({});

    std::vector<std::string> want;
    // The counts 7, 6 and 25 are written out instead of taken from Data, so a changed constant
    // shows up here as a changed save format.
    for (int i = 0; i < 7; ++i)
        for (const char* s : {"Level", "Hp", "MaxHp", "beTry", "beTryByVideo"})
            want.push_back("Player" + std::to_string(i) + s);
    for (int j = 0; j < 6; ++j)
        for (const char* s : {"Level", "Hp", "MaxHp"})
            want.push_back("FollowC" + std::to_string(j) + s);
    for (int k = 0; k < 25; ++k)
        want.push_back("chapter" + std::to_string(k) + "Stars");
    for (int i = 0; i < 7; ++i)
        want.push_back("tankDebris" + std::to_string(i));
    for (int j = 0; j < 6; ++j)
        want.push_back("planeDebris" + std::to_string(j));
    for (const char* k :
         {"Coin", "Diamond", "savePassChapterI", "selectChapterI", "curPlayerI", "curFollowCI", "saveVip1", "saveVip2",
          "saveVip3", "saveBuyGiftVSTLW", "saveBuyGiftXYW_2", "saveBuyGiftXZY_12", "saveBuyGiftXLW_12",
          "saveBuyGiftWDX_30", "saveBuyGiftCJX_30", "saveBuyGiftYSQ_20", "saveBuyGift_001", "<seven-day login>",
          "saveGetLoginRewardNum", "saveGetLoginRewardDay", "saveLastPayDayOfYear", "DayPayRmbNum", "AllPayRmbNum",
          "beGiftYSQPayment", "saveGiftYSQPassChapter", "saveGetGiftYSQFree", "<tutorial>", "beLogin360",
          "beLoginAniZhi", "<story>", "beBuyMonthGift", "CurGetMonthGiftNum", "InitBuyMonthDay", "InitBuyMonthYear",
          "beHasGetFristReward", "CurGetMonthDays",
          // The month card's saver flushes by itself, then the whole state is flushed.
          "<flush>", "<flush>"})
        want.push_back(k);
    // The tutorial counters go where the tutorial saver runs.
    auto at = std::find(want.begin(), want.end(), "<tutorial>") + 1;
    // Each insert goes in front of the one before, so counting down from 30 leaves teachTimes1 to
    // teachTimes30 in rising order right after the mark. The returned iterator has to be kept,
    // because inserting into a vector invalidates the old one.
    for (int i = 30; i >= 1; --i)
        at = want.insert(at, "teachTimes" + std::to_string(i));
    EXPECT_EQ(journal, want);
    ASSERT_NE(PlayerPrefs::Current(), nullptr);
    // The flush must come after the last write, or the store would still report changes.
    EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
}

// Two rules exist side by side. The VIP and saveBuyGift flags and saveGiftSpecialGold count any
// nonzero number as set, so 2 and -1 are true; beLogin360, beLoginAniZhi, beGiftYSQPayment and
// beTryByVideo are set by exactly 1, so 2 is false.
TEST_F(SaveStateTest, FlagsCountAsSetByTheirRule) {
    struct Case {
        const char* key;
        int stored;
        // A function rather than a member pointer, because saveGiftSpecialGold is a static of its
        // panel and not part of Data.
        std::function<bool(const Data&)> field;
        bool want;
    };
    const std::vector<Case> cases = {
        {"saveVip1", 2, [](const Data& d) { return d.saveVip1; }, true},
        {"saveVip1", -1, [](const Data& d) { return d.saveVip1; }, true},
        {"saveBuyGift_001", 1, [](const Data& d) { return d.saveBuyGift_001; }, true},
        {"saveBuyGiftCJX_30", 0, [](const Data& d) { return d.saveBuyGiftCJX_30; }, false},
        {"saveGiftSpecialGold", 3, [](const Data&) { return PanelGiftSpecialGold::saveGiftSpecialGold; }, true},
        {"beLogin360", 2, [](const Data& d) { return d.beLogin360; }, false},
        {"beLogin360", 1, [](const Data& d) { return d.beLogin360; }, true},
        {"beLoginAniZhi", -1, [](const Data& d) { return d.beLoginAniZhi; }, false},
        {"beGiftYSQPayment", 2, [](const Data& d) { return d.beGiftYSQPayment; }, false},
        {"Player3beTryByVideo", 2, [](const Data& d) { return d._savePlayers[3].beTryByVideo; }, false},
        {"Player3beTryByVideo", 1, [](const Data& d) { return d._savePlayers[3].beTryByVideo; }, true},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty store, so the result depends on this one key alone.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(c.key, c.stored);
        data->SetLoadData();
        EXPECT_EQ(c.field(*data), c.want) << c.key << " = " << c.stored;
    }
}

// Two kinds of damage have different outcomes. A number out of range moves to the nearest bound,
// so curPlayerI 9 becomes 6 and -1 becomes 0. A value of the wrong type is dropped for the
// default, so Coin 3.5 loads as 0, not 3.
TEST_F(SaveStateTest, BadStoredValuesLoadClampedWithAWarning) {
    using Stored = std::variant<int, float, std::string>;
    struct Case {
        const char* key;
        Stored stored;
        // Returns int for flags as well, as 0 or 1, so one table serves both kinds of field.
        std::function<int(const Data&)> field;
        int want;
    };
    const std::vector<Case> cases = {
        {"Coin", -5, [](const Data& d) { return d.saveCoin; }, 0},
        {"Coin", 3.5f, [](const Data& d) { return d.saveCoin; }, 0},
        {"Diamond", std::string("lots"), [](const Data& d) { return d.saveDiamond; }, 0},
        {"savePassChapterI", 40, [](const Data& d) { return d.savePassChapterI; }, 23},
        {"savePassChapterI", -7, [](const Data& d) { return d.savePassChapterI; }, -1},
        {"selectChapterI", 25, [](const Data& d) { return d.selectChapterI; }, 24},
        {"curPlayerI", 9, [](const Data& d) { return d.curPlayerI; }, 6},
        {"curPlayerI", -1, [](const Data& d) { return d.curPlayerI; }, 0},
        {"curFollowCI", 6, [](const Data& d) { return d.curFollowCI; }, 5},
        {"chapter3Stars", 7, [](const Data& d) { return d.chapterStars[3]; }, 3},
        {"tankDebris2", -4, [](const Data& d) { return d.tankDebris[2]; }, 0},
        {"planeDebris3", std::string("x"), [](const Data& d) { return d.planeDebris[3]; }, 0},
        {"Player2Level", 99, [](const Data& d) { return d._savePlayers[2].level; }, kMaxLevel},
        {"Player1Level", -2, [](const Data& d) { return d._savePlayers[1].level; }, 0},
        // A tank 0 level that is not a number falls back to its default, and so its durability with it.
        {"Player0Level", std::string("one"), [](const Data& d) { return d._savePlayers[0].level; }, 1},
        {"Player0Level", std::string("one"), [](const Data& d) { return d._savePlayers[0].MaxHp; }, TankHp(0, 1)},
        {"FollowC0Hp", -30, [](const Data& d) { return d._saveFollowC[0].Hp; }, 0},
        {"Player3beTry", -1, [](const Data& d) { return d._savePlayers[3].beTry; }, 0},
        {"saveLastPayDayOfYear", 400, [](const Data& d) { return d.saveLastPayDayOfYear; }, 366},
        {"AllPayRmbNum", -1, [](const Data& d) { return d.saveAllPayRmbNum; }, 0},
        {"saveVip1", std::string("yes"), [](const Data& d) { return d.saveVip1 ? 1 : 0; }, 0},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The value must be stored under its own type, since the wrong type is what some
                // cases test. The branch is chosen at compile time because SetInt would not
                // compile with a string.
                if constexpr (std::is_same_v<V, int>)
                    PlayerPrefs::SetInt(c.key, v);
                else if constexpr (std::is_same_v<V, float>)
                    PlayerPrefs::SetFloat(c.key, v);
                else
                    PlayerPrefs::SetString(c.key, v);
            },
            c.stored);
        // Cleared after the store is filled and just before the load, so the count below covers
        // this load only.
        w.log().Clear();
        data->SetLoadData();
        EXPECT_EQ(c.field(*data), c.want) << c.key;
        // The key is searched with its quotes, so a longer key that contains it is not counted.
        // Exactly one warning is wanted: neither silence nor repeated reports.
        EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, std::string("\"") + c.key + "\""), 1) << c.key << "\n"
                                                                                              << w.log().Dump();
    }
}

TEST_F(SaveStateTest, ProgressLoadsAtMostTheChapterBeforeTheLast) {
    // The chapter map opens the chapter after the passed one, so progress held at the last chapter would open
    // one past the table.
    struct Case {
        int chapters;
        int stored;
        int want;
    };
    // The highest progress is chapters - 2: 23 for 25 chapters, 1 for 3. With a single chapter it
    // is -1, the same as the lowest value, so a stored 0 also falls back to nothing passed.
    const Case cases[] = {{25, 23, 23}, {25, 24, 23}, {25, 25, 23}, {3, 1, 1}, {3, 2, 1}, {1, 0, -1}, {1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapters << " chapters, stored " << c.stored);
        // The bound is worked out from ChapterMaxNum during the load, so it has to be set first.
        data->ChapterMaxNum = c.chapters;
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("savePassChapterI", c.stored);
        w.log().Clear();
        data->SetLoadData();
        EXPECT_EQ(data->savePassChapterI, c.want);
        // A warning belongs to a changed value only; a stored value already at the bound, such as
        // 23 of 25, loads silently.
        EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "\"savePassChapterI\""), c.stored == c.want ? 0 : 1)
            << w.log().Dump();
    }
}

// setChapterI 5 gives progress 3, two less: passing index 3 opens index 4, the fifth chapter. The
// switch beats the store on every load, first over 10 and later over 0, and the forced value is
// what the next save writes.
TEST_F(SaveStateTest, ChapterJumpSwitchSetsProgressAtEveryLoad) {
    initSet->setChapter = true;
    initSet->setChapterI = 5;
    PlayerPrefs::SetInt("savePassChapterI", 10);
    data->SetLoadData();
    EXPECT_EQ(data->savePassChapterI, 3);
    data->SetSaveData();
    EXPECT_EQ(PlayerPrefs::GetInt("savePassChapterI"), 3);
    PlayerPrefs::SetInt("savePassChapterI", 0);
    data->SetLoadData();
    EXPECT_EQ(data->savePassChapterI, 3);
}

// Built without the fixture, because the old save and the switch must be in place before Data
// first loads.
TEST(SaveStateClearAll, ClearSwitchStartsAsANewPlayer) {
    TestWorld w;
    PlayerPrefs::SetInt("Coin", 50);
    PlayerPrefs::SetInt("Player3Level", 4);
    auto* init = w.Create("InitSet")->AddComponent<InitSet>();
    // Has to be set before Data is added, otherwise the load could run with the old keys and bring
    // back 50 coins and tank 3 at level 4.
    init->beClearAllData = true;
    auto* data = w.Create("Data")->AddComponent<Data>();
    w.Step();
    EXPECT_EQ(data->saveCoin, 0);
    EXPECT_EQ(data->_savePlayers[3].level, 0);
    EXPECT_EQ(data->_savePlayers[0].level, 1);
    // Clearing removes the keys from the store itself, and the load that follows does not write
    // defaults back.
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
}
