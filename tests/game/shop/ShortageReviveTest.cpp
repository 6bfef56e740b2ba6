#include "tests/game/level/ReviveFixture.h"

#include "game/garage/RoleCostData.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"

#include <gtest/gtest.h>

using Kind = Constant::T_IitemType;

namespace {

using ShortageReviveTest = ReviveFixture;

} // namespace

// A revive priced in diamonds offers diamonds when they are short, whatever the big-gold switch says.
TEST_F(ShortageReviveTest, AReviveShortOfDiamondsOffersTheDiamondPack) {
    for (bool bigGold : {false, true}) {
        SCOPED_TRACE(bigGold);
        TarvicManager::self->ShowBigGold = bigGold;
        RepairCostData& last = RoleCostData::self->repairCost.back();
        last.costType = Kind::Diamonds;
        last.costNum = 40;
        data->saveDiamond = 39;
        PanelRMBTips::openings.clear();
        KillTank();
        Tap("Frame/BtnRepair");
        ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
        EXPECT_EQ(PanelRMBTips::openings[0].sdkId, 13);
        EXPECT_TRUE(tank()->isDead);
        EXPECT_EQ(data->saveDiamond, 39);
        if (PanelRMBTips::bePanelActive()) PanelRMBTips::self->BtnBack();
        // Enough diamonds: the revive is paid in diamonds.
        data->saveDiamond = 45;
        Tap("Frame/BtnRepair");
        EXPECT_FALSE(tank()->isDead);
        EXPECT_EQ(data->saveDiamond, 5);
    }
}
