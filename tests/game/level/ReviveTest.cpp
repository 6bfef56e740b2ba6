/*
 * Drives the revive panel through its offers and checks what each one costs. A test brings about a
 * death, taps a button, then compares coins, spending logs, the revived vehicle and the pause
 * count with the values SetUp left. Several tests run a table of cases in one level, so a case has
 * to give back its pauses and revive or remove its vehicles before the next one begins.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelUpdate.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/modes/BattleMode.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/services/LogmentMgr.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/UiMgr.h"
#include "tests/game/level/ReviveFixture.h"
#include "tests/support/UiDriver.h"

using namespace eng;

namespace {

LogmentItemEnum ReliveItem(RoleType type, int i) {
    return LogmentMgr::GetRoleEnumType(type, i, LogmentMgr::RoleLogmentType::Relive);
}

} // namespace

class ReviveTest : public ReviveFixture {
protected:
    // A PK battle with both fighters, as the PK scene holds it, the player's fighter fallen.
    BattleMode* AddBattle() {
        GameObject* go = w.Create("BattleMode");
        auto* battle = go->AddComponent<BattleMode>();
        // A function that returns a value cannot use the ASSERT macros, so a missing fighter is
        // reported here and the code below checks for null before touching it.
        EXPECT_NE(battle->battlePlayer.get(), nullptr);
        EXPECT_NE(battle->battleRival.get(), nullptr);
        // The fighters hold still: only the revive changes them.
        for (BattleObject* f : {battle->battlePlayer.get(), battle->battleRival.get()})
            if (f) {
                // Intervals of 1e6 push the next normal and special attacks far beyond the few
                // frames a test runs, so a fighter's HP can be compared exactly after the revive.
                f->battleAttackConfig.autoAttackIntervalTime = 1e6f;
                f->setSpecialAttackInterTM = 1e6f;
                f->beFirstAttack = false;
            }
        if (BattleObject* me = battle->battlePlayer.get()) {
            me->curHp = 0;
            me->SetState(BattleObject::BattleObjState::死亡);
        }
        battle->SetBattleModeState(BattleMode::BattleModeEnum::结算);
        return battle;
    }
    // The battle and the tanks it placed go.
    static void RemoveBattle(BattleMode* battle) {
        // The fighters go first, because they are reached through the battle's own references.
        // Immediate destruction leaves nothing of them for the next case of the same test.
        for (BattleObject* f : {battle->battlePlayer.get(), battle->battleRival.get()})
            if (f) Object::DestroyImmediate(&f->gameObject());
        Object::DestroyImmediate(&battle->gameObject());
    }
    // The defeat panel's template comes with its own work; a bare one stands in while it is not shipped.
    void EnsureFailPanel() {
        if (UiMgr::self->GetPanel("PanelFail")) return;
        GameObject* fail = w.Create("PanelFail", &UiMgr::self->uiCanvas->transform());
        fail->AddComponent<PanelGameFail>();
        fail->SetActive(false);
    }
};

// Follows one paid revive from the deadly hit to resumed play. The wallet goes from 5000 to 3500,
// one log entry records the 1500, and the pause taken on opening is given back when the panel
// closes.
TEST_F(ReviveTest, ThePricedReviveChargesOnceReportsTheSpendingAndReleasesItsPause) {
    KillTank();
    EXPECT_EQ(TimeScale::pauseNum, pausesBefore + 1);
    EXPECT_EQ(Time::timeScale(), 0.f);
    // The survival clock asks again every frame: only a refresh, still one pause.
    for (int i = 0; i < 5; ++i) {
        // Five more calls must leave the pause count one up, not six: closing releases a single
        // pause, and extra ones would keep the game frozen.
        PanelGameRelive::OpenPanel();
        w.Step();
    }
    EXPECT_EQ(TimeScale::pauseNum, pausesBefore + 1);
    EXPECT_EQ(panel()->roleType, RoleType::T_Tank);
    EXPECT_EQ(panel()->reliveWordTX->text, std::to_string(kPrice) + "金币");
    EXPECT_TRUE(Shown("Frame/RepairTF"));
    EXPECT_FALSE(Shown("Frame/FreeRepairTF"));

    // Zeroed by hand so that the later match with MaxHp shows the revive writing the saved record
    // too, not just healing the tank in the scene.
    data->_savePlayers[0].Hp = 0;
    Tap("Frame/BtnRepair");
    EXPECT_FALSE(tank()->isDead);
    EXPECT_EQ(tank()->curHp, tank()->maxHp);
    EXPECT_EQ(data->_savePlayers[0].Hp, data->_savePlayers[0].MaxHp);
    EXPECT_EQ(data->saveCoin, kCoins - kPrice);
    EXPECT_EQ(data->curReviveNum, 1);
    ASSERT_EQ(analytics.consumeLogs.size(), 1u);
    const ConsumeLog& log = analytics.consumeLogs[0];
    EXPECT_EQ(log.itemID, static_cast<int>(ReliveItem(RoleType::T_Tank, 0)));
    EXPECT_EQ(log.ConsumeCardNum, static_cast<int>(CostTypeEnum::Cost_Coins));
    // The amount is logged in consumeDiamond even when coins are paid; ConsumeCardNum is what
    // tells the currency.
    EXPECT_EQ(log.consumeDiamond, kPrice);
    EXPECT_EQ(log.consumeItemLevel, data->_savePlayers[0].level);
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
    EXPECT_EQ(Time::timeScale(), TimeScale::normalTimeScale);
}

// Runs with either setting of ShowBigGold: off offers pack 11, on offers pack 18. With 1499 coins
// the revive is one short, so the tap opens the prompt and leaves the tank dead, the wallet
// untouched and the revive panel open.
TEST_F(ReviveTest, ShortOfCoinsTheMoneyPromptOpensAndNothingIsChargedUntilThePackArrives) {
    struct Case {
        bool bigGold;
        int pack;
    };
    for (const Case& c : {Case{false, 11}, Case{true, 18}}) {
        SCOPED_TRACE(c.pack);
        TarvicManager::self->ShowBigGold = c.bigGold;
        // Both lists are static and keep entries from earlier cases, so they are emptied before
        // the exact counts below.
        PanelRMBTips::openings.clear();
        PaymentData::grants.clear();
        data->saveCoin = kPrice - 1;
        KillTank();
        Tap("Frame/BtnRepair");
        ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
        EXPECT_EQ(PanelRMBTips::openings[0].sdkId, c.pack);
        EXPECT_EQ(PanelRMBTips::openings[0].itemEnum, ReliveItem(RoleType::T_Tank, 0));
        EXPECT_TRUE(tank()->isDead);
        EXPECT_EQ(data->saveCoin, kPrice - 1);
        EXPECT_TRUE(analytics.consumeLogs.empty());
        EXPECT_TRUE(PanelGameRelive::bePanelActive());

        // The prompt's pack is bought and granted once; with the coins in, revive is pressed again.
        ASSERT_TRUE(PanelRMBTips::bePanelActive());
        // Tap would put the revive panel's path in front, so the prompt's button is clicked by a
        // path of its own.
        ASSERT_TRUE(
            UiDriver::ClickPath(w, "GameUI/UICanvas/" + PanelRMBTips::self->gameObject().name() + "/Frame/BtnBuy"));
        w.Step(30);
        EXPECT_FALSE(PanelRMBTips::bePanelActive());
        EXPECT_EQ(PaymentData::grants, (std::vector<std::pair<int, int>>{{c.pack, 1}}));
        const PaymentItem* pack = PaymentData::Find(c.pack);
        ASSERT_TRUE(pack);
        EXPECT_EQ(data->saveCoin, kPrice - 1 + pack->nums);
        Tap("Frame/BtnRepair");
        EXPECT_FALSE(tank()->isDead);
        // Starting one coin short of the price leaves pack->nums - 1, which also shows that the
        // pack was not granted twice.
        EXPECT_EQ(data->saveCoin, kPrice - 1 + pack->nums - kPrice);
        EXPECT_EQ(analytics.consumeLogs.size(), 1u);
        analytics.consumeLogs.clear();
        EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
    }
}

// The free revive is reached by two routes. Below the top level the finger points at the level-up
// first and the revive follows; at level 10 it points at the revive directly. Either way the
// wallet is empty, so the revive cannot have been paid for.
TEST_F(ReviveTest, TheDeathTutorialMakesTheReviveFreeAndReportsNoSpending) {
    struct Case {
        const char* what;
        int level;
        TeachEnum shown;
        const char* taught;
    };
    const Case cases[] = {
        {"below the top level: points at the level-up", 1, TeachEnum::Teach_Dead_UP, "Frame/BtnUpLv"},
        {"at the top level: points at the revive", 10, TeachEnum::Teach_Relive_Free, "Frame/BtnRepair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the finished mark set in SetUp and the progress of the previous case, since a
        // finished tutorial would bring the priced offer instead.
        TeachMgr::saveTeachItemTimes.assign(TeachMgr::kTeachCount, 0);
        data->_savePlayers[0].level = c.level;
        data->saveCoin = 0;
        KillTank();
        EXPECT_TRUE(panel()->beFreeRepair);
        EXPECT_TRUE(Shown("Frame/FreeRepairTF"));
        EXPECT_FALSE(Shown("Frame/RepairTF"));
        EXPECT_FALSE(Shown("Frame/BtnFreeVideo"));
        EXPECT_TRUE(Shown("Frame/BtnUpLv"));
        ASSERT_TRUE(PanelTeach::bePanelActive());
        EXPECT_EQ(PanelTeach::self->teachEnum, c.shown);
        EXPECT_EQ(PanelTeach::self->teachBtn.get(), &GameObject::Find(Panel(c.taught))->transform());
        // Opening the revive step closed the level-up step, which counts as shown once.
        EXPECT_EQ(TeachMgr::getTeachTimes(TeachEnum::Teach_Dead_UP), c.shown == TeachEnum::Teach_Dead_UP ? 0 : 1);

        if (c.shown == TeachEnum::Teach_Dead_UP) {
            // Below the top level the player follows the finger to the free level-up first.
            PanelUpdate::openings.clear();
            Tap("Frame/BtnUpLv");
            ASSERT_EQ(PanelUpdate::openings.size(), 1u);
            EXPECT_TRUE(PanelUpdate::openings[0].free);
            EXPECT_EQ(PanelTeach::self->teachEnum, TeachEnum::Teach_FreeUp);
            EXPECT_EQ(TeachMgr::getTeachTimes(TeachEnum::Teach_Dead_UP), 1);
            // The test does not go through with the level-up, so its tutorial step is ended by
            // hand before the pop-up closes.
            PanelTeach::self->SetEndTeach(TeachEnum::Teach_FreeUp);
            // The level-up pop-up stands over the revive panel; it is put away before the revive is tapped.
            if (PanelUpdate::self) PanelUpdate::self->exitPanel();
        }
        // Refreshes do not take the free revive back once the tutorial step has gone.
        PanelGameRelive::OpenPanel();
        EXPECT_TRUE(panel()->beFreeRepair);

        Tap("Frame/BtnRepair");
        EXPECT_FALSE(tank()->isDead);
        EXPECT_EQ(data->saveCoin, 0);
        EXPECT_TRUE(analytics.consumeLogs.empty()) << "a free revive is no spending";
        EXPECT_FALSE(PanelTeach::bePanelActive());
        EXPECT_TRUE(TeachMgr::CheckTeachOver(TeachEnum::Teach_Dead_UP));
        EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
    }
    // The tutorial is over: the next death is offered at the price.
    KillTank();
    EXPECT_FALSE(panel()->beFreeRepair);
    EXPECT_FALSE(PanelTeach::bePanelActive());
}

// Runs one priced revive per kind of vehicle inside the same level; the mode and the fallen object
// are what differ. The price, the single log entry and the release of the pause must come out the
// same for all four.
TEST_F(ReviveTest, TheReviveBringsBackTheVehicleOfEachMode) {
    struct Case {
        const char* what;
        GameMode mode;
        bool plane;
    };
    const Case cases[] = {
        {"chapter tank", GameMode::普通模式, false},
        {"endless tank", GameMode::无尽模式, false},
        {"PK fighter", GameMode::对战模式, false},
        {"chapter plane", GameMode::普通模式, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->curGameMode = c.mode;
        analytics.consumeLogs.clear();
        // Refilled per case, so each ends at 5000 - 1500 = 3500.
        data->saveCoin = kCoins;
        const int coins = data->saveCoin;
        BattleMode* battle = nullptr;
        FollowC* plane = nullptr;
        if (c.mode == GameMode::对战模式) {
            // The player's fighter fell.
            battle = AddBattle();
            PanelGameRelive::OpenPanel();
        } else if (c.plane) {
            plane = AddPlane();
            KillPlane(plane);
        } else {
            KillTank();
        }
        ASSERT_TRUE(PanelGameRelive::bePanelActive());
        EXPECT_EQ(panel()->roleType, c.plane ? RoleType::T_Plane : RoleType::T_Tank);
        EXPECT_TRUE(Shown(c.plane ? "Frame/ShowPlanes" : "Frame/ShowTanks"));
        EXPECT_FALSE(Shown(c.plane ? "Frame/ShowTanks" : "Frame/ShowPlanes"));

        Tap("Frame/BtnRepair");
        EXPECT_FALSE(PanelGameRelive::bePanelActive());
        EXPECT_EQ(data->saveCoin, coins - kPrice);
        ASSERT_EQ(analytics.consumeLogs.size(), 1u);
        EXPECT_EQ(analytics.consumeLogs[0].itemID,
                  static_cast<int>(ReliveItem(c.plane ? RoleType::T_Plane : RoleType::T_Tank, 0)));
        if (battle) {
            // The fighter rolls in again at full durability and the fight resumes straight away: no countdown.
            using M = BattleMode::BattleModeEnum;
            using F = BattleObject::BattleObjState;
            // Tap steps 30 frames before it returns, and the battle may pass from 进场 to 战斗 in that
            // time, so either state is accepted. The same goes for the fighter, with 进场 and 对战.
            const M state = battle->curBattleModeEnum;
            EXPECT_TRUE(state == M::进场 || state == M::战斗) << static_cast<int>(state);
            const F me = battle->battlePlayer->GetState();
            EXPECT_TRUE(me == F::进场 || me == F::对战) << static_cast<int>(me);
            // The expected HP comes from the saved player record, not from the fighter, and can be
            // matched exactly because neither side attacks.
            EXPECT_EQ(battle->battlePlayer->curHp, data->_savePlayers[data->curPlayerI].MaxHp);
            EXPECT_NE(battle->battleRival->GetState(), F::对战2);
            RemoveBattle(battle);
        } else if (plane) {
            EXPECT_FALSE(plane->isDead);
            EXPECT_EQ(plane->curHp, plane->maxHp);
            EXPECT_EQ(data->_saveFollowC[0].Hp, data->_saveFollowC[0].MaxHp);
            Object::DestroyImmediate(&plane->gameObject());
        } else {
            EXPECT_FALSE(tank()->isDead);
        }
        EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
    }
}

// The panel keeps one flag per vehicle and shows one offer at a time. Paying for the plane turns
// the same open panel to the tank instead of closing it; it closes once nobody is left down.
TEST_F(ReviveTest, BothDownOffersThePlaneFirstThenTheTankAndChargesEachOnce) {
    FollowC* plane = AddPlane();
    // Set directly instead of through KillPlane, which would open the panel for the plane alone
    // before the tank has fallen.
    plane->curHp = 0;
    plane->isDead = true;
    KillTank();
    EXPECT_TRUE(panel()->beTankDead);
    EXPECT_TRUE(panel()->bePlaneDead);
    EXPECT_EQ(panel()->roleType, RoleType::T_Plane);

    Tap("Frame/BtnRepair");
    EXPECT_FALSE(plane->isDead);
    EXPECT_TRUE(tank()->isDead);
    ASSERT_TRUE(PanelGameRelive::bePanelActive());
    EXPECT_EQ(panel()->roleType, RoleType::T_Tank);
    EXPECT_TRUE(Shown("Frame/ShowTanks"));
    EXPECT_EQ(TimeScale::pauseNum, pausesBefore + 1);

    // A second death during the offer is added and offered after the current one.
    KillPlane(plane);
    EXPECT_EQ(panel()->roleType, RoleType::T_Tank) << "the shown offer stays";
    Tap("Frame/BtnRepair");
    EXPECT_FALSE(tank()->isDead);
    EXPECT_EQ(panel()->roleType, RoleType::T_Plane);
    Tap("Frame/BtnRepair");
    EXPECT_FALSE(plane->isDead);
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
    // Plane, tank and plane again: 5000 - 4500 leaves 500.
    EXPECT_EQ(data->saveCoin, kCoins - 3 * kPrice);
    EXPECT_EQ(analytics.consumeLogs.size(), 3u);
    EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
}

// Turning the offer down must cost nothing and clear both death flags, then hand over to the
// mode's own ending. Endless declines with the back key, the other two with the panel's button, so
// both ways out are covered.
TEST_F(ReviveTest, DecliningGoesOnToTheDefeatOfEachMode) {
    EnsureFailPanel();
    struct Case {
        const char* what;
        GameMode mode;
        bool backKey;
    };
    const Case cases[] = {
        {"chapter: the defeat panel", GameMode::普通模式, false},
        {"endless: the results", GameMode::无尽模式, true},
        {"PK: the battle is lost", GameMode::对战模式, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->curGameMode = c.mode;
        // The counter is static and is not reset here, so the endless case checks that it grew by
        // one.
        const int settles = PanelEndLessSettle::openCalls;
        BattleMode* battle = c.mode == GameMode::对战模式 ? AddBattle() : nullptr;
        if (battle)
            PanelGameRelive::OpenPanel();
        else
            KillTank();
        ASSERT_TRUE(PanelGameRelive::bePanelActive());
        if (c.backKey)
            UiDriver::PressBack(w);
        else
            Tap("Frame/BtnBack");
        EXPECT_FALSE(PanelGameRelive::bePanelActive());
        EXPECT_FALSE(panel()->beTankDead);
        EXPECT_FALSE(panel()->bePlaneDead);
        EXPECT_TRUE(analytics.consumeLogs.empty());
        EXPECT_EQ(data->saveCoin, kCoins);
        switch (c.mode) {
        case GameMode::普通模式:
            // The defeat panel holds a pause of its own; it is hidden here to go on.
            EXPECT_TRUE(PanelGameFail::bePanelActive());
            PanelGameFail::self->gameObject().SetActive(false);
            // So is the birthday video offer that comes up over it.
            if (PanelGiftVSTLW::self) PanelGiftVSTLW::self->gameObject().SetActive(false);
            // Hiding these panels directly may leave their pauses counted, so pauses are released
            // until the count is back where SetUp found it; otherwise the next case would start
            // frozen.
            while (TimeScale::pauseNum > pausesBefore)
                TimeScale::SetPause(false);
            // The next case needs a living tank for KillTank to fell.
            tank()->SetRevive();
            break;
        case GameMode::无尽模式:
            EXPECT_EQ(PanelEndLessSettle::openCalls, settles + 1);
            // The results hold a pause of their own; hiding them gives it back.
            ASSERT_TRUE(PanelEndLessSettle::bePanelActive());
            PanelEndLessSettle::self->gameObject().SetActive(false);
            EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
            tank()->SetRevive();
            break;
        case GameMode::对战模式:
            EXPECT_TRUE(battle->beUnRelivePlayer);
            // The fighter stays down: the match only waits for its result.
            EXPECT_EQ(battle->battlePlayer->GetState(), BattleObject::BattleObjState::死亡);
            EXPECT_EQ(battle->battlePlayer->curHp, 0);
            EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
            RemoveBattle(battle);
            break;
        }
    }
}

// Opening is refused when neither vehicle is down, and a refused call must not take a pause, since
// no panel would be there to release it.
TEST_F(ReviveTest, WithNobodyDownThePanelDoesNotOpen) {
    PanelGameRelive::OpenPanel();
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, pausesBefore);
}
