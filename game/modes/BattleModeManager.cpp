/*
 * Keeps what lasts from one duel to the next: the chosen rival, the player's points and place, a
 * rank list of made-up opponents and the daily rank reward. InitManager has to run first; it reads
 * the stored state, then either closes the old day and starts a new list or carries the old one
 * on. From then on Update lets two timers change the list, one adding points and one changing
 * names. Changes to points end in a sort, which also works out the player's place again. Values
 * are set in GamePrefs step by step and written out together by Flush. GetRival leaves its choice
 * in mRivalData, from which BattleMode builds the opposing tank.
 */
#include "game/modes/BattleModeManager.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/RoleCostData.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelLotteryGet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace eng;

BattleModeManager* BattleModeManager::mInstance = nullptr;
// The counters are static, so they do not depend on a manager object being alive. BattleMode
// raises enterPKNum, while GetRivalRoleI reads and updates the other two.
int BattleModeManager::pkMatchRivalNum = 0;
int BattleModeManager::pkSuccessNum = 0;
int BattleModeManager::enterPKNum = 0;

namespace {

constexpr const char* kNameXPath = "AllDatas/nameX";
constexpr const char* kNameMPath = "AllDatas/nameM";
constexpr const char* kRivalKey = "mRivalData";
constexpr const char* kRankKey = "battleDataRankList";
constexpr const char* kRankCountKey = "battleDataRankListCount";
constexpr const char* kDateKey = "BattleModeCurDataTime";
// A stored row count past this is a damaged store, not a rank list.
constexpr int kMaxStoredRows = 1000;

// A whole number from a to below b; a when b <= a.
int RangeBelow(int a, int b) {
    return b <= a ? a : Random::Range(a, b);
}

// Sums are made in 64 bits and narrowed here, so a total past the int range stops at its end
// instead of wrapping: 2147483647 plus 5 stays 2147483647.
int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Truncated toward zero; a NaN gives 0 and values past the int range its end.
int TruncToInt(double v) {
    // Only a NaN differs from itself. This and the two range tests must come before the cast,
    // because converting a double that does not fit into an int is undefined in C++.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(v);
}

// The test switch reaches into several methods: each InitManager call is treated as a new day,
// added points count tenfold, and the list neither drifts nor follows the player's band.
bool TestRankReward() {
    return InitSet::self && InitSet::self->beTestRankReward;
}

// Called after a group of Set calls so that they are written together. A failed write is only
// logged and play goes on; the text names the occasion in that log.
void Flush(const char* what) {
    if (!GamePrefs::Save()) Log::Warning("BattleModeManager: PK state not saved after ", what, "; it stays pending");
}

// Rows are stored under the list key with their index appended, so row 3 is battleDataRankList3.
// Reading and saving must both build the key here.
std::string RowKey(int i) {
    return std::string(kRankKey) + std::to_string(i);
}

std::string Trim(std::string s) {
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    // Text of nothing but blanks has no first character to keep and returns empty. Past this test
    // the search from the end must succeed, so the length below is valid.
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Splits one comma-separated text into trimmed names. A missing or empty table gives an empty
// list, which GetRivalName accepts.
std::vector<std::string> LoadNameParts(const char* path) {
    std::vector<std::string> parts;
    auto text = Resources::TryLoad<TextAsset>(path);
    if (!text) {
        Log::Error("BattleModeManager: no name table \"", path, "\"; made-up names stay empty");
        return parts;
    }
    size_t start = 0;
    const std::string& s = text->text;
    // The last part has no comma after it, so the end of the text stands in. For "A,B" start goes
    // 0, 2, 4; 4 is past the size of 3 and ends the loop.
    while (start <= s.size()) {
        size_t comma = s.find(',', start);
        if (comma == std::string::npos) comma = s.size();
        // Blank parts (a trailing comma, a line end) are no names.
        if (std::string part = Trim(s.substr(start, comma - start)); !part.empty()) parts.push_back(std::move(part));
        start = comma + 1;
    }
    if (parts.empty()) Log::Error("BattleModeManager: name table \"", path, "\" holds no names");
    return parts;
}

} // namespace

// May return null; the message is only a debug line, so callers test the result.
BattleModeManager* BattleModeManager::Instance() {
    if (!mInstance) Log::Debug("mInstance is not Exist");
    return mInstance;
}

// The object survives scene changes, which lets the rival chosen in one scene reach the duel in
// another. The name tables are loaded here because InitManager may need them at once to make new
// rows.
void BattleModeManager::Awake() {
    mInstance = this;
    battleDataRankList.clear();
    Object::DontDestroyOnLoad(&gameObject());
    nameX = LoadNameParts(kNameXPath);
    nameM = LoadNameParts(kNameMPath);
    enterPKNum = GamePrefs::GetInt("enterPKNum", 0);
}

void BattleModeManager::Update() {
    // Before InitManager the list has not been read. A refresh at that point would save an empty
    // list over the stored one.
    if (!beInit) return;
    RefreshBattleRank();
    RefreshBattleRankName();
}

void BattleModeManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// Loads the stored state, settles the change of day and starts the points timer. It may be called
// again: the state is read anew and the old timer is replaced.
void BattleModeManager::InitManager() {
    beInit = true;
    ReadRivalData();
    ReadBattleRankData();
    playerChampionshipPoint = GamePrefs::GetInt("playerChampionshipPoint", 0);
    lastPlayerChampionshipPoint = GamePrefs::GetInt("lastPlayerChampionshipPoint", 0);
    playerBattleRankIndex = GamePrefs::GetInt("playerBattleRankIndex", 0);
    playerBattleRankRewardIndex = GamePrefs::GetInt("playerBattleRankRewardIndex", -1);
    // The points and the place must already be read here, since the place reached on the old day
    // decides the reward. CheckNewDay also records the new date, so it answers true once for each
    // date text.
    if (CheckNewDay() || TestRankReward()) {
        enterPKNum = 0;
        GamePrefs::SetInt("enterPKNum", 0);
        // The old place is kept aside before anything is reset, because
        // CheckPlayerBattleRankReward looks only at this copy.
        lastPlayerBattleRankIndex = playerBattleRankIndex;
        CheckPlayerBattleRankReward();
        battleDataRankList.clear();
        // The second argument is not -1, so the points are set to 0 instead of added to. The call
        // also gives the player a provisional place, which is why playerBattleRankIndex is zeroed
        // after it and not before.
        SetPlayerChampionshipPoint(0, 0);
        lastPlayerChampionshipPoint = 0;
        playerBattleRankIndex = 0;
        GamePrefs::SetInt("lastPlayerChampionshipPoint", 0);
        GamePrefs::SetInt("playerBattleRankIndex", 0);
        CreatNewBattleRank();
    } else {
        // An empty list on the same day means that no rows were stored or that the stored count
        // was rejected.
        if (battleDataRankList.empty()) CreatNewBattleRank();
        RefreshBattleRankOnPlayer();
    }
    SortBattleRankData();
    // One points timer, however often the menu starts the manager: a second one would double the drift.
    if (pointsTimer_) StopRoutine(pointsTimer_);
    beRefresh = false;
    pointsTimer_ = StartRoutine(DelayRefreshBattleRank());
    pkMatchRivalNum = GamePrefs::GetInt("pkMatchRivalNum", 0);
    Flush("the start of the PK day");
}

// Joins one random part from each table. An empty table adds nothing, so the name may be half or
// wholly empty, and the same name can come up twice.
std::string BattleModeManager::GetRivalName() {
    std::string name;
    if (!nameX.empty()) name += nameX[static_cast<size_t>(RangeBelow(0, static_cast<int>(nameX.size())))];
    if (!nameM.empty()) name += nameM[static_cast<size_t>(RangeBelow(0, static_cast<int>(nameM.size())))];
    return name;
}

// A setValue of -1 means "add"; any other value replaces the total and add is ignored. (5, -1)
// adds 5, or 50 under the test switch, while (0, 0) clears the points.
void BattleModeManager::SetPlayerChampionshipPoint(int add, int setValue) {
    if (setValue == -1) {
        const int64_t step = static_cast<int64_t>(add) * (TestRankReward() ? 10 : 1);
        playerChampionshipPoint = ClampToInt(static_cast<int64_t>(playerChampionshipPoint) + step);
    } else {
        playerChampionshipPoint = setValue;
    }
    GamePrefs::SetInt("playerChampionshipPoint", playerChampionshipPoint);
    RefreshPlayerBattleRankIndex();
    Flush("a point change");
}

// Both ends of a band belong to it, and where bands overlap the first one wins. -1 means that no
// band holds the points.
int BattleModeManager::GetPointBand(int points) const {
    for (size_t i = 0; i < pointConfigOnPlayer.size(); ++i)
        if (pointConfigOnPlayer[i].playerPiontMin <= points && points <= pointConfigOnPlayer[i].playerPointMax)
            return static_cast<int>(i);
    return -1;
}

// Gives the points for one row, scaled to the band of the player and not of the row. Row 0 gets a
// random factor times the band's base; each later row lies a random step below lastPoint, so rows
// must be computed from the top down. Without a band the value is 0, and a row with points keeps
// them.
int BattleModeManager::GetChampionshipPoints(int index, int championshipPoint, int lastPoint) {
    const int band = GetPointBand(playerChampionshipPoint);
    double value = 0.0;
    if (band >= 0) {
        const ChampionShipPointConfigOnPlayer& c = pointConfigOnPlayer[static_cast<size_t>(band)];
        if (index == 0) {
            value = static_cast<double>(Random::Range(c.pointMinFlagRange, c.pointMaxFlagRange)) *
                    static_cast<double>(c.championshipPointBase);
        } else {
            // The random draw leaves out its upper end, so 1 is added to make the maximum
            // reachable; doing it in 64 bits avoids an overflow. With a previous row of 500 and
            // steps from 10 to 20, this row gets 480 to 490. Below the top row the value does not
            // drop under 1.
            const int64_t top = static_cast<int64_t>(c.pointSubtractMax) + 1;
            const int sub = RangeBelow(c.pointSubtractMin, ClampToInt(top));
            value = static_cast<double>(static_cast<int64_t>(lastPoint) - sub);
            if (value < 1.0) value = 1.0;
        }
    }
    // A row's points never go down here.
    return value >= static_cast<double>(championshipPoint) ? TruncToInt(value) : championshipPoint;
}

// Each row takes the previous one's points as its starting value, so the list falls from the top.
// Passing 0 as the present points lets any computed value through.
void BattleModeManager::CreatNewBattleRank() {
    battleDataRankList.clear();
    int last = 0;
    for (int i = 0; i < battleRankNum; ++i) {
        BattleObjData row;
        row.name = GetRivalName();
        row.championshipPoints = GetChampionshipPoints(i, 0, last);
        last = row.championshipPoints;
        battleDataRankList.push_back(std::move(row));
    }
    SaveBattleRankData();
}

// Lifts the rows when the player has moved into another band. lastPlayerChampionshipPoint changes
// here only on such a move, so it holds the points of the last adjustment, not of the last duel.
// With bands 0 to 99 and 100 to 199, going from 90 to 120 adjusts the list, and going on to 150
// does not.
void BattleModeManager::RefreshBattleRankOnPlayer() {
    if (TestRankReward()) return;
    if (GetPointBand(playerChampionshipPoint) == GetPointBand(lastPlayerChampionshipPoint)) return;
    lastPlayerChampionshipPoint = playerChampionshipPoint;
    GamePrefs::SetInt("lastPlayerChampionshipPoint", lastPlayerChampionshipPoint);
    int last = 0;
    for (size_t i = 0; i < battleDataRankList.size(); ++i) {
        BattleObjData& row = battleDataRankList[i];
        row.championshipPoints = GetChampionshipPoints(static_cast<int>(i), row.championshipPoints, last);
        // The next row is measured from the points this row ends up with, which may be its old,
        // higher ones.
        last = row.championshipPoints;
    }
    SaveBattleRankData();
    SortBattleRankData();
    Flush("a band change");
}

void BattleModeManager::SortBattleRankData() {
    // Highest first; rows with equal points keep their order. Tank index and shown place stay with the position.
    std::vector<BattleObjData> sorted = battleDataRankList;
    // A copy is sorted and written back position by position; sorting the list itself would move
    // the fields that belong to the place along with the rows.
    std::stable_sort(sorted.begin(), sorted.end(), [](const BattleObjData& a, const BattleObjData& b) {
        return a.championshipPoints > b.championshipPoints;
    });
    for (size_t i = 0; i < sorted.size(); ++i)
        battleDataRankList[i].Copy(sorted[i]);
    UpdatePlayerBattleRankIndex();
}

// Needs the list sorted highest first, since it stops at the first row below the player. With rows
// 300, 200, 100 and a player on 200, that is index 2, so the place is 3: equal points rank ahead
// of the player. 0 means that no row is below.
void BattleModeManager::UpdatePlayerBattleRankIndex() {
    playerBattleRankIndex = 0;
    for (size_t i = 0; i < battleDataRankList.size(); ++i) {
        if (battleDataRankList[i].championshipPoints < playerChampionshipPoint) {
            playerBattleRankIndex = static_cast<int>(i) + 1;
            GamePrefs::SetInt("playerBattleRankIndex", playerBattleRankIndex);
            return;
        }
    }
}

// Moves the place after a point change without looking at the list. From 0 it becomes 50 to 59;
// from 21 on it improves by 0 or 1 but not past 21, so 55 gives 55 or 54; places 1 to 20 stay. The
// next sort replaces it with the place found in the list, or 0.
void BattleModeManager::RefreshPlayerBattleRankIndex() {
    if (playerBattleRankIndex == 0)
        playerBattleRankIndex = 50 + RangeBelow(0, 10);
    else if (playerBattleRankIndex >= 21)
        playerBattleRankIndex = std::max(21, playerBattleRankIndex - RangeBelow(0, 2));
    GamePrefs::SetInt("playerBattleRankIndex", playerBattleRankIndex);
}

// The pointer leads into the list itself. It becomes invalid when the list is rebuilt, and after a
// sort the same position may show another opponent.
BattleObjData* BattleModeManager::GetBattleRankItem(int i) {
    if (i < 0 || i >= static_cast<int>(battleDataRankList.size())) return nullptr;
    return &battleDataRankList[static_cast<size_t>(i)];
}

// Runs once for each tick of the points timer. The flag is cleared and the next wait started right
// away, so the ticks keep coming.
void BattleModeManager::RefreshBattleRank() {
    if (!beRefresh || TestRankReward()) return;
    beRefresh = false;
    pointsTimer_ = StartRoutine(DelayRefreshBattleRank());
    // The upper limit is not reached: 1 and 5 add 1 to 4 points. Each row gets its own draw, so
    // rows can overtake each other and the list is sorted again below.
    const int lo = battleRankRefreshConfig.refreshPointAddMin;
    const int hi = battleRankRefreshConfig.refreshPointAddMax;
    for (BattleObjData& row : battleDataRankList)
        row.championshipPoints = ClampToInt(static_cast<int64_t>(row.championshipPoints) + RangeBelow(lo, hi));
    SaveBattleRankData();
    SortBattleRankData();
    Flush("the points drift");
}

// Here the flag means "waiting": it is true while the name timer runs, and the work is done when
// it is false. The sort comes first because the configured ranges refer to places in the list.
void BattleModeManager::RefreshBattleRankName() {
    if (beRefreshOnName) return;
    beRefreshOnName = true;
    StartRoutine(DelayRefreshBattleRankOnName());
    SortBattleRankData();
    const int count = static_cast<int>(battleDataRankList.size());
    for (const RefreshBankPlayerNameConfig& c : refreshBankPlayerName) {
        const int lo = std::max(0, c.rankMinIndex);
        // Both ends are included and cut to the list: places 10 to 30 in a list of 20 rows become
        // 10 to 19. With an empty list hi is -1 and the loop does not run.
        const int hi = c.rankMaxIndex < count ? c.rankMaxIndex : count - 1;
        for (int i = lo; i <= hi; ++i) {
            if (c.beRefresh) {
                // Only names change places, within the same range; the points stay, so the order
                // of the list still holds. Drawing j equal to i just leaves that name alone. If
                // both switches are set, shuffling wins over new names.
                const int j = RangeBelow(lo, hi + 1);
                std::swap(battleDataRankList[static_cast<size_t>(i)].name,
                          battleDataRankList[static_cast<size_t>(j)].name);
            } else if (c.beCreateNew) {
                battleDataRankList[static_cast<size_t>(i)].name = GetRivalName();
            }
        }
    }
    SaveBattleRankData();
    Flush("the name change");
}

// Picks an opponent near the player's own fight value: first the tank, then the target value, then
// the level of that tank which comes closest. The result replaces any earlier rival and is stored
// at once.
void BattleModeManager::GetRival() {
    Data* d = Data::self;
    // The index reads an array of saved players below, so it is forced into range first.
    const int player = d ? std::clamp(d->curPlayerI, 0, Data::MaxPlayer - 1) : 0;
    BattleObjData rival;
    rival.name = GetRivalName();
    RoleCostData* costs = RoleCostData::self;
    const int playerLevel = d ? d->_savePlayers[static_cast<size_t>(player)].level : 0;
    const int f = costs ? costs->getRoleFight(RoleType::T_Tank, player, playerLevel) : 0;
    rival.roleI = GetRivalRoleI(player);
    const MatchRivalConfig c = static_cast<size_t>(player) < matchRivalConfig.size()
                                   ? matchRivalConfig[static_cast<size_t>(player)]
                                   : MatchRivalConfig{};
    const double fd = static_cast<double>(f);
    // The target lies at or somewhat below the player's value: 1000 with a share of 0.2 gives 800
    // to 1000.
    const float target = Random::Range(static_cast<float>(fd - fd * c.minBattlePercent), static_cast<float>(fd));
    const int t = TruncToInt(target);
    // The search starts with the distance from the target to 0, so a level must be closer than
    // that to be taken. For a target of 900 and levels worth 700, 850 and 1000 the distances are
    // 200, 50 and 100, and level 1 is chosen. A tie keeps the lower level. If nothing qualifies,
    // the row's default level and value remain.
    int64_t best = t;
    if (costs) {
        for (int lv = 0; lv < costs->MaxLevel; ++lv) {
            const int dFight = costs->getRoleFight(RoleType::T_Tank, rival.roleI, lv);
            const int64_t dist = std::llabs(static_cast<int64_t>(t) - dFight);
            if (dist < best) {
                best = dist;
                rival.level = lv;
                rival.battleNum = dFight;
            }
        }
    }
    mRivalData = rival;
    // The flag and the row are stored together, as ReadRivalData reads the row only when the flag
    // is set.
    beHasRival = true;
    GamePrefs::SetInt("beHasRival", 1);
    mRivalData->SaveData(kRivalKey);
    Flush("the rival choice");
}

// Chooses the rival's tank around the player's index. The cases are tried in order: the first
// matches, a run of successes, then chance.
int BattleModeManager::GetRivalRoleI(int _index) {
    const int index = std::clamp(_index, 0, Data::MaxPlayer - 1);
    const MatchRivalConfig c = static_cast<size_t>(index) < matchRivalConfig.size()
                                   ? matchRivalConfig[static_cast<size_t>(index)]
                                   : MatchRivalConfig{};
    // The window is cut to the valid tanks: index 5 with 2 below and 1 above gives 3 to 6.
    // Negative settings count as 0, so the player's own index stays inside.
    const int lo = std::max(0, index - std::max(0, c.minRivalIndex));
    int hi = index + std::max(0, c.maxRivalIndex);
    if (hi >= Data::MaxPlayer) hi = Data::MaxPlayer - 1;
    // Counting from 0, the first two choices take a tank below the window, or below the player's
    // own index if the window starts at 0. Index 0 has nothing below it and gets 0. The count is
    // stored, so a restart does not repeat these matches.
    if (pkMatchRivalNum <= 1) {
        const int r = lo >= 1 ? RangeBelow(0, lo) : RangeBelow(0, index);
        ++pkMatchRivalNum;
        GamePrefs::SetInt("pkMatchRivalNum", pkMatchRivalNum);
        return r;
    }
    // Five successes lead to a tank from the top of the window upwards, hi included, and the count
    // starts over.
    if (pkSuccessNum >= 5) {
        pkSuccessNum = 0;
        return RangeBelow(hi, Data::MaxPlayer);
    }
    // One draw serves both tests. With shares 0.2 and 0.3, 0.1 goes below the window, 0.4 to its
    // top or beyond, and 0.7 stays inside. When the window starts at 0, a draw of 0.1 falls
    // through to the second test, so the upper share grows to 0.5.
    const float p = Random::Range(0.f, 1.f);
    if (lo >= 1 && p < c.minRivalPercent) return RangeBelow(0, lo);
    if (p < c.minRivalPercent + c.maxRivalPercent && hi < Data::MaxPlayer - 1) return RangeBelow(hi, Data::MaxPlayer);
    return RangeBelow(lo, hi + 1);
}

// Only the flag is cleared in the store; the old row stays under its key but is not read while the
// flag is 0.
void BattleModeManager::ClearRivalData() {
    beHasRival = false;
    GamePrefs::SetInt("beHasRival", 0);
    mRivalData.reset();
    Flush("the rival's release");
}

// Hands out the reward that CheckPlayerBattleRankReward noted. An index of -1 means there is
// nothing to claim, and the call then grants nothing.
void BattleModeManager::GetRankRewardData() {
    const int idx = playerBattleRankRewardIndex;
    if (idx >= 0 && idx < static_cast<int>(rankRewardData.size())) {
        const RankRewardData& r = rankRewardData[static_cast<size_t>(idx)];
        if (Data::self) Data::self->upateGameSaveData(r.itemType, r.nums);
        PanelLotteryGet::OpenPanel();
        if (PanelLotteryGet::self) PanelLotteryGet::self->SetRewardItem(r.itemType, r.nums);
        if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_PkReward);
    } else if (idx >= 0) {
        Log::Warning("BattleModeManager: rank reward row ", idx, " is not in the table of ", rankRewardData.size(),
                     "; nothing granted");
    }
    // Cleared on every path, also when the row is not in the table, so one reward is not granted
    // twice and a bad index does not come back after the next load.
    playerBattleRankRewardIndex = -1;
    GamePrefs::SetInt("playerBattleRankRewardIndex", -1);
    Flush("the rank reward claim");
}

// Answers true when the service's date text differs from the stored one, and stores it at once, so
// asking again with the same date gives false. No date yet means no new day, and the present list
// is kept.
bool BattleModeManager::CheckNewDay() {
    TarvicManager* t = TarvicManager::self;
    if (!t || t->dataTime.empty()) return false;
    // "0" is a reply without a date: taking it for a date would start a PK day, and the next dated reply another,
    // wiping the day's points twice. Only the network test switch plays with whatever date text there is.
    const bool testNetwork = InitSet::self && InitSet::self->beInter;
    if (!testNetwork && (!t->beGetDateTime || t->dataTime == "0")) return false;
    curDataTime = PlayerPrefs::GetString(kDateKey, "");
    if (curDataTime == t->dataTime) return false;
    curDataTime = t->dataTime;
    PlayerPrefs::SetString(kDateKey, curDataTime);
    return true;
}

// Finds the first reward row whose range holds the old place, both ends included: with ranges 1 to
// 3 and 4 to 10, place 4 gives row 1. If none fits, -1 is stored. A reward left unclaimed from
// before is replaced either way.
void BattleModeManager::CheckPlayerBattleRankReward() {
    playerBattleRankRewardIndex = -1;
    for (size_t i = 0; i < rankRewardData.size(); ++i) {
        const RankRewardData& r = rankRewardData[i];
        if (r.minRankIndex <= lastPlayerBattleRankIndex && lastPlayerBattleRankIndex <= r.maxRankIndex) {
            playerBattleRankRewardIndex = static_cast<int>(i);
            break;
        }
    }
    GamePrefs::SetInt("playerBattleRankRewardIndex", playerBattleRankRewardIndex);
}

// The rival is left empty when the flag is not set; BattleMode takes that as "none chosen".
void BattleModeManager::ReadRivalData() {
    beHasRival = GamePrefs::GetInt("beHasRival", 0) != 0;
    mRivalData.reset();
    if (beHasRival) {
        mRivalData.emplace();
        mRivalData->ReadData(kRivalKey);
    }
}

// A count out of range is treated as 0. The list then stays empty, which makes InitManager build a
// new one.
void BattleModeManager::ReadBattleRankData() {
    battleDataRankList.clear();
    int n = GamePrefs::GetInt(kRankCountKey, 0);
    if (n < 0 || n > kMaxStoredRows) {
        Log::Error("BattleModeManager: stored \"", kRankCountKey, "\" is ", n, "; a new rank list is made");
        n = 0;
    }
    for (int i = 0; i < n; ++i) {
        BattleObjData row;
        row.ReadData(RowKey(i));
        battleDataRankList.push_back(std::move(row));
    }
}

// The count decides how many rows are read back, so rows left over from a longer list do no harm.
void BattleModeManager::SaveBattleRankData() {
    GamePrefs::SetInt(kRankCountKey, static_cast<int>(battleDataRankList.size()));
    for (size_t i = 0; i < battleDataRankList.size(); ++i)
        battleDataRankList[i].SaveData(RowKey(static_cast<int>(i)));
}

// Only raises the flag after the wait; the work is done in Update through RefreshBattleRank, which
// also starts the next wait.
Routine BattleModeManager::DelayRefreshBattleRank() {
    const float wait = battleRankRefreshConfig.battleRankRefreshTime;
    if (Data::self)
        co_await Data::self->GameDelayTime(wait);
    else
        co_await WaitSeconds{wait};
    beRefresh = true;
}

// The counterpart for names, with the flag the other way round: clearing it lets
// RefreshBattleRankName run again.
Routine BattleModeManager::DelayRefreshBattleRankOnName() {
    const float wait = refreshBankPlayerNameTime;
    if (Data::self)
        co_await Data::self->GameDelayTime(wait);
    else
        co_await WaitSeconds{wait};
    beRefreshOnName = false;
}
