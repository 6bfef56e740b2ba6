/*
 * Builds a PK manager on small hand-made tables and can replay a closed and reopened game on the
 * same store file. The constructor fills the tank data and sends the first date before making the
 * manager, but leaves InitManager to the test, which can therefore write to the store first. The
 * three match counters are static and outlive any manager, so they are zeroed on setup, teardown
 * and restart.
 */
#include "tests/game/modes/PkFixture.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"

using namespace eng;

PkFixture::PkFixture() {
    for (int i = 0; i < Data::MaxPlayer; ++i)
        costs->tankProperty.push_back({0, 0, 0, 1.f, 0.f});
    for (int i = 0; i < Data::MaxPlayer; ++i)
        data->_savePlayers[static_cast<size_t>(i)] = {1, 100, 100};
    ServerReply(kDay1);
    BattleModeManager::pkSuccessNum = 0;
    BattleModeManager::pkMatchRivalNum = 0;
    BattleModeManager::enterPKNum = 0;
    mgr = MakeManager();
}

PkFixture::~PkFixture() {
    BattleModeManager::pkSuccessNum = 0;
    BattleModeManager::pkMatchRivalNum = 0;
    BattleModeManager::enterPKNum = 0;
}

// With 34 points a player falls in band 3 (30 to 39), whose base is 40, so the list's top is 400.
BattleModeManager* PkFixture::MakeManager() {
    auto* m = w.Create("BattleModeManager")->AddComponent<BattleModeManager>();
    m->battleRankNum = 6;
    // One band per ten points: the list's top is ten times the band's base, each row below 1 to 3 less.
    for (int band = 0; band < 10; ++band)
        m->pointConfigOnPlayer.push_back({band * 10, band * 10 + 9, 10 * (band + 1), 1.f, 1.f, 1, 3});
    // The places join without a gap up to 60, well past the six rows of the list.
    m->rankRewardData = {{1, 1, Constant::T_IitemType::Diamonds, 100},
                         {2, 10, Constant::T_IitemType::Diamonds, 30},
                         {11, 60, Constant::T_IitemType::Coins, 500}};
    // The upper bound is not reached: a refresh adds 1 to 3 points.
    m->battleRankRefreshConfig = {30.f, 1, 4};
    m->refreshBankPlayerNameTime = 60.f;
    m->matchRivalConfig.assign(Data::MaxPlayer, {1, 1, 0.3f, 0.3f, 0.2f, 0.1f});
    return m;
}

BattleModeManager* PkFixture::Restart() {
    // The path is taken before Open replaces the current store.
    const std::filesystem::path file = PlayerPrefs::Current()->File();
    Object::Destroy(&mgr->gameObject());
    // Lets the destruction finish before a second manager exists. Pointers to the old one are
    // invalid from here.
    w.Step();
    // Whatever was not flushed is lost here, as in a closed game.
    EXPECT_TRUE(PlayerPrefs::Open(file));
    BattleModeManager::pkSuccessNum = 0;
    BattleModeManager::pkMatchRivalNum = 0;
    BattleModeManager::enterPKNum = 0;
    mgr = MakeManager();
    mgr->InitManager();
    return mgr;
}

void PkFixture::ServerReply(const std::string& date) {
    const std::string param = date.empty() ? "{}" : "{\"datetime\":\"" + date + "\"}";
    tarvic->getPacksListBack("{\"status\":1,\"param\":" + param + "}");
}

std::vector<std::string> PkFixture::Names(const BattleModeManager& m) {
    std::vector<std::string> r;
    for (const BattleObjData& row : m.battleDataRankList)
        r.push_back(row.name);
    return r;
}

std::vector<int> PkFixture::Points(const BattleModeManager& m) {
    std::vector<int> r;
    for (const BattleObjData& row : m.battleDataRankList)
        r.push_back(row.championshipPoints);
    return r;
}
