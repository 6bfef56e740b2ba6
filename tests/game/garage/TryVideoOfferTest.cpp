/*
 * Checks two garage pop-ups that reward watched videos: one lends tank 6 for a trial, the other
 * gives a role after a set number of videos. SetUp leaves the player with one tank and one plane,
 * so the remaining roles can be offered. The tests tap the real buttons and then compare the save
 * records, the stored preferences and the pop-up's own text.
 */
#include "game/core/GamePrefs.h"
#include "game/garage/PanelTryRoleByVideo.h"
#include "game/garage/PanelVideoGetRole.h"
#include "game/services/ADControl.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"
#include "tests/game/garage/SettleFixture.h"

#include <string>

using namespace eng;

namespace {

// The garage's video offers of the shipped game: tank 6 on trial, and a role for a number of videos.
class TryVideoOfferTest : public SettleFixture {
protected:
    void SetUp() override {
        Boot();
        for (auto* recs : {&data->_savePlayers, &data->_saveFollowC})
            for (auto& r : *recs)
                r = Data::SavePlayer{};
        Own(RoleType::T_Tank, 0, 1);
        Own(RoleType::T_Plane, 0, 1);
        ADControl::instance->beTestADSite = true;
    }
};

TEST_F(TryVideoOfferTest, ATank6TrialByVideoLendsItAtFullHpOfItsLevelAndCountsTheTrial) {
    // The trial counter is not part of the records that SetUp clears, so the test compares the
    // difference and not an absolute number.
    const int before = ADControl::BXJJTryTimesByVideo();
    PanelTryRoleByVideo::OpenPanel(RoleType::T_Tank, 6);
    ASSERT_TRUE(PanelTryRoleByVideo::bePanelActive()) << w.log().Dump();
    Tap(PanelTryRoleByVideo::self->btnWatch.get());
    EXPECT_FALSE(PanelTryRoleByVideo::bePanelActive());
    const Data::SavePlayer& tank = data->_savePlayers[6];
    EXPECT_TRUE(tank.beTryByVideo);
    EXPECT_EQ(tank.level, 0) << "lent, not given";
    // The tank is still at level 0, so its maximum is the base value, and the loan fills its HP up
    // to that.
    EXPECT_EQ(tank.MaxHp, data->PlayerPropertys[6].BaseHp);
    EXPECT_EQ(tank.Hp, tank.MaxHp);
    EXPECT_EQ(GamePrefs::GetInt("Player6beTryByVideo", 0), 1);
    EXPECT_EQ(ADControl::BXJJTryTimesByVideo(), before + 1);
}

TEST_F(TryVideoOfferTest, ARoleForVideosCountsDownAndIsGivenWithTheLastThenTheNextIsOffered) {
    const int first = PanelVideoGetRole::CheckShowRoleI(RoleType::T_Tank);
    // A result of -1 means that no role is on offer, and the rest of the test needs one.
    ASSERT_GE(first, 0);
    ADControl* ad = ADControl::instance;
    const int need = ad->GetVideoGetRoleShowTime(RoleType::T_Tank, first, true);
    // With a single video the loop below would not run and the countdown would go unchecked.
    ASSERT_GT(need, 1);
    PanelVideoGetRole::OpenPanel(RoleType::T_Tank);
    PanelVideoGetRole* pop = PanelVideoGetRole::self;
    ASSERT_TRUE(PanelVideoGetRole::bePanelActive()) << w.log().Dump();
    EXPECT_FALSE(Shown(pop->btnVideo.get())) << "the buttons come a second later";
    w.RunFor(1.2f);
    ASSERT_TRUE(Shown(pop->btnVideo.get()));
    EXPECT_EQ(pop->roleI, first);
    EXPECT_EQ(pop->tip->text, std::to_string(need));
    // Stops one short of the total. If three videos are needed, the label reads 2 and then 1 with
    // the role still locked, and the third tap after the loop unlocks it.
    for (int i = 1; i < need; ++i) {
        Tap(pop->btnVideo.get());
        EXPECT_EQ(pop->tip->text, std::to_string(need - i));
        EXPECT_EQ(data->_savePlayers[static_cast<size_t>(first)].level, 0);
    }
    Tap(pop->btnVideo.get());
    EXPECT_EQ(data->_savePlayers[static_cast<size_t>(first)].level, 1);
    // The next role on offer follows, or the pop-up closes.
    const int next = PanelVideoGetRole::CheckShowRoleI(RoleType::T_Tank);
    EXPECT_NE(next, first);
    // The same pop-up either moves on to the next role or closes, depending on whether a role is
    // left.
    EXPECT_EQ(PanelVideoGetRole::bePanelActive(), next != -1);
    if (next != -1) {
        EXPECT_EQ(pop->roleI, next);
    }
}

} // namespace
