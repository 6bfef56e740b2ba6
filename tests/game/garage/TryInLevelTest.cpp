#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/player/Player.h"
#include "game/services/ADControl.h"
#include "tests/game/level/ChapterFixture.h"
#include "tests/support/UiDriver.h"

using namespace eng;

namespace {

class TryInLevelTest : public ChapterFixture {
protected:
    ~TryInLevelTest() override { TimeScale::pauseNum = 0; }
    static std::string PathOf(const Transform* t) {
        std::string path;
        for (; t; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        return path;
    }
};

// The early chapters offer tank 5 as play starts; trying it swaps it in for the level as a trial, and the clear
// gives the player's own tank back.
TEST_F(TryInLevelTest, TryingTheOfferedTankSwapsItInAndTheClearGivesTheOwnTankBack) {
    Boot();
    ADControl::instance->beTestADSite = true;
    ADControl::instance->AdSiteInfo.clear();
    data->curPlayerI = 0;
    data->_savePlayers[5].level = 0;
    data->_savePlayers[5].beTry = 0;
    UseTestLevel(1, ChapterTargetType::Reach_End);
    Enter(1);
    ASSERT_TRUE(w.RunUntil([] { return PanelTryUseRole::bePanelActive(); }, 900)) << w.log().Dump();
    PanelTryUseRole* offer = PanelTryUseRole::self;
    EXPECT_EQ(offer->roleI, 5);
    EXPECT_EQ(TimeScale::pauseNum, 1);
    EXPECT_EQ(data->_savePlayers[5].beTry, 1);
    ASSERT_TRUE(offer->btnTry_YG->activeInHierarchy());
    EXPECT_TRUE(UiDriver::ClickPath(w, PathOf(&offer->btnTry_YG->transform())));
    w.Step();
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
    EXPECT_EQ(TimeScale::pauseNum, 0);
    ASSERT_TRUE(w.RunUntil([this] { return data->curPlayerI == 5 && Player::self; }, 900)) << w.log().Dump();
    EXPECT_EQ(data->tryLastPlayerI, 0);

    PanelGameSuccess::OpenPanel();
    EXPECT_EQ(data->curPlayerI, 0);
    EXPECT_EQ(data->tryLastPlayerI, -1);
    EXPECT_EQ(data->_savePlayers[5].level, 0) << "a trial buys nothing";
}

} // namespace
