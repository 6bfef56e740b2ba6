#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/level/CameraMgr.h"
#include "game/level/RoadCreatTrigger.h"
#include "game/level/RoadSigns.h"
#include "game/level/SingleRoad.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelSupply.h"
#include "game/modes/Station.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr float kRoadLength = 40.f;

// The test level in play with an endless manager built in code: road piece templates of 40 units, wave and
// station templates, the tank's entry over.
class EndlessRunTest : public LevelFixture {
protected:
    void SetUp() override {
        StartPlayWithoutTargets();
        data->curGameMode = GameMode::无尽模式;
        z0 = tank()->transform().position().z;
    }

    GameObject* Road(const std::string& name) {
        GameObject* road = w.Create(name);
        auto* single = road->AddComponent<SingleRoad>();
        GameObject* end = w.Create("End", &road->transform());
        end->transform().SetLocalPosition(Vector3(0.f, 0.f, kRoadLength));
        single->lastRoad = &end->transform();
        GameObject* trig = w.Create("Trigger", &road->transform());
        single->trigger = trig->AddComponent<RoadCreatTrigger>();
        return road;
    }

    // Makes the manager; `setUp` fills its editor data before it wakes.
    EndLessModeMgr* Manager(const std::function<void(EndLessModeMgr&)>& setUp) {
        GameObject* go = w.Create("EndLessModeMgrHolder");
        go->SetActive(false);
        mgr = go->AddComponent<EndLessModeMgr>();
        mgr->roadLimit = 4;
        mgr->randomRoad = "RoadB";
        mgr->randomEnemy = "WaveR";
        mgr->hasRandomStation = false;
        for (const char* n : {"RoadA", "RoadB"})
            mgr->prefabList.emplace_back(Road(n));
        for (const char* n : {"Wave0", "Wave1", "Wave2", "WaveR", "Wa", "Wb", "Wc"})
            mgr->prefabList.emplace_back(w.Create(n));
        GameObject* st = w.Create("station");
        st->AddComponent<Station>();
        mgr->prefabList.emplace_back(st);
        GameObject* sign = w.Create("RoadSigns");
        sign->AddComponent<RoadSigns>();
        mgr->prefabList.emplace_back(sign);
        GameObject* door = w.Create("Door");
        mgr->door = &door->transform();
        setUp(*mgr);
        go->SetActive(true);
        mgr->Init();
        mgr->SetPlayerComeIn();
        return mgr;
    }

    void DriveTo(float z) {
        Vector3 p = tank()->transform().position();
        p.z = z;
        tank()->transform().SetPosition(p);
        w.Step();
    }
    // Drives forward in small steps until `done`, at most `maxUnits`.
    bool DriveUntil(const std::function<bool()>& done, float maxUnits = 200.f) {
        const float start = tank()->transform().position().z;
        for (float d = 0.5f; d <= maxUnits; d += 0.5f) {
            DriveTo(start + d);
            if (done()) return true;
        }
        return false;
    }
    // Clears the wave now out, as its spawner would.
    void ClearWave() {
        GameObject* wave = nullptr;
        for (const EndlessPrefab& e : mgr->activeList)
            if (e.name.rfind("W", 0) == 0) wave = e.obj.get();
        ASSERT_NE(wave, nullptr);
        mgr->SetMissionOver(wave);
    }

    float z0 = 0.f;
    EndLessModeMgr* mgr = nullptr;
};

// The road is laid ahead in one line of pieces; driving past the third recycles the oldest to the front.
TEST_F(EndlessRunTest, RoadPiecesAreLaidAheadAndTheOldestIsReusedAtTheFront) {
    Manager([](EndLessModeMgr& m) { m.showRoadList = {"RoadA", "RoadA", "RoadB"}; });
    ASSERT_EQ(mgr->loadedRoadList.size(), 3u);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(mgr->loadedRoadList[i]->transform().position().z,
                    mgr->loadedRoadList[i - 1]->transform().position().z + kRoadLength, 1e-3f);
    EXPECT_EQ(mgr->loadedRoadList[2]->name(), "RoadB");
    // Asked twice for the same name while the template is out: the second is a copy.
    EXPECT_NE(mgr->loadedRoadList[0].get(), mgr->loadedRoadList[1].get());
    mgr->OnLoadNextRoad();
    ASSERT_EQ(mgr->loadedRoadList.size(), 4u);
    EXPECT_EQ(mgr->roadNum, 4);

    GameObject* oldest = mgr->loadedRoadList[0].get();
    const float secondZ = mgr->loadedRoadList[1]->transform().position().z;
    const float lastZ = mgr->loadedRoadList[3]->transform().position().z;
    DriveTo(mgr->loadedRoadList[2]->transform().position().z + 1.f);
    mgr->loadedRoadList[3]->GetComponent<SingleRoad>()->trigger->isTrigger = true;
    mgr->OnLoadNextRoad();
    ASSERT_EQ(mgr->loadedRoadList.size(), 4u);
    EXPECT_EQ(mgr->loadedRoadList.back().get(), oldest);
    EXPECT_NEAR(oldest->transform().position().z, lastZ + kRoadLength, 1e-3f);
    EXPECT_FALSE(oldest->GetComponent<SingleRoad>()->trigger->isTrigger) << "a relaid piece asks again";
    EXPECT_NEAR(mgr->door->position().z, secondZ, 1e-3f) << "the gate closes the road behind";
    EXPECT_EQ(mgr->roadNum, 4);
}

// Waves come after the listed gap with the listed level, then from the bag with the level growing per wave; the
// gate stays for the first wave and follows the tank after.
TEST_F(EndlessRunTest, WavesComeAfterTheirGapWithARisingLevel) {
    Manager([](EndLessModeMgr& m) {
        m.showEnemyList = {"Wave0", "Wave1", "Wave2"};
        m.enemyLevelList = {2, 3, 4};
        m.roadIntervalList = {10, 15, 15, 15, 15, 15};
        m.levelOrigion = 5;
        m.levelStep = 2;
        m.randomEnemy = "Wa,Wb,Wc";
    });
    const float doorZ = mgr->door->position().z;
    w.Step();
    EXPECT_TRUE(mgr->canCreatEnemy) << "no station at wave 0: the gap starts at once";
    DriveTo(z0 + 9.f);
    EXPECT_EQ(mgr->waveNum, 0);
    DriveTo(z0 + 10.5f);
    ASSERT_EQ(mgr->waveNum, 1);
    EXPECT_EQ(mgr->curEnemyLevel, 2);
    EXPECT_EQ(data->GetChapterLv(), 2);
    EXPECT_FALSE(mgr->isMissionOver);
    EXPECT_NEAR(mgr->door->position().z, doorZ, 1e-3f);
    ASSERT_EQ(mgr->activeList.back().name, "Wave0");
    EXPECT_NEAR(mgr->activeList.back().obj->transform().position().z, z0 + 10.5f, 1e-3f);

    // Driving on without clearing brings nothing.
    DriveTo(z0 + 60.f);
    EXPECT_EQ(mgr->waveNum, 1);

    std::vector<int> levels;
    std::set<std::string> bagNames;
    for (int i = 1; i < 6; ++i) {
        ClearWave();
        const float at = tank()->transform().position().z;
        ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == i + 1; }));
        EXPECT_NEAR(tank()->transform().position().z - at, 15.f, 0.6f);
        EXPECT_NEAR(mgr->door->position().z, tank()->transform().position().z + mgr->doorFixPos, 1e-3f);
        levels.push_back(mgr->curEnemyLevel);
        if (i >= 3) bagNames.insert(mgr->activeList.back().name);
    }
    EXPECT_EQ(levels, (std::vector<int>{3, 4, 11, 13, 15}));
    EXPECT_EQ(bagNames, (std::set<std::string>{"Wa", "Wb", "Wc"})) << "the bag gives each name once before repeats";
}

// Without a listed gap the wave comes between 20 and 29 units.
TEST_F(EndlessRunTest, AnUnlistedGapIsTwentyToTwentyNine) {
    Manager([](EndLessModeMgr&) {});
    w.Step();
    ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == 1; }));
    const float driven = tank()->transform().position().z - z0;
    EXPECT_GE(driven, 20.f);
    EXPECT_LE(driven, 30.f);
    EXPECT_EQ(mgr->activeList.back().name, "WaveR");
}

// A listed station comes after its wave: created, arriving (input locked), panel, removed; then the gap.
TEST_F(EndlessRunTest, AListedStationGoesThroughItsStepsBeforeTheNextWave) {
    Manager([](EndLessModeMgr& m) {
        m.roadIntervalList = {5, 5};
        SupplyStationClass s;
        s.waveNum = 1;
        s.creatMile = 3;
        s.animationMile = 4;
        s.showPanelMile = 5;
        s.destoryMile = 6;
        m.stationList = {s};
    });
    EXPECT_EQ(mgr->maxWaveNumInList, 1);
    w.Step();
    ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == 1; }));
    ClearWave();
    data->isEndLessReward = true;
    w.Step();
    EXPECT_FALSE(mgr->canCreatEnemy);
    ASSERT_TRUE(DriveUntil([&] { return mgr->isStationCreat; }));
    EXPECT_TRUE(mgr->stationObj);
    EXPECT_EQ(mgr->lastShowStationWave, 1);
    ASSERT_TRUE(DriveUntil([&] { return mgr->isStationAni; }));
    EXPECT_TRUE(mgr->GetIsStationAni());
    EXPECT_TRUE(tank()->IsDisControl);
    mgr->SetIsStationAni(false);
    EXPECT_FALSE(tank()->IsDisControl);
    ASSERT_TRUE(DriveUntil([&] { return mgr->isShowStationPanel; }));
    EXPECT_EQ(mgr->waveNum, 1);
    GameObject* station = mgr->stationObj.get();
    ASSERT_TRUE(DriveUntil([&] { return !mgr->isStationCreat; }));
    EXPECT_FALSE(station->activeSelf()) << "the station goes back to the pool";
    EXPECT_TRUE(mgr->canCreatEnemy);
    EXPECT_FALSE(data->isEndLessReward);
    ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == 2; }, 20.f));
}

// A random station needs the wave count since the last station to equal the draw, and never comes at a wave up
// to the highest listed one.
TEST_F(EndlessRunTest, ARandomStationComesOnlyPastTheListedWaves) {
    Manager([](EndLessModeMgr& m) {
        m.roadIntervalList = std::vector<int>(10, 3);
        m.hasRandomStation = true;
        m.randomStationData.waveNumMin = 2;
        m.randomStationData.waveNumMax = 2;
        m.randomStationData.type = {StationType::Type2};
        SupplyStationClass s;
        s.waveNum = 0;
        s.destoryMile = 0;
        m.stationList = {s};
    });
    // The listed station of wave 0 comes before the first wave.
    ASSERT_TRUE(DriveUntil([&] { return mgr->isStationCreat; }, 5.f));
    mgr->SetIsStationAni(false);
    ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == 1; }, 20.f));
    std::vector<int> stationWaves;
    StationType type = StationType::Type1;
    for (int i = 1; i < 7; ++i) {
        ClearWave();
        bool seen = false;
        ASSERT_TRUE(DriveUntil(
            [&] {
                if (mgr->isStationCreat) type = mgr->curStationData.type;
                seen = seen || mgr->isStationCreat;
                return mgr->waveNum == i + 1;
            },
            30.f));
        if (seen) stationWaves.push_back(i);
    }
    EXPECT_EQ(stationWaves, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(type, StationType::Type2);
}

// The pool hands back the object returned last, copies only when every object of a name is out, and road
// signs leave the shown list when returned.
TEST_F(EndlessRunTest, ThePoolReusesTheLastReturnedObject) {
    Manager([](EndLessModeMgr& m) {
        GameObject* sign = nullptr;
        (void)sign;
        (void)m;
    });
    GameObject* a = mgr->ShowPoolItem("Wave1").obj.get();
    GameObject* b = mgr->ShowPoolItem("Wave1").obj.get();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    mgr->HidePoolItem(a);
    mgr->HidePoolItem(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(mgr->ShowPoolItem("Wave1").obj.get(), b);
    EXPECT_EQ(mgr->ShowPoolItem("Wave1").obj.get(), a);
    EXPECT_FALSE(mgr->ShowPoolItem("NoSuch").obj);
    EXPECT_TRUE(w.log().Contains("NoSuch is not add to list"));

    GameObject* delayed = mgr->ShowPoolItem("Wave2").obj.get();
    mgr->HidePoolItem(delayed, 1.f);
    w.RunFor(0.5f);
    EXPECT_TRUE(delayed->activeSelf());
    w.RunFor(0.6f);
    EXPECT_FALSE(delayed->activeSelf());
}

// Listed signs go up one a frame at their run distance; regular ones stand 100 ahead on each interval.
TEST_F(EndlessRunTest, RoadSignsMarkTheListedAndTheRegularDistances) {
    Manager([](EndLessModeMgr& m) {
        m.roadSignsList = {{30, false}, {60, false}, {400, false}};
        m.roadSignsInterval = 100;
        m.roadSignsPos = Vector2(4.f, 1.f);
        m.showEnemyList = {"Wave0"};
        m.enemyLevelList = {1};
        m.roadIntervalList = {100000};
    });
    const auto signZs = [&] {
        std::vector<float> zs;
        for (const Ref<GameObject>& r : mgr->roadSignsObjList)
            zs.push_back(r->transform().position().z - z0);
        return zs;
    };
    w.Step();
    EXPECT_EQ(signZs().size(), 1u) << "one listed sign a frame";
    w.Step();
    ASSERT_EQ(signZs(), (std::vector<float>{30.f, 60.f}));
    const Vector3 at = mgr->roadSignsObjList[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, 4.f);
    EXPECT_FLOAT_EQ(at.y, 1.f);
    EXPECT_TRUE(mgr->roadSignsList[1].isShow);
    EXPECT_FALSE(mgr->roadSignsList[2].isShow);

    // Driving on: the regular sign at run distance 200 (tank at 100) goes up once; 400 is a listed one.
    for (float d = 1.f; d <= 99.5f; d += 0.5f)
        DriveTo(z0 + d);
    EXPECT_EQ(signZs().size(), 2u);
    DriveTo(z0 + 100.2f);
    DriveTo(z0 + 100.4f);
    ASSERT_EQ(signZs().size(), 3u);
    EXPECT_NEAR(signZs()[2], 200.2f, 1e-3f);
    for (float d = 100.5f; d <= 300.5f; d += 0.5f)
        DriveTo(z0 + d);
    ASSERT_EQ(signZs().size(), 5u);
    EXPECT_NEAR(signZs()[3], 300.5f, 1e-3f);
    EXPECT_NEAR(signZs()[4], 400.f, 1e-3f) << "the listed sign at 400 takes the place of the regular one";
    EXPECT_TRUE(mgr->roadSignsList[2].isShow);

    // A returned sign leaves the shown list.
    GameObject* first = mgr->roadSignsObjList[0].get();
    mgr->HidePoolItem(first);
    EXPECT_EQ(signZs().size(), 4u);
}

// A sign in view holds the station's arrival, not its creation, until it is gone.
TEST_F(EndlessRunTest, ASignInViewHoldsTheStationsArrival) {
    Manager([](EndLessModeMgr& m) {
        SupplyStationClass s;
        s.waveNum = 0;
        s.creatMile = 0;
        s.animationMile = 0;
        s.showPanelMile = 100;
        s.destoryMile = 100;
        m.stationList = {s};
    });
    GameObject* sign = mgr->ShowPoolItem("RoadSigns").obj.get();
    ASSERT_NE(sign, nullptr);
    sign->transform().SetPosition(tank()->transform().position());
    ASSERT_TRUE(DriveUntil([&] { return mgr->isStationCreat; }, 3.f));
    for (int i = 0; i < 10; ++i) {
        sign->transform().SetPosition(tank()->transform().position());
        DriveTo(tank()->transform().position().z + 0.5f);
    }
    EXPECT_FALSE(mgr->isStationAni);
    EXPECT_FALSE(tank()->IsDisControl);
    mgr->HidePoolItem(sign);
    DriveTo(tank()->transform().position().z + 0.5f);
    EXPECT_TRUE(mgr->isStationAni);
    EXPECT_TRUE(tank()->IsDisControl);
}

// The combined form at the panel moment skips the supply panel of that station; the station still leaves.
TEST_F(EndlessRunTest, TheCombinedFormSkipsTheSupplyPanel) {
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    if (!comb) comb = w.Create("PlayerCombinationMgr")->AddComponent<PlayerCombinationMgr>();
    GameObject* p = w.Create("SupplyPanel");
    p->SetActive(false);
    PanelSupply::self = p->AddComponent<PanelSupply>();
    Manager([](EndLessModeMgr& m) {
        SupplyStationClass s;
        s.waveNum = 0;
        s.showPanelMile = 1;
        s.destoryMile = 2;
        m.stationList = {s};
    });
    for (const bool combined : {true, false}) {
        SCOPED_TRACE(combined ? "combined" : "apart");
        tank()->curHp = 1;
        comb->beCombinationIng = combined;
        mgr->SetIsStationAni(false);
        ASSERT_TRUE(DriveUntil([&] { return mgr->isShowStationPanel; }, 10.f));
        EXPECT_EQ(PanelSupply::bePanelActive(), !combined);
        p->SetActive(false);
        ASSERT_TRUE(DriveUntil([&] { return !mgr->isStationCreat; }, 10.f));
        // The next wave's end brings the station again.
        mgr->stationList[0].waveNum = mgr->waveNum + 1;
        ASSERT_TRUE(DriveUntil([&] { return mgr->waveNum == mgr->stationList[0].waveNum; }, 40.f));
        ClearWave();
    }
    comb->beCombinationIng = false;
    PanelSupply::self = nullptr;
}

// The station with the shipped animator: it waits in "Null", comes in on its arrival, hands the tank back at
// "Idle1", then moves on to "Idle2" and is taken back to "Idle1" after its longest idle.
TEST_F(EndlessRunTest, TheStationCyclesThroughItsIdleStates) {
    Manager([](EndLessModeMgr&) {});
    GameObject* go = w.Create("StationBody");
    go->SetActive(false);
    auto* anim = go->AddComponent<Animator>();
    anim->controller = AssetRef<AnimatorController>("Level/Animators/StationAnimator");
    GameObject* effect = w.Create("Effect", &go->transform());
    auto* station = go->AddComponent<Station>();
    station->effect = effect;
    station->idle1ExistTime = 1.f;
    station->idle2ExistTime = 3.f;
    station->toShowRate = station->toWelcomeRate = 0.f;
    go->SetActive(true);
    const auto state = [&] { return anim->GetCurrentAnimatorStateInfo(0); };
    w.Step();
    EXPECT_TRUE(state().IsName("Null"));
    EXPECT_FALSE(effect->activeSelf());
    w.RunFor(1.f);
    EXPECT_TRUE(state().IsName("Null")) << "waits for its arrival";

    mgr->isStationPlayAni = true;
    tank()->IsDisControl = true;
    station->SetComeIn();
    ASSERT_TRUE(w.RunUntil([&] { return state().IsName("Idle1"); }, 600));
    EXPECT_FALSE(mgr->GetIsStationAni());
    EXPECT_FALSE(tank()->IsDisControl);
    w.Step();
    EXPECT_TRUE(effect->activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return state().IsName("Idle2"); }, 120)) << "after idle1ExistTime";
    ASSERT_TRUE(w.RunUntil([&] { return state().IsName("Idle1"); }, 300)) << "taken back after idle2ExistTime";
}

// A cloud drifts along z at a speed that grows, against the camera's own motion, and wraps to its start bound
// once past its end bound, at its first speed again.
TEST_F(EndlessRunTest, CloudsDriftAndWrapAtTheirScreenBounds) {
    GameObject* cloud = w.Create("Cloud");
    Manager([&](EndLessModeMgr& m) {
        CloudMoveClass c;
        c.cloudObj = cloud;
        c.originalSpeed = 2.f;
        c.acceleration = 1.f;
        c.fromPosInScreen = 0.f;
        c.toPosInScreen = 1.f;
        c.direction = 1.f;
        m.cloudData = {c};
    });
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float depth = cam->transform().position().x - cloud->transform().position().x;
    const float from = cam->ViewportToWorldPoint(Vector3(0.f, 0.5f, depth)).z;
    const float to = cam->ViewportToWorldPoint(Vector3(1.f, 0.5f, depth)).z;
    ASSERT_NE(from, to);
    const float start = (from + to) * 0.5f;
    cloud->transform().SetPosition(Vector3(cloud->transform().position().x, 5.f, start));
    if (CameraMgr::self) CameraMgr::self->curMoveV3 = Vector3(0.f, 0.f, 0.f);
    w.Step();
    const float z1 = cloud->transform().position().z;
    EXPECT_GT(z1, start);
    EXPECT_GT(mgr->cloudData[0].curSpeed, 2.f) << "speeds up";
    // Moving with the sign of the bounds: the cloud eventually passes the end bound and jumps to the start.
    bool wrapped = false;
    for (int i = 0; i < 2000 && !wrapped; ++i) {
        const float before = cloud->transform().position().z;
        if (CameraMgr::self) CameraMgr::self->curMoveV3 = Vector3(0.f, 0.f, 0.f);
        w.Step();
        wrapped = std::abs(cloud->transform().position().z - before) > 1.f;
    }
    ASSERT_TRUE(wrapped);
    EXPECT_FLOAT_EQ(mgr->cloudData[0].curSpeed, 2.f);
}

} // namespace
