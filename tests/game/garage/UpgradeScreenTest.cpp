/*
 * Drives the tank and plane upgrade screens through their buttons and checks the levels, coins,
 * saved values and logs that result. Most tests reach the tank screen from the selection screen,
 * wait for its intro to end and then tap. Level-ups can be paid with coins, bought in the store or
 * earned by a video, and each way is checked to change only what it should. Children are looked up
 * by their path under the panel, so the tests depend on the names in the layout.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/garage/CameraChange.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/garage/RoleCostData.h"
#include "game/services/ADControl.h"
#include "game/shop/PanelRMBTips.h"
#include <utility>
#include <vector>

#include <string>

using eng::PlayerPrefs;

namespace {

class UpgradeScreenTest : public GarageFixture {
protected:
    // From the tank selection screen's upgrade button, past the screen's intro.
    void OpenTankUpgrade() {
        OpenTankScreen();
        Tap(PanelSelectTank::self, "BtnStrip/BtnUpdate");
        ASSERT_TRUE(PanelTankUpdate::bePanelActive());
        EXPECT_FALSE(PanelSelectTank::bePanelActive());
        // The screen ignores taps until its intro is over, so callers would lose their first tap
        // without this wait.
        w.RunFor(0.6f);
        ASSERT_TRUE(up()->canClick);
    }
    PanelTankUpdate* up() const { return PanelTankUpdate::self; }
    // A missing object or label gives an empty string, so a wrong path fails the comparison
    // instead of crashing the test.
    std::string TextOf(const std::string& child) const {
        eng::GameObject* g = eng::GameObject::Find(PathOfUp(child));
        const eng::Text* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : std::string();
    }
    std::string PathOfUp(const std::string& child) const {
        return "GameUI/UICanvas/" + up()->gameObject().name() + "/" + child;
    }
    // The price is looked up by the level being left: UpCost(1) pays for going from 1 to 2.
    int UpCost(int lv) const { return RoleCostData::self->GetRoleUpLVCost(lv).costNum; }
};

} // namespace

TEST_F(UpgradeScreenTest, LevelUpPaysTheNextLevelsPriceAndRedrawsBothColumns) {
    // Ten coins more than the price, so a balance of exactly 10 afterwards proves the amount
    // charged. The remainder is also too little for the next level.
    data->saveCoin = UpCost(1) + 10;
    OpenTankUpgrade();
    const int hp1 = data->_savePlayers[0].MaxHp;
    EXPECT_EQ(TextOf("PropertyDetials/Now/AttackNum"),
              std::to_string(RoleCostData::self->getRoleAttack(RoleType::T_Tank, 0, 1)));
    EXPECT_EQ(TextOf("PropertyDetials/Next/AttackNum"),
              std::to_string(RoleCostData::self->getRoleAttack(RoleType::T_Tank, 0, 2)));
    Tap(up(), "BtnStrip/BtnUpdate");
    EXPECT_EQ(data->_savePlayers[0].level, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Player0Level"), 2);
    EXPECT_EQ(data->saveCoin, 10);
    EXPECT_GT(data->_savePlayers[0].MaxHp, hp1);
    EXPECT_EQ(analytics.consumeLogs.size(), 1u);
    EXPECT_EQ(TextOf("PropertyDetials/Now/AttackNum"),
              std::to_string(RoleCostData::self->getRoleAttack(RoleType::T_Tank, 0, 2)));
    EXPECT_EQ(TextOf("PropertyDetials/Next/AttackNum"),
              std::to_string(RoleCostData::self->getRoleAttack(RoleType::T_Tank, 0, 3)));

    // Short of coins the next one asks for the coin pack and changes nothing.
    Tap(up(), "BtnStrip/BtnUpdate");
    EXPECT_TRUE(PanelRMBTips::bePanelActive());
    EXPECT_EQ(data->_savePlayers[0].level, 2);
    EXPECT_EQ(data->saveCoin, 10);
}

TEST_F(UpgradeScreenTest, AtTheMaximumLevelOnlyTheCurrentColumnAndRepairRemain) {
    const int maxLevel = RoleCostData::self->MaxLevel;
    // Set before the screen opens, because the buttons and columns are laid out from the level at
    // that time.
    data->_savePlayers[0].level = maxLevel;
    OpenTankUpgrade();
    EXPECT_FALSE(Shown(up(), "BtnStrip/BtnUpdate"));
    EXPECT_FALSE(Shown(up(), "BtnStrip/BtnMaxLevel"));
    EXPECT_TRUE(Shown(up(), "BtnStrip/BtnRepair"));
    EXPECT_TRUE(Shown(up(), "PropertyDetials/MaxLevel"));
    EXPECT_FALSE(Shown(up(), "PropertyDetials/Next"));
    EXPECT_TRUE(Shown(up(), "PropertyDetials/Now"));
    // The selection screen still offers the level-up, priced at the last level below the cap.
    Tap(up(), "BtnBack");
    ASSERT_TRUE(PanelSelectTank::bePanelActive());
    EXPECT_TRUE(Shown(PanelSelectTank::self, "BtnStrip/BtnUpdate"));
}

TEST_F(UpgradeScreenTest, TheOneClickMaximumLevelIsBoughtFromTheStore) {
    OpenTankUpgrade();
    ASSERT_TRUE(Shown(up(), "BtnStrip/BtnMaxLevel"));
    Tap(up(), "BtnStrip/BtnMaxLevel");
    // A store purchase stays pending until the test answers it, so both outcomes can be tried in
    // turn.
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 10);
    Answer("fail");
    // A failed purchase must leave the level as it was and log no charge, and the button must work
    // again afterwards.
    EXPECT_EQ(data->_savePlayers[0].level, 1);
    EXPECT_TRUE(analytics.chargeLogs.empty());
    Tap(up(), "BtnStrip/BtnMaxLevel");
    Answer("success");
    EXPECT_EQ(data->_savePlayers[0].level, RoleCostData::self->MaxLevel);
    EXPECT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_FALSE(Shown(up(), "BtnStrip/BtnMaxLevel"));
}

TEST_F(UpgradeScreenTest, BrowsingHereWrapsSavesAndBackKeepsTheRole) {
    OpenTankUpgrade();
    // The current tank is 0, so one step to the left wraps round to the last index.
    Tap(up(), "BtnLeft");
    w.RunFor(0.8f);
    EXPECT_EQ(data->curPlayerI, Data::MaxPlayer - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("curPlayerI"), Data::MaxPlayer - 1);
    // A tank not owned: unlock only, shown at level 1 with the next column at level 2.
    EXPECT_TRUE(Shown(up(), "BtnStrip/BtnUnLock"));
    // An unowned tank has level 0 in its record but is drawn as level 1, which is why the next
    // column shows the values of level 2.
    EXPECT_EQ(TextOf("PropertyDetials/Next/AttackNum"),
              std::to_string(RoleCostData::self->getRoleAttack(RoleType::T_Tank, Data::MaxPlayer - 1, 2)));
    Tap(up(), "BtnBack");
    EXPECT_FALSE(PanelTankUpdate::bePanelActive());
    ASSERT_TRUE(PanelSelectTank::bePanelActive());
    EXPECT_EQ(data->curPlayerI, Data::MaxPlayer - 1);
}

TEST_F(UpgradeScreenTest, ThePlaneUpgradeScreenWorksOnTheCurrentPlane) {
    // Exactly the price of one level, so the balance must end at 0. Planes are charged from the
    // same price table as tanks.
    data->saveCoin = UpCost(1);
    PanelSelectPlane::OpenPanel(false, false, false);
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectPlane::self && PanelSelectPlane::self->canClick; }, 120));
    Tap(PanelSelectPlane::self, "BtnStrip/BtnUpdate");
    ASSERT_TRUE(PanelPlaneUpdate::bePanelActive());
    w.RunFor(0.6f);
    Tap(PanelPlaneUpdate::self, "BtnStrip/BtnUpdate");
    EXPECT_EQ(data->_saveFollowC[0].level, 2);
    // Tank 0 has the same index as the plane, so its unchanged level shows that the right record
    // was raised.
    EXPECT_EQ(data->_savePlayers[0].level, 1);
    EXPECT_EQ(data->saveCoin, 0);
    Tap(PanelPlaneUpdate::self, "BtnBack");
    EXPECT_TRUE(PanelSelectPlane::bePanelActive());
}

TEST_F(UpgradeScreenTest, AWatchedVideoRaisesTheLevelByOneOnceADay) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    ADControl* ad = ADControl::instance;
    ASSERT_TRUE(ad);
    ad->beTestADSite = true;
    ad->AdSiteInfo = {static_cast<int>(WatchVideoSite::观看视频免费升级)};
    OpenTankUpgrade();
    // The intro brings the paid level-up back too; the video one keeps what the strip gave it.
    ASSERT_TRUE(Shown(up(), "BtnStrip/BtnVideoToUpdate"));
    const int coins = data->saveCoin;
    Tap(up(), "BtnStrip/BtnVideoToUpdate");
    EXPECT_EQ(data->_savePlayers[0].level, 2);
    // The free level-up must not touch the coins or leave an entry in the spending log.
    EXPECT_EQ(data->saveCoin, coins);
    EXPECT_TRUE(analytics.consumeLogs.empty());
    EXPECT_EQ(Toasts().back(), "观看成功，免费升级了一次！");
    // Used for today: the paid level-up takes its place, also for this tank after browsing away and back.
    EXPECT_FALSE(Shown(up(), "BtnStrip/BtnVideoToUpdate"));
    EXPECT_TRUE(Shown(up(), "BtnStrip/BtnUpdate"));
    Tap(up(), "BtnRight");
    w.RunFor(0.8f);
    data->_savePlayers[1].level = 1;
    // The level was written straight into the record, so the screen has to be redrawn before its
    // buttons reflect it.
    up()->showDetials(false);
    EXPECT_TRUE(Shown(up(), "BtnStrip/BtnVideoToUpdate")) << "each tank has its own free level-up";
    Tap(up(), "BtnLeft");
    w.RunFor(0.8f);
    EXPECT_FALSE(Shown(up(), "BtnStrip/BtnVideoToUpdate"));
    // Up to level 9 only.
    data->curPlayerI = 1;
    // Levels 9 and 10 are the two sides of the limit for the free level-up.
    for (auto [level, offered] : std::vector<std::pair<int, bool>>{{9, true}, {10, false}}) {
        data->_savePlayers[1].level = level;
        up()->showDetials(false);
        EXPECT_EQ(Shown(up(), "BtnStrip/BtnVideoToUpdate"), offered) << "level " << level;
    }
    ad->beTestADSite = false;
}

TEST_F(UpgradeScreenTest, BackWhileTheCameraMovesInDoesNothing) {
    OpenTankScreen();
    Tap(PanelSelectTank::self, "BtnStrip/BtnUpdate");
    ASSERT_TRUE(PanelTankUpdate::bePanelActive());
    PanelCarport* garage = PanelCarport::self;
    ASSERT_TRUE(garage && garage->camerachange);
    garage->camerachange->cameraMoveType = CameraMoveType::MOVEIN;
    // Clicks are allowed by hand so that the camera's inward move is the one thing left to block
    // the buttons.
    up()->canClick = true;
    up()->BtnBack();
    EXPECT_TRUE(PanelTankUpdate::bePanelActive());
    up()->BtnRight();
    // Browsing is held back by the same camera move, so the current tank must not change.
    EXPECT_EQ(data->curPlayerI, 0);
    garage->camerachange->cameraMoveType = CameraMoveType::NULL_;
    up()->BtnBack();
    EXPECT_FALSE(PanelTankUpdate::bePanelActive());
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
    // Once back is accepted, the camera starts its outward move.
    EXPECT_EQ(garage->camerachange->cameraMoveType, CameraMoveType::MOVEOUT);
}
