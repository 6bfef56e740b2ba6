/*
 * Builds the world that the game state tests share and clears the static records that other
 * classes keep of calls made to them. The constructor adds the managers, fills the cost and base
 * number tables, and only then steps the world so that Data loads against complete tables. The
 * remaining methods give tests a small item catalogue and short ways to read item counts and
 * logged warnings.
 */
#include "tests/game/core/GameStateFixture.h"

#include "game/core/Constant.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TeachMgr.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PaymentData.h"
#include "game/shop/ShowGiftBox.h"

namespace {

// These are statics and outlive the world, so they are cleared both before and after a test. A new
// static that a test reads or changes needs its reset here too.
void ForgetNeighbourCalls() {
    PanelRMBTips::openings.clear();
    PanelGiftNoNormal::openings.clear();
    PaymentData::grants.clear();
    PanelVip::grants.clear();
    PanelGiftRole1CJ::buyBackCalls = 0;
    PanelGiftRole2WD::buyBackCalls = 0;
    PanelGiftVSTLW::buyBackCalls = 0;
    PanelGiftRole2ZY_001::buyBackCalls = 0;
    PanelGiftSpecialGold::buyBackCalls = 0;
    PanelGiftSpecialGold::saveGiftSpecialGold = false;
    PanelSevenLogin::loadCalls = PanelSevenLogin::saveCalls = 0;
    PanelBuyMonth::beBuyMonthGift = PanelBuyMonth::beHasGetFristReward = false;
    // Resets to true, unlike the flags above it, just as CurGetMonthDays below goes back to 1 and
    // not 0.
    PanelBuyMonth::hasGetMonthGift = true;
    PanelBuyMonth::CurGetMonthGiftNum = PanelBuyMonth::InitBuyMonthDay = PanelBuyMonth::InitBuyMonthYear = 0;
    PanelBuyMonth::CurGetMonthDays = 1;
    TeachMgr::loadCalls = TeachMgr::saveCalls = 0;
    StoryDialogMgr::loadCalls = StoryDialogMgr::saveCalls = 0;
    PanelOnlineReward::loadCalls = 0;
    ShowGiftBox::Reset();
    // An empty watcher drops one set by a test, which could otherwise be called after the objects
    // it captured are gone.
    GamePrefs::SetWatcher({});
}

} // namespace

GameStateFixture::GameStateFixture() {
    ForgetNeighbourCalls();
    tarvic = w.Create("TarvicManager")->AddComponent<TarvicManager>();
    initSet = w.Create("InitSet")->AddComponent<InitSet>();
    payment = w.Create("Payment")->AddComponent<Payment>();
    logment = w.Create("Logment")->AddComponent<Logment>();
    items = w.Create("ItemManager")->AddComponent<ItemManager>();
    energy = w.Create("EnargyMgr")->AddComponent<EnargyMgr>();
    costs = w.Create("RoleCostData")->AddComponent<RoleCostData>();
    costs->MaxLevel = kMaxLevel;
    // Prices grow with the index: tank 0 costs 1000 coins and tank 2 costs 3000. Planes and level
    // steps follow the same pattern.
    for (int i = 0; i < Data::MaxPlayer; ++i)
        costs->buyTankCost.push_back({{Constant::T_IitemType::Coins, 0, 1000 * (i + 1)}});
    for (int j = 0; j < Data::MaxFollowC; ++j)
        costs->buyPlaneCost.push_back({{Constant::T_IitemType::Diamonds, 0, 100 * (j + 1)}});
    for (int lv = 0; lv < kMaxLevel; ++lv)
        costs->upLVCost.push_back({Constant::T_IitemType::Coins, 0, 200 * (lv + 1)});
    costs->maxLevelCost = {Constant::T_IitemType::Diamonds, 0, 500};

    data = w.Create("Data")->AddComponent<Data>();
    // Must stay in step with TankHp and PlaneHp in the header, which repeat these formulas. Tank 2
    // at level 3 has 120 + 22 * 3 = 186.
    for (int i = 0; i < Data::MaxPlayer; ++i) {
        Data::PlayerProperty p;
        p.BaseHp = 100 + 10 * i;
        p.HpAddWithLevel = 20 + i;
        data->PlayerPropertys.push_back(p);
    }
    for (int j = 0; j < Data::MaxFollowC; ++j) {
        Data::PlayerProperty p;
        p.BaseHp = 50 + 10 * j;
        p.HpAddWithLevel = 5 + j;
        data->FollowCPropertys.push_back(p);
    }
    // Starts run: InitSet, then Data, which loads the empty store.
    w.Step();
}

GameStateFixture::~GameStateFixture() {
    ForgetNeighbourCalls();
}

void GameStateFixture::AddCatalogue() {
    // Call it once per test: a second call would replace the items with fresh ones and list each
    // id twice.
    for (int id : {100, 101, 102, 103, 104, 140, 142, 143, 144}) {
        Item item;
        item.itemId = id;
        item.name = "item" + std::to_string(id);
        items->ItemDataList[id] = item;
        items->itemIdList.push_back(id);
    }
}

// -1 tells an id missing from the catalogue from a known item of which none is held, which gives
// 0.
int GameStateFixture::ItemCount(int id) {
    const Item* item = items->GetItem(id);
    return item ? item->Count : -1;
}

std::vector<std::string> GameStateFixture::Warnings() const {
    std::vector<std::string> out;
    // The cast is there because log() is not callable on a const world; the lines are only read.
    for (const auto& line : const_cast<TestWorld&>(w).log().lines())
        if (line.level == eng::LogLevel::Warning) out.push_back(line.text);
    return out;
}
