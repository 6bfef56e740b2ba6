/*
 * Drives the PK entry screen from the hub and follows its buttons to the panels they lead to. Each
 * test calls BootPk first, then opens the screen through the hub or OpenEntry and reads the
 * outcome from the panels' static self pointers and active flags. The start button is the main
 * subject: the network, the free first repair and the tank's HP decide between a toast, two repair
 * prompts and the rival search. InitSet::self->beInter is shared state, so a test that switches it
 * off switches it on again straight after the press.
 */
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/InitSet.h"
#include "game/garage/PanelGameRepair.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PushRoleShow.h"
#include "game/level/GoalPush.h"
#include "game/level/PanelLevelGoal.h"
#include "game/modes/PanelBattleRank.h"
#include "game/modes/PanelMatchRival.h"
#include "game/modes/PanelPKRepairTips.h"
#include "game/modes/PanelSetNickName.h"
#include "tests/game/modes/PkPanelFixture.h"
#include "tests/support/PanelEventRecorder.h"
#include "tests/support/UiDriver.h"

using namespace eng;

namespace {

class PkEntryTest : public PkPanelFixture {
protected:
    // A null reference counts as not shown, so the negative checks would also pass for a missing
    // button. The later positive check on the same buttons is what rules that out.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(PkEntryTest, TheHubsPkButtonOpensTheEntryWhoseIntroShowsItsPartsInTurnBeforeItTakesClicks) {
    BootPk();
    hub->BtnBattleMode();
    PanelBattlePKGoal* entry = PanelBattlePKGoal::self;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(PanelBattlePKGoal::bePanelActive());
    // These checks come before the first frame is run, so they see the state that opening itself
    // leaves: no buttons, no suggestion and clicks refused.
    EXPECT_FALSE(entry->canClick);
    EXPECT_FALSE(Shown(entry->btnStart));
    EXPECT_FALSE(Shown(entry->btnRank));
    EXPECT_FALSE(Shown(entry->btnBack));
    GoalPush* push = entry->goalPush.get();
    ASSERT_NE(push, nullptr);
    EXPECT_FALSE(push->gameObject().activeSelf());

    // A click during the intro does nothing.
    entry->canClick = false;
    // The suggestion has to appear while the start button is still hidden. Waiting directly for
    // canClick would let both arrive in one go and miss a wrong order.
    ASSERT_TRUE(w.RunUntil([entry] { return entry->beAppearRole; }, 120));
    EXPECT_TRUE(push->gameObject().activeSelf());
    EXPECT_FALSE(Shown(entry->btnStart));
    ASSERT_TRUE(w.RunUntil([entry] { return entry->canClick; }, 120));
    EXPECT_TRUE(Shown(entry->btnStart) && Shown(entry->btnRank) && Shown(entry->btnBack));
    // The buttons become active before their movement has ended, so position and scale are
    // measured only after another half second, with a tolerance of 0.01.
    w.RunFor(0.5f);
    // The suggestion is a tank whatever the chapter would suggest, and the rank button is back where it was.
    ASSERT_NE(push->pushRoleShow.get(), nullptr);
    EXPECT_EQ(push->pushRoleShow->roleType, RoleType::T_Tank);
    EXPECT_NEAR(entry->btnRankTF->anchoredPosition().x, entry->initRankPos.x, 0.01f);
    EXPECT_NEAR(entry->btnStartTF->localScale().x, 1.f, 0.01f);

    Tap(entry->btnBack.get());
    EXPECT_FALSE(PanelBattlePKGoal::bePanelActive());
    // The PK result screen comes back to the hub with the entry screen on top.
    PanelSelectChapter::OpenPanel(false, false, true);
    EXPECT_TRUE(PanelBattlePKGoal::bePanelActive());
}

// Opens the panels one after another and counts logged errors only after the last one, so trouble
// during a panel's opening is caught even when its references are set. The joined conditions
// report a single failure without telling which reference is empty.
TEST_F(PkEntryTest, TheShippedPkTemplatesLoadWithEveryReferenceInPlace) {
    BootPk();
    EXPECT_EQ(w.log().Count(LogLevel::Error, "BattleModeManager"), 0) << w.log().Dump();
    EXPECT_EQ(mgr->battleDataRankList.size(), static_cast<size_t>(mgr->battleRankNum));
    EXPECT_EQ(mgr->matchRivalConfig.size(), static_cast<size_t>(Data::MaxPlayer));
    EXPECT_EQ(mgr->battleAttackConfig.size(), static_cast<size_t>(Data::MaxPlayer));
    PanelBattlePKGoal* entry = OpenEntry();
    ASSERT_NE(entry, nullptr);
    for (const Ref<GameObject>* b : {&entry->btnStart, &entry->btnRank, &entry->btnBack, &entry->btnUnLock,
                                     &entry->btnUpLv, &entry->btnRepair, &entry->btnNickName})
        EXPECT_TRUE(*b);
    EXPECT_TRUE(entry->goalPush && entry->btnStartTF && entry->btnRankTF);
    PanelMatchRival::OpenPanel();
    PanelMatchRival* m = PanelMatchRival::self;
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->downCountNum && m->playerFightNum && m->rivalFightNum && m->playerNameTX && m->rivalNameTX &&
                m->playerImg && m->rivalImg && m->rivalTF && m->rivalFindEffect && m->rivalAppearEffect);
    EXPECT_EQ(m->playerCardImg.size(), static_cast<size_t>(Data::MaxPlayer));
    m->exitPanel();
    PanelPKRepairTips::OpenPanel(RoleType::T_Tank, 0);
    PanelPKRepairTips* r = PanelPKRepairTips::self;
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->hpFillImg && r->nowHpTX && r->maxHpTX && r->costword && r->btnBack && r->btnRepair && r->bgBtn &&
                r->btnWatchVideo);
    PanelSetNickName::OpenPanel();
    PanelSetNickName* n = PanelSetNickName::self;
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->btnBack && n->btnOK && n->nickNameField);
    for (const char* name : {"PanelEndPKGotready", "PanelBattleMatchRival", "PanelPKrepair", "PanelSetNickName"})
        EXPECT_EQ(w.log().Count(LogLevel::Error, name), 0) << name << "\n" << w.log().Dump();
}

TEST_F(PkEntryTest, TheStartChecksTheNetworkAndTheTanksDurability) {
    BootPk();
    enum class Goes { Nowhere, Repair, PkRepair, Match };
    // goes is the one screen the start may lead to, and hpAfter the HP it leaves. They differ from
    // plain checks only at the first PK, where 0 and 30 both become 100 and the match opens.
    struct Case {
        const char* what;
        bool network;
        int hp, maxHp;
        bool firstRepairGiven;
        Goes goes;
        int hpAfter;
    };
    // The odd maximum fixes how half is taken: half of 101 is 50.5, so 50 leads to the PK repair
    // and 51 to the match. Integer halving would give 50 and let 50 through. HP 0 has a prompt of
    // its own, apart from the one for a worn tank.
    const Case cases[] = {
        {"no network", false, 100, 100, true, Goes::Nowhere, 100},
        {"full", true, 100, 100, true, Goes::Match, 100},
        {"exactly half", true, 50, 100, true, Goes::Match, 50},
        {"one below half", true, 49, 100, true, Goes::PkRepair, 49},
        {"half of an odd maximum, rounded down", true, 50, 101, true, Goes::PkRepair, 50},
        {"half of an odd maximum, rounded up", true, 51, 101, true, Goes::Match, 51},
        {"broken", true, 0, 100, true, Goes::Repair, 0},
        // The first PK ever starts on a tank repaired for free, before the durability tests.
        {"broken at the first PK", true, 0, 100, false, Goes::Match, 100},
        {"worn at the first PK", true, 30, 100, false, Goes::Match, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case leaves its prompt or search open, and the flags checked below would then report
        // the previous case's result. Whatever is still open is closed before the next tank is
        // set.
        for (bool (*active)() :
             {&PanelGameRepair::bePanelActive, &PanelPKRepairTips::bePanelActive, &PanelMatchRival::bePanelActive})
            if (active()) {
                if (PanelGameRepair::bePanelActive()) PanelGameRepair::self->exitPanel();
                if (PanelPKRepairTips::bePanelActive()) PanelPKRepairTips::self->exitPanel();
                if (PanelMatchRival::bePanelActive()) PanelMatchRival::self->exitPanel();
            }
        SetTank(c.hp, c.maxHp, c.firstRepairGiven);
        PanelBattlePKGoal* entry = OpenEntry();
        ASSERT_NE(entry, nullptr);
        // Off only around the press, so opening the screen is not affected and the next case
        // starts with the network on.
        InitSet::self->beInter = c.network;
        entry->BtnStart(false, false);
        InitSet::self->beInter = true;
        EXPECT_EQ(Toasts(), c.network ? std::vector<std::string>{} : std::vector<std::string>{"请保持网络连接！"});
        EXPECT_EQ(PanelGameRepair::bePanelActive(), c.goes == Goes::Repair);
        EXPECT_EQ(PanelPKRepairTips::bePanelActive(), c.goes == Goes::PkRepair);
        EXPECT_EQ(PanelMatchRival::bePanelActive(), c.goes == Goes::Match);
        // The entry screen gives way only to the match; under a repair prompt or after a toast it
        // stays.
        EXPECT_EQ(PanelBattlePKGoal::bePanelActive(), c.goes != Goes::Match);
        EXPECT_EQ(data->_savePlayers[0].Hp, c.hpAfter);
        // The || binds tighter than the ?:, so this reads as (network or already given) ? 1 : 0. A
        // start with the network sets the flag even in the rows that begin without it.
        EXPECT_EQ(PlayerPrefs::GetInt("beRewardMaxHp"), c.network || c.firstRepairGiven ? 1 : 0);
    }
}

// Backing out of the repair of a broken tank used to run the start again, which opened the same prompt at once:
// a player who would not pay could never leave the PK entry screen.
TEST_F(PkEntryTest, DecliningTheRepairOfABrokenTankOnlyClosesThePrompt) {
    BootPk();
    SetTank(0, 100);
    PanelBattlePKGoal* entry = OpenEntry();
    ASSERT_NE(entry, nullptr);
    // Created after the entry screen is open and before the press, to count how often the repair
    // prompt is shown from here on.
    PanelEventRecorder panels;
    Tap(entry->btnStart.get());
    ASSERT_TRUE(PanelGameRepair::bePanelActive());
    ASSERT_EQ(panels.Count("panel-show", PanelGameRepair::panelName), 1);

    // The back key, which works whether the prompt shows its back button or its video button.
    UiDriver::PressBack(w);
    // Leaves time for a prompt that would come back after a delay. The show count below must still
    // be 1, which also rules out one that opened again and closed.
    w.RunFor(0.6f);
    EXPECT_FALSE(PanelGameRepair::bePanelActive());
    EXPECT_EQ(panels.Count("panel-show", PanelGameRepair::panelName), 1);
    EXPECT_TRUE(PanelBattlePKGoal::bePanelActive());
    EXPECT_FALSE(PanelMatchRival::bePanelActive());
    // The entry screen is still usable: back leaves it.
    Tap(entry->btnBack.get());
    EXPECT_FALSE(PanelBattlePKGoal::bePanelActive());

    // After a paid repair the player presses start again, and it goes on.
    OpenEntry();
    // Both currencies are filled, so the price cannot stop the repair whichever of them it is
    // asked in.
    data->saveCoin = data->saveDiamond = 1000000;
    Tap(entry->btnStart.get());
    ASSERT_TRUE(PanelGameRepair::bePanelActive());
    PanelGameRepair::self->BtnRepair();
    EXPECT_EQ(data->_savePlayers[0].Hp, 100);
    // Repairing restores the HP but does not go on to the match; that takes the second press.
    EXPECT_FALSE(PanelMatchRival::bePanelActive());
    Tap(entry->btnStart.get());
    EXPECT_TRUE(PanelMatchRival::bePanelActive());
}

TEST_F(PkEntryTest, TheRankButtonNeedsTheNetwork) {
    BootPk();
    PanelBattlePKGoal* entry = OpenEntry();
    ASSERT_NE(entry, nullptr);
    // The counter is static and keeps its value between tests, so it is zeroed before it is
    // compared with exact numbers.
    PanelBattleRank::openCalls = 0;
    InitSet::self->beInter = false;
    Tap(entry->btnRank.get());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"请保持网络连接！"});
    EXPECT_EQ(PanelBattleRank::openCalls, 0);
    InitSet::self->beInter = true;
    Tap(entry->btnRank.get());
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(PanelBattleRank::openCalls, 1);
}

} // namespace
