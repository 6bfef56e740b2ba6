#include "app/ScriptedPlayer.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/services/ADControl.h"
#include "game/services/WatchVideoType.h"
#include "tests/game/modes/PkBattleFixture.h"

using namespace eng;

namespace {

// The scripted player fights PK duels with the shipped numbers, only by tapping the screen and the panels'
// buttons as a person would.
class PkBattleScriptedTest : public PkBattleFixture {
protected:
    // Plays until the player reports the result; false when it does not come within the time.
    bool Play(ScriptedPlayer& player, float seconds) {
        const int frames = static_cast<int>(seconds / w.step());
        for (int i = 0; i < frames && !player.over(); ++i) {
            player.Tick();
            w.Step();
        }
        return player.over();
    }
    static void UseUpVideos() {
        if (ADControl* ad = ADControl::instance)
            for (WatchVideoType t : {WatchVideoType::对战结算, WatchVideoType::对战结算双倍奖励})
                ad->SetWatchVideoSaveTimes(t, ad->GetWatchVideoShowTime(t, true));
    }
};

// Against the weaker tank of the first matches, tapping along wins: the tutorial is tapped away, the taps land,
// and the result is the win with its point.
TEST_F(PkBattleScriptedTest, TappingAlongBeatsAWeakerRival) {
    Boot(2, 4);
    SetRival(0, 2);
    UseUpVideos();
    const int points = mgr()->playerChampionshipPoint;
    EnterBattle();
    ScriptedPlayer player;
    ASSERT_TRUE(Play(player, mgr()->maxBattleTime + 30.f)) << w.log().Dump();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won);
    EXPECT_GT(player.duelTaps(), 0);
    EXPECT_TRUE(PanelBattleSettle::self->beSuccess);
    EXPECT_EQ(mgr()->playerChampionshipPoint, points + 1);
}

// Standing still against a much stronger tank ends in a loss: the revive is declined and the result panel is
// answered.
TEST_F(PkBattleScriptedTest, StandingStillAgainstAStrongerRivalLoses) {
    Boot(0, 1);
    SetRival(6, 8);
    UseUpVideos();
    EnterBattle();
    ScriptedPlayer::Options options;
    options.standStill = true;
    ScriptedPlayer player(options);
    ASSERT_TRUE(Play(player, mgr()->maxBattleTime + 30.f)) << w.log().Dump();
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Lost);
    EXPECT_EQ(player.duelTaps(), 0);
    EXPECT_FALSE(PanelBattleSettle::self->beSuccess);
}

} // namespace
