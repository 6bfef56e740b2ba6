#include "app/ScriptedPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPointer.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelVideoGet.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/StoryDialogMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelEndLessGetTreasure.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/modes/PanelSupply.h"
#include "game/player/FollowC.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/services/ADControl.h"
#include "game/services/WatchVideoType.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// The shipped game booted to the chapter map with the endless goal on top, as the results' again button leaves it.
class EndlessScriptedTest : public ::testing::Test {
protected:
    explicit EndlessScriptedTest(float step = 1.f / 60.f) : w(StepOf(step)) {}
    static TestWorldOptions StepOf(float step) {
        TestWorldOptions o;
        o.step = step;
        return o;
    }

    void SetUp() override {
        ASSERT_TRUE(w.LoadScene("Boot"));
        ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
        data = Data::self;
        UiMgr::self->HideMenuPanels(true);
        std::fill(StoryDialogMgr::beShowDialogFlag.begin(), StoryDialogMgr::beShowDialogFlag.end(), 1);
        ASSERT_TRUE(w.LoadScene("Data"));
        data->objectPool = GameObject::Find("ObjectPool")->GetComponent<Pool>();
        PlayerPrefs::DeleteKey("BeHasRepairFree");
        // The player comes back from the chapters with a worn tank, so the first station offers its repair.
        Data::SavePlayer* rec = data->GetSavePlayer(RoleType::T_Tank, data->curPlayerI);
        ASSERT_NE(rec, nullptr);
        rec->Hp = rec->MaxHp / 2;
        PanelSelectChapter::OpenPanel(false, true, false);
        w.Step(2);
    }

    // Lets the player play until it is done or `seconds` of game time have passed; counts what it saw.
    bool Play(ScriptedPlayer& player, float seconds, const std::function<void()>& watch = {}) {
        const int frames = static_cast<int>(seconds / w.step());
        for (int f = 0; f < frames && !player.over(); ++f) {
            player.Tick();
            w.Step();
            if (watch) watch();
            if (const EndLessModeMgr* m = EndLessModeMgr::Instance()) maxWave = std::max(maxWave, m->waveNum);
            if (PanelEndLessSettle::bePanelActive()) sawResults = true;
            if (PanelSupply::bePanelActive() && PanelSupply::self->beSupplyRepair) {
                sawRepair = true;
                freeRepair = freeRepair || PanelSupply::self->beRepairFree;
            }
            if (PanelVideoGet::bePanelActive()) sawVideoReward = true;
        }
        player.Release();
        return player.over();
    }

    // What the player did, for a run that did not end.
    std::string Describe(const ScriptedPlayer& player) const {
        std::string out = "wave " + std::to_string(maxWave) + ", chests " + std::to_string(player.chestsOpened()) +
                          ", supplies " + std::to_string(player.suppliesAnswered()) + "; answered:";
        for (const std::string& a : player.answered())
            out += " " + a;
        if (const Player* tank = Player::self)
            out +=
                "; tank at z " + std::to_string(tank->transform().position().z) + " hp " + std::to_string(tank->curHp);
        out += std::string("; win ") + (data->isGameWin ? "yes" : "no") + " hud " +
               (GamePanel::bePanelActive() ? "shown" : "hidden");
        if (GamePanel* hud = GamePanel::self; hud && hud->joystick) {
            out += std::string("; stick ") + (hud->joystick->isClick ? "held" : "free");
            if (const auto* rect = dynamic_cast<const RectTransform*>(&hud->joystick->transform()))
                if (EventSystem* es = EventSystem::current())
                    for (const RaycastResult& r : es->RaycastAll(UiPointer::ScreenCenterOf(*rect)))
                        if (r.gameObject) out += " over " + r.gameObject.get()->name();
        }
        if (const CameraMgr* cam = CameraMgr::self)
            out += "; doors " + std::to_string(cam->CurDoorSPos.z) + ".." + std::to_string(cam->CurDoorEPos.z);
        if (const Player* tank = Player::self) {
            if (const Biont* e = tank->autoAttackBiont.get())
                out += "; aims " + e->gameObject().name() + " z " + std::to_string(e->transform().position().z);
            if (const Biont* e = tank->minDistanceSkyBiont.get())
                out += "; sky " + e->gameObject().name() + " z " + std::to_string(e->transform().position().z);
        }
        out += std::string("; paused ") + (TimeScale::GetCurIsPause() ? "yes" : "no");
        out += std::string("; supply ") + (PanelSupply::bePanelActive() ? "shown" : "hidden");
        if (const EndLessModeMgr* m = EndLessModeMgr::Instance())
            out += std::string("; station ") + (m->isStationCreat ? "out" : "none") +
                   (m->GetIsStationAni() ? " arriving" : "");
        if (const Player* tank = Player::self) out += std::string("; held ") + (tank->IsDisControl ? "yes" : "no");
        for (const auto* list : {&data->curGroundEnemyBionts, &data->curSkyEnemyBionts})
            for (const Ref<Biont>& r : *list)
                if (const Biont* b = r.get())
                    out += "; enemy " + b->gameObject().name() + " at z " +
                           std::to_string(b->transform().position().z) + " y " +
                           std::to_string(b->transform().position().y) + (b->isDead ? " dead" : "") +
                           (b->gameObject().activeInHierarchy() ? "" : " hidden") + " hp " + std::to_string(b->curHp);
        return out;
    }

    TestWorld w;
    Data* data = nullptr;
    int maxWave = 0;
    bool sawResults = false;
    bool sawRepair = false;
    bool freeRepair = false;
    bool sawVideoReward = false;
};

// Touches only: the endless goal's start, three waves fought with their chests, the station's supply panel, then
// the pause screen's leave, the results and back to the garage. The store keeps the chests' coins and the spent
// free repair.
TEST_F(EndlessScriptedTest, TheScriptedPlayerPlaysARunToItsResultsAndBackToTheGarage) {
    const int coins0 = data->saveCoin;
    ScriptedPlayer player(ScriptedPlayer::Options{.endlessWaves = 3});
    ASSERT_TRUE(Play(player, 400.f)) << Describe(player);
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Ended);
    EXPECT_GE(player.chestsOpened(), 3);
    EXPECT_GE(maxWave, 3);
    EXPECT_GE(player.suppliesAnswered(), 1) << "the station of the first wave";
    EXPECT_TRUE(sawResults);
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
    EXPECT_EQ(data->curGameMode, GameMode::普通模式);
    const std::vector<std::string>& answered = player.answered();
    for (const char* panel : {"PanelEndLessGoal", "PanelGamePause", "PanelBackMainMenuTip", "PanelEndLessSettle"})
        EXPECT_NE(std::find(answered.begin(), answered.end(), panel), answered.end()) << panel;

    // The first supply panel ever came at wave 1: its repair was free and taken, and the saved tank is whole.
    EXPECT_TRUE(sawRepair);
    EXPECT_TRUE(freeRepair);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("BeHasRepairFree"), 1);
    const Data::SavePlayer* rec = data->GetSavePlayer(RoleType::T_Tank, data->curPlayerI);
    ASSERT_NE(rec, nullptr);
    EXPECT_GT(rec->Hp, rec->MaxHp / 2) << "repaired at the station";
    EXPECT_EQ(PlayerPrefs::GetInt("Player" + std::to_string(data->curPlayerI) + "Hp"), rec->Hp);

    // The balance holds the chests' coins and, when the way out played its video, that video's coins.
    const int run = data->endLessRewardItemData[0];
    EXPECT_GT(run, 0);
    int videoCoins = 0;
    if (sawVideoReward && ADControl::instance)
        for (const GameItemData& r : ADControl::instance->GetWatchVideoReward(WatchVideoType::无尽结算))
            if (r.itemEnum == LogmentItemEnum::Item_Coins) videoCoins += r.itemNum;
    EXPECT_EQ(data->saveCoin, coins0 + run + videoCoins);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), data->saveCoin);
}

// The results' again button: after one wave the player leaves for the endless goal, which the next run starts from;
// the second run counts as the second entry.
TEST_F(EndlessScriptedTest, AgainLeadsBackToTheEndlessGoalForTheNextRun) {
    const int entries = data->EnterEndLessModelNum;
    ScriptedPlayer first(ScriptedPlayer::Options{.endlessWaves = 1, .endlessAgain = true});
    ASSERT_TRUE(Play(first, 300.f)) << Describe(first);
    EXPECT_EQ(first.outcome(), ScriptedPlayer::Outcome::Ended);
    EXPECT_TRUE(PanelSelectChapter::bePanelActive());
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
    EXPECT_EQ(data->EnterEndLessModelNum, entries + 1);
    const int firstRun = data->endLessRewardItemData[0];
    EXPECT_GT(firstRun, 0);

    ScriptedPlayer second(ScriptedPlayer::Options{.endlessWaves = 1});
    ASSERT_TRUE(Play(second, 300.f)) << Describe(second);
    EXPECT_EQ(second.outcome(), ScriptedPlayer::Outcome::Ended);
    EXPECT_EQ(data->EnterEndLessModelNum, entries + 2);
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
    EXPECT_GE(second.chestsOpened(), 1);
}

// Live objects that carry the component T.
template <typename T> int CountLive() {
    int n = 0;
    if (Engine* e = Engine::Current())
        for (GameObject* g : e->AllObjects())
            if (g->activeInHierarchy() && g->GetComponent<T>()) ++n;
    return n;
}

// The endless goal's start enters the run once: one tank and one plane stand at the start.
TEST_F(EndlessScriptedTest, OneEntryPlacesOneTankAndOnePlane) {
    ScriptedPlayer player(ScriptedPlayer::Options{.endlessWaves = 1});
    bool entered = false;
    for (int f = 0; f < 60 * 60 && !entered; ++f) {
        player.Tick();
        w.Step();
        const EndLessModeMgr* m = EndLessModeMgr::Instance();
        entered = m && m->playerComeInEnd;
    }
    player.Release();
    ASSERT_TRUE(entered) << Describe(player);
    EXPECT_EQ(CountLive<Player>(), 1);
    EXPECT_EQ(CountLive<FollowC>(), 1);
    EXPECT_FALSE(Player::self->IsShiYong);
}

// The fourth wave brings the boar: its entrance plays the boss music, the chest after it pays the first boss
// wave's certain diamonds and no flowers, and puts the level music back.
TEST_F(EndlessScriptedTest, TheFourthWaveBringsABossWithItsMusicAndTheChestsDiamonds) {
    PlayerPrefs::DeleteKey("EndLessRewardDiamond1");
    const SoundEffectMgr* sound = SoundEffectMgr::self;
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(UiMgr::self->BossBgAudio.path(), UiMgr::self->gameBgAudio.path());
    bool bossWave = false, bossMusic = false, bossChest = false, chestClosed = false;
    int diamonds0 = 0, diamonds1 = 0, flowersBefore = 0, flowersAfter = 0;
    auto music = [&] {
        const AudioSource* bg = sound->bgAS.get();
        return bg ? bg->clip.path() : std::string();
    };
    ScriptedPlayer player(ScriptedPlayer::Options{.endlessWaves = 4});
    auto watch = [&] {
        const EndLessModeMgr* m = EndLessModeMgr::Instance();
        if (!m) return;
        if (m->waveNum == 4 && data->beEndLessBoss) bossWave = true;
        if (bossWave && music() == UiMgr::self->BossBgAudio.path()) bossMusic = true;
        if (bossWave && !bossChest && PanelEndLessGetTreasure::bePanelActive()) {
            bossChest = true;
            diamonds0 = data->saveDiamond;
            flowersBefore = data->endLessRewardItemData[3];
        }
        if (bossChest && !chestClosed && !PanelEndLessGetTreasure::bePanelActive()) {
            chestClosed = true;
            diamonds1 = data->saveDiamond;
            flowersAfter = data->endLessRewardItemData[3];
            EXPECT_EQ(music(), UiMgr::self->gameBgAudio.path()) << "the level music is back";
        }
    };
    ASSERT_TRUE(Play(player, 900.f, watch)) << Describe(player);
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Ended);
    EXPECT_TRUE(bossWave);
    EXPECT_TRUE(bossMusic);
    ASSERT_TRUE(chestClosed);
    EXPECT_TRUE(PlayerPrefs::HasKey("EndLessRewardDiamond1"));
    EXPECT_EQ(diamonds1 - diamonds0, 30) << "the first boss wave's diamonds are certain";
    EXPECT_EQ(flowersAfter, flowersBefore) << "a boss wave pays no flowers";
}

// The boar of the next run comes from the pool the first one went back to: it roars, comes in and is beaten again.
TEST_F(EndlessScriptedTest, TheNextRunsBoarComesInAgain) {
    std::vector<int> bossWaves;
    int runs = 0;
    auto watch = [&] {
        const EndLessModeMgr* m = EndLessModeMgr::Instance();
        if (m && m->waveNum > 0 && data->beEndLessBoss && static_cast<int>(bossWaves.size()) <= runs)
            bossWaves.push_back(m->waveNum);
    };
    ScriptedPlayer first(ScriptedPlayer::Options{.endlessWaves = 4, .endlessAgain = true});
    ASSERT_TRUE(Play(first, 900.f, watch)) << Describe(first);
    runs = 1;
    ScriptedPlayer second(ScriptedPlayer::Options{.endlessWaves = 4});
    ASSERT_TRUE(Play(second, 900.f, watch)) << Describe(second);
    EXPECT_EQ(second.outcome(), ScriptedPlayer::Outcome::Ended);
    EXPECT_GE(second.chestsOpened(), 4);
    EXPECT_EQ(bossWaves, (std::vector<int>{4, 4}));
}

// A fast run (a long frame step): the tank rushes to the end of each wave's room before its enemies come, and the
// balloons that hold their place where they are made stay within its reach; the run goes on past its stations
// for two dozen waves and ends at its results.
class EndlessFastScriptedTest : public EndlessScriptedTest {
protected:
    EndlessFastScriptedTest() : EndlessScriptedTest(0.05f) {}
};

TEST_F(EndlessFastScriptedTest, TwoDozenWavesPastTheStationsToTheResults) {
    ScriptedPlayer player(ScriptedPlayer::Options{.endlessWaves = 24});
    int stations = 0;
    bool out = false;
    auto watch = [&] {
        const EndLessModeMgr* m = EndLessModeMgr::Instance();
        const bool now = m && m->isStationCreat;
        if (now && !out) ++stations;
        out = now;
    };
    ASSERT_TRUE(Play(player, 8000.f, watch)) << Describe(player);
    EXPECT_EQ(player.outcome(), ScriptedPlayer::Outcome::Ended);
    EXPECT_GE(player.chestsOpened(), 24);
    EXPECT_GE(stations, 4);
    EXPECT_TRUE(sawResults);
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
}

} // namespace
