#include "engine/store/PrefsStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProgramScript.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A player with 100 diamonds and 500 coins goes from the title screen into the tank garage, opens the shop
// from the top bar's coin button and buys the second coin card: 60 diamonds for 6000 coins and the 300 extra
// the card promises. The store after the run holds the balances that purchase leaves.
TEST(ShopProgramTest, FromTheGarageIntoTheShopACoinCardIsBoughtWithDiamonds) {
    TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    {
        eng::PrefsStore seed;
        ASSERT_TRUE(seed.Open(data / "prefs.db"));
        seed.SetInt("Diamond", 100);
        seed.SetInt("Coin", 500);
        ASSERT_TRUE(seed.Save());
    }
    const auto script = dir.path() / "shop.txt";
    const std::string tank = kUi + "PanelSelectTank(Clone)/";
    const std::string shop = kUi + "Shop(Clone)/Frame/";
    std::ofstream(script) << ToTheTankGarage() << "tap " << tank
                          << "TopCompent/Coins/BtnAdd\n"
                             "expect-panel Shop\n"
                             "wait 1\n"
                             "expect-object "
                          << shop
                          << "Views/GoldView/Card1/BtnBuy\n"
                             "tap "
                          << shop
                          << "Views/GoldView/Card1/BtnBuy\n"
                             "wait 1\n"
                             "tap "
                          << shop
                          << "BtnBack\n"
                             "wait 1\n"
                             "expect-panel PanelSelectTank\n";
    const ProgramRun r =
        ProgramRun::Start("--data-dir " + ProgramRun::Quote(data) + " --script " + ProgramRun::Quote(script));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("panel-show Shop"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("panel-hide Shop"), std::string::npos) << r.out;

    eng::PrefsStore s;
    ASSERT_TRUE(s.Open(data / "prefs.db"));
    EXPECT_EQ(s.GetInt("Diamond"), 40);
    EXPECT_EQ(s.GetInt("Coin"), 500 + 6000 + 300);
}
