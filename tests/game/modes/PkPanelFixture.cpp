/*
 * Boots the game for tests of the PK screens and hands out the PK entry panel once it takes
 * clicks. BootPk has to run first, because it starts the game and fills mgr.
 */
#include "tests/game/modes/PkPanelFixture.h"

#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/ui/UiPanelEvents.h"

PkPanelFixture::PkPanelFixture() {
    UiPanelEvents::Reset();
}

void PkPanelFixture::BootPk() {
    Boot();
    ASSERT_NE(InitSet::self, nullptr);
    InitSet::self->beInter = true;
    mgr = BattleModeManager::Instance();
    ASSERT_NE(mgr, nullptr);
    // The fixture puts the title screen away before it starts, so the start the title screen makes is made here.
    if (!mgr->beInit) mgr->InitManager();
    // Takes away the toasts of the start, so that a later call returns only those the test caused.
    Toasts();
}

PanelBattlePKGoal* PkPanelFixture::OpenEntry() {
    PanelBattlePKGoal::OpenPanel();
    PanelBattlePKGoal* entry = PanelBattlePKGoal::self;
    EXPECT_NE(entry, nullptr);
    // EXPECT_NE does not leave the function, so a null panel has to be stopped before the wait
    // reads canClick.
    if (!entry) return nullptr;
    EXPECT_TRUE(w.RunUntil([entry] { return entry->canClick; }, 300));
    w.RunFor(0.6f);
    return entry;
}

void PkPanelFixture::SetTank(int hp, int maxHp, bool firstRepairGiven) {
    data->curPlayerI = 0;
    data->_savePlayers[0].Hp = hp;
    data->_savePlayers[0].MaxHp = maxHp;
    GamePrefs::SetInt("beRewardMaxHp", firstRepairGiven ? 1 : 0);
}

std::vector<std::string> PkPanelFixture::Toasts() {
    return UiPanelEvents::TakeToasts();
}
