#include "app/ScriptedPlayer.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/modes/PanelMatchRival.h"
#include "game/modes/PanelPKRepairTips.h"
#include "game/services/ADControl.h"
#include "game/services/WatchVideoType.h"
#include "tests/game/modes/PkBattleFixture.h"
#include "tests/game/modes/PkPanelFixture.h"

#include <algorithm>
#include <string>
#include <vector>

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

// From the PK entry screen: the player presses Start, the matching finds a rival and loads the PK scene, and the
// duel is played to its result, all by touches.
class PkBattleScriptedEntryTest : public PkPanelFixture {};

TEST_F(PkBattleScriptedEntryTest, FromTheEntryScreenThroughTheMatchingToTheResult) {
    BootPk();
    SetTank(data->_savePlayers[0].MaxHp, data->_savePlayers[0].MaxHp);
    if (ADControl* ad = ADControl::instance)
        for (WatchVideoType t : {WatchVideoType::对战结算, WatchVideoType::对战结算双倍奖励})
            ad->SetWatchVideoSaveTimes(t, ad->GetWatchVideoShowTime(t, true));
    const int entered = BattleModeManager::enterPKNum;
    ASSERT_NE(OpenEntry(), nullptr);
    ScriptedPlayer player;
    bool matched = false, fought = false;
    const int frames = static_cast<int>((mgr->maxBattleTime + 60.f) / w.step());
    for (int i = 0; i < frames && !player.over(); ++i) {
        player.Tick();
        w.Step();
        matched = matched || PanelMatchRival::bePanelActive();
        fought = fought || (BattleMode::mInstance &&
                            BattleMode::mInstance->curBattleModeEnum == BattleMode::BattleModeEnum::战斗);
    }
    ASSERT_TRUE(player.over()) << w.log().Dump();
    EXPECT_TRUE(matched);
    EXPECT_TRUE(fought);
    EXPECT_EQ(BattleModeManager::enterPKNum, entered + 1);
    EXPECT_GT(player.duelTaps(), 0);
    ASSERT_NE(PanelBattleSettle::self, nullptr);
    EXPECT_EQ(player.outcome() == ScriptedPlayer::Outcome::Won, PanelBattleSettle::self->beSuccess);
    const std::vector<std::string>& a = player.answered();
    EXPECT_EQ(a.front(), PanelBattlePKGoal::panelName);
    EXPECT_EQ(a.back(), PanelBattleSettle::panelName);
}

// A tank below half its durability: Start opens the repair tip, which the player answers by paying the repair
// from its coins; Start again leads on to the matching.
TEST_F(PkBattleScriptedEntryTest, TheRepairTipIsAnsweredAndTheMatchGoesOn) {
    BootPk();
    const int maxHp = data->_savePlayers[0].MaxHp;
    SetTank(maxHp / 4, maxHp);
    data->saveCoin = 100000;
    data->saveDiamond = 1000;
    ASSERT_NE(OpenEntry(), nullptr);
    ScriptedPlayer player;
    bool tip = false, matched = false;
    for (int i = 0; i < static_cast<int>(60.f / w.step()) && !matched; ++i) {
        player.Tick();
        w.Step();
        tip = tip || PanelPKRepairTips::bePanelActive();
        matched = PanelMatchRival::bePanelActive();
    }
    player.Release();
    EXPECT_TRUE(tip);
    ASSERT_TRUE(matched) << "the player sat at the repair tip";
    const std::vector<std::string>& a = player.answered();
    EXPECT_NE(std::find(a.begin(), a.end(), PanelPKRepairTips::panelName), a.end());
    EXPECT_EQ(data->_savePlayers[0].Hp, maxHp);
    EXPECT_LT(data->saveCoin + data->saveDiamond, 101000) << "the repair was paid for";
}

} // namespace
