#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPointer.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/enemies/EnemyCreat.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelVideoGet.h"
#include "game/level/CameraMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelEndLessGetTreasure.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/modes/PanelSupply.h"
#include "game/services/ADControl.h"
#include "game/services/WatchVideoType.h"
#include "tests/game/modes/EndlessEntryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace eng;

namespace {

class EndlessJourneyTest : public EndlessEntryFixture {
protected:
    void DriveTo(float z) {
        Vector3 p = tank()->transform().position();
        p.z = z;
        tank()->transform().SetPosition(p);
        w.Step();
    }
    bool DriveUntil(const std::function<bool()>& done, float maxUnits = 100.f) {
        const float start = tank()->transform().position().z;
        for (float d = 0.5f; d <= maxUnits; d += 0.5f) {
            DriveTo(start + d);
            if (done()) return true;
        }
        return false;
    }
    GameObject* CurrentWave() const {
        for (const EndlessPrefab& e : mgr->activeList)
            if (e.name.rfind("Wave", 0) == 0) return e.obj.get();
        return nullptr;
    }
    // The wave's spawner ends the mission as when its last enemy falls.
    void WinWave() {
        GameObject* wave = CurrentWave();
        ASSERT_NE(wave, nullptr);
        mgr->SetMissionOver(wave);
        data->isEndLessReward = true;
        GamePanel::self->showGameWin();
    }
};

// One run: road ahead, the first wave after its gap, its chest, the station and its panel at wave 1, the second
// wave with a higher level, then the results and the way back to the garage.
TEST_F(EndlessJourneyTest, ARunFromTheStartButtonToTheGarage) {
    EXPECT_EQ(data->curGameMode, GameMode::无尽模式);
    ASSERT_EQ(mgr->loadedRoadList.size(), 3u);
    EXPECT_GT(mgr->loadedRoadList.back()->transform().position().z, tank()->transform().position().z + 60.f);
    ASSERT_TRUE(w.RunUntil([&] { return mgr->playerComeInEnd; }, 900)) << "the tank's entry ends";

    ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == 1; }, 40.f));
    EXPECT_EQ(mgr->curEnemyLevel, 1);
    EXPECT_EQ(data->GetChapterLv(), 1);
    ASSERT_NE(CurrentWave(), nullptr);
    EXPECT_NE(CurrentWave()->GetComponentInChildren<EnemyCreat>(true), nullptr);

    const int coins0 = data->saveCoin;
    WinWave();
    ASSERT_TRUE(w.RunUntil([] { return PanelEndLessGetTreasure::bePanelActive(); }, 600)) << w.log().Dump();
    ASSERT_TRUE(w.RunUntil([] { return !PanelEndLessGetTreasure::bePanelActive(); }, 900));
    EXPECT_GT(data->saveCoin, coins0);
    EXPECT_EQ(data->endLessRewardItemData[0], data->saveCoin - coins0);

    // The station of wave 1 comes, offers its repair to the damaged tank, and leaves.
    tank()->curHp = std::max(1, tank()->curHp / 3);
    ASSERT_TRUE(DriveUntil([&] { return mgr->isStationCreat; }, 20.f));
    ASSERT_TRUE(DriveUntil([&] { return mgr->isStationAni; }, 40.f));
    EXPECT_TRUE(tank()->IsDisControl);
    // The station's arrival animation reaches its first idle and hands the tank back.
    ASSERT_TRUE(w.RunUntil([&] { return !mgr->GetIsStationAni(); }, 600));
    EXPECT_FALSE(tank()->IsDisControl);
    ASSERT_TRUE(DriveUntil([&] { return PanelSupply::bePanelActive(); }, 20.f)) << w.log().Dump();
    EXPECT_TRUE(PanelSupply::self->beSupplyRepair);
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    w.RunFor(1.f);
    PanelSupply::self->BtnBack();
    EXPECT_FALSE(PanelSupply::bePanelActive());
    ASSERT_TRUE(DriveUntil([&] { return !mgr->isStationCreat; }, 30.f));
    ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == 2; }, 40.f));
    EXPECT_EQ(mgr->curEnemyLevel, 2);

    // The run ends: results, then the garage.
    const float run = mgr->moveDistance();
    EXPECT_GT(run, 30.f);
    PanelEndLessSettle::OpenPanel();
    ASSERT_TRUE(PanelEndLessSettle::bePanelActive());
    PanelEndLessSettle* settle = PanelEndLessSettle::self;
    ASSERT_TRUE(w.RunUntil([&] { return settle->canClick; }, 900));
    EXPECT_FLOAT_EQ(settle->distance, run);
    // With today's end-of-run videos used up the way back is direct.
    ADControl* ad = ADControl::instance;
    ASSERT_NE(ad, nullptr);
    ad->SetWatchVideoSaveTimes(WatchVideoType::无尽结算, ad->GetWatchVideoShowTime(WatchVideoType::无尽结算, true));
    settle->BtnBack();
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectTank::bePanelActive(); }, 900)) << w.log().Dump();
    EXPECT_EQ(data->curGameMode, GameMode::普通模式);
}

// Every wave's room reaches past where its enemies are placed (a camera's width ahead of the tank), so a balloon
// or flyer that holds its place ahead can still be reached and the wave ended.
TEST_F(EndlessJourneyTest, EveryWaveRoomSpansWhereItsEnemiesArePlaced) {
    ASSERT_NE(CameraMgr::self, nullptr);
    const float area = CameraMgr::self->TheCameraZArea;
    ASSERT_GT(area, 0.f);
    int rooms = 0;
    for (const Ref<GameObject>& r : mgr->prefabList) {
        const GameObject* wave = r.get();
        if (!wave || wave->name().rfind("Wave", 0) != 0) continue;
        for (const EnemyCreat* room : wave->GetComponentsInChildren<EnemyCreat>(true)) {
            ++rooms;
            ASSERT_GE(room->DoorTFs.size(), 2u) << wave->name();
            const Transform* start = room->DoorTFs[0].get();
            const Transform* end = room->DoorTFs[1].get();
            ASSERT_TRUE(start && end) << wave->name();
            const float z = room->transform().position().z;
            EXPECT_LT(start->position().z, z) << wave->name();
            EXPECT_GT(end->position().z - z, area) << wave->name() << ": enemies come a camera's width ahead";
        }
    }
    EXPECT_GE(rooms, 6);
}

// The video's reward panel opens over the results it comes from: a tap on its close button reaches it.
TEST_F(EndlessJourneyTest, TheVideoRewardPanelLiesOverTheResults) {
    PanelEndLessSettle::OpenPanel();
    ASSERT_TRUE(PanelEndLessSettle::bePanelActive());
    PanelVideoGet::OpenPanel("恭喜您观看视频成功，获得大量奖励", {}, true, [] {});
    w.Step(2);
    ASSERT_TRUE(PanelVideoGet::bePanelActive());
    GameObject* close = PanelVideoGet::self->btnClose.get();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return close->activeInHierarchy(); }, 300));
    const auto* rect = dynamic_cast<const RectTransform*>(&close->transform());
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(EventSystem::current(), nullptr);
    const std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(UiPointer::ScreenCenterOf(*rect));
    ASSERT_FALSE(hits.empty());
    const GameObject* top = hits.front().gameObject.get();
    ASSERT_NE(top, nullptr);
    bool underClose = false;
    for (const Transform* t = &top->transform(); t; t = t->parent())
        underClose = underClose || t == &close->transform();
    EXPECT_TRUE(underClose) << "the tap lands on " << top->name();
}

} // namespace
