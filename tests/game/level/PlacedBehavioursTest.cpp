#include "engine/core/GameObject.h"
#include "engine/render/LightmapSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Pool.h"
#include "game/enemies/Boss1.h"
#include "game/level/ChangeInCameraMove.h"
#include "game/level/FogTrigger.h"
#include "game/level/PrefabLightmapData.h"
#include "game/level/SetHTCameraAni.h"
#include "game/level/SingleWeather.h"
#include "game/level/WeatherMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/CombinationLab.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/enemies/BossFixture.h"
#include "tests/game/modes/EndlessEntryFixture.h"
#include "tests/game/modes/PkBattleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace eng;

namespace {

class BossRoomWeatherTest : public BossFixture {};

// The shipped boss room's weather zone darkens the fog and sky when the tank comes in and leaves its rain to the
// end of the boss's entrance camera; the boar's arrival switches that camera off and the rain starts.
TEST_F(BossRoomWeatherTest, TheBossRoomsRainWaitsForTheEndOfTheEntranceCamera) {
    WeatherMgr* weather = WeatherMgr::Instance();
    ASSERT_NE(weather, nullptr);
    weather->Init();
    data->selectChapterI = 9;
    GameObject* room = GameObject::Instantiate("Level/Rooms/BossRoom");
    ASSERT_NE(room, nullptr);
    // The room itself stands far off; only its weather zone is put on the tank's way.
    room->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 200.f, 0.f));
    Transform* zoneTF = room->transform().Find("BossWeather");
    ASSERT_NE(zoneTF, nullptr);
    auto* zone = zoneTF->gameObject().GetComponent<FogTrigger>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isBossCamera);
    zoneTF->SetPosition(tank()->transform().position());
    ASSERT_TRUE(w.RunUntil([&] { return zone->isTrigger; }, 30));
    EXPECT_EQ(weather->curFogTrigger.get(), zone);
    EXPECT_TRUE(weather->isFog);
    EXPECT_TRUE(weather->isSky);
    w.RunFor(1.f);
    EXPECT_EQ(weather->curType, weatherType::Null) << "the weather waits for the camera";

    GameObject* go = SpawnBoss("Enemys/Bosses/Boss1", 40.f);
    ASSERT_NE(go, nullptr);
    Boss1* boar = go->GetComponent<Boss1>();
    ASSERT_TRUE(boar->BossCamera && boar->BossCamera->gameObject().activeSelf());
    w.RunFor(1.f);
    EXPECT_EQ(weather->curType, weatherType::Null);
    ASSERT_TRUE(w.RunUntil([&] { return !boar->IsInvincible; }, 20 * 60));
    EXPECT_FALSE(boar->BossCamera->gameObject().activeSelf());
    EXPECT_EQ(weather->curType, zone->_weatherType);
    EXPECT_EQ(weather->curType, weatherType::Rain);
    EXPECT_TRUE(weather->isWeather);
}

using EndlessWeatherTest = EndlessEntryFixture;

// The run rolls its weather; the loaded road pieces take the baked lighting of the kind rolled, and the clear
// lighting again when the weather goes.
TEST_F(EndlessWeatherTest, TheRoadTakesTheLightingOfTheWeatherRolled) {
    WeatherMgr* weather = WeatherMgr::Instance();
    ASSERT_NE(weather, nullptr);
    GameObject* spotGO = GameObject::Find("WeatherSpot");
    ASSERT_NE(spotGO, nullptr);
    auto* spot = spotGO->GetComponent<SingleWeather>();
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return spot->isCreated; }, 120));
    // The spot rolls again each time it is shown: once now that the road is laid, and again while a clear day
    // rolls nothing.
    for (int i = 0; i < 20 && (i == 0 || weather->curType == weatherType::Null); ++i) {
        spotGO->SetActive(false);
        spotGO->SetActive(true);
        w.Step(2);
    }
    ASSERT_NE(weather->curType, weatherType::Null);
    const std::string lit = weather->lightMap[static_cast<size_t>(weather->curType)];
    ASSERT_FALSE(mgr->loadedRoadList.empty());
    for (const Ref<GameObject>& road : mgr->loadedRoadList) {
        ASSERT_TRUE(road);
        auto* baked = road->GetComponent<PrefabLightmapData>();
        ASSERT_NE(baked, nullptr) << road->name();
        ASSERT_FALSE(baked->m_Lightmaps.empty());
        EXPECT_EQ(baked->m_Lightmaps[0], lit) << road->name();
    }
    ASSERT_EQ(LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(LightmapSettings::lightmaps[0], lit);

    // Pieces laid on as the tank drives take the same lighting.
    const Ref<GameObject> last = mgr->loadedRoadList.back();
    bool laid = false;
    for (float dz = 0.5f; dz <= 120.f && !laid; dz += 0.5f) {
        Vector3 p = tank()->transform().position();
        p.z += 0.5f;
        tank()->transform().SetPosition(p);
        w.Step();
        laid = mgr->loadedRoadList.back() != last;
    }
    ASSERT_TRUE(laid) << "a new piece is laid";
    EXPECT_EQ(mgr->loadedRoadList.back()->GetComponent<PrefabLightmapData>()->m_Lightmaps[0], lit);
    EXPECT_EQ(LightmapSettings::lightmaps[0], lit);

    weather->HideAllWeather();
    for (const Ref<GameObject>& road : mgr->loadedRoadList)
        EXPECT_EQ(road->GetComponent<PrefabLightmapData>()->m_Lightmaps[0], weather->lightMap[0]);
    EXPECT_EQ(LightmapSettings::lightmaps[0], weather->lightMap[0]);
}

// A chapter's shipped backdrop: its sun climbs a little every frame while the level camera is there, and the halo
// keeps to the sun.
class ChapterBackdropTest : public LevelFixture {};

TEST_F(ChapterBackdropTest, TheSunClimbsEachFrameAndItsHaloKeepsToIt) {
    Enter(0, 4, "Chapter5");
    ASSERT_FALSE(HasFatalFailure());
    GameObject* backdrop = GameObject::Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    Transform* sun = backdrop->transform().Find("Sun");
    Transform* halo = backdrop->transform().Find("SunHalo");
    ASSERT_TRUE(sun && halo);
    w.Step();
    const Vector3 from = sun->localPosition();
    w.Step(120);
    EXPECT_NEAR(sun->localPosition().y - from.y, 120 * 0.0002f, 1e-4f);
    EXPECT_EQ(sun->localPosition().z, from.z);
    EXPECT_EQ(halo->localPosition(), sun->localPosition());
}

// The duel's shipped scene: under its still camera an airship waits, crosses the sky, and once out of the view comes
// round again from the other side after a pause.
class BattleBackdropTest : public PkBattleFixture {};

TEST_F(BattleBackdropTest, TheAirshipCrossesTheDuelsSkyAndComesRoundAgain) {
    Boot(0, 3);
    SetRival(1, 2, "Rival");
    Tune();
    EnterBattle();
    ASSERT_FALSE(HasFatalFailure());
    GameObject* blimp = GameObject::Find("Blimp");
    ASSERT_NE(blimp, nullptr);
    auto* mover = blimp->GetComponent<ChangeInCameraMove>();
    ASSERT_NE(mover, nullptr);
    // Shown again, it waits its start delay first.
    blimp->SetActive(false);
    blimp->SetActive(true);
    const float z0 = blimp->transform().position().z;
    w.RunFor(0.5f);
    EXPECT_EQ(blimp->transform().position().z, z0);
    w.RunFor(1.f);
    EXPECT_NEAR(blimp->transform().position().z, z0 - 0.5f * 1.5f, 0.1f);
    ASSERT_TRUE(mover->Areas.has_value());
    EXPECT_GT(mover->limitWidth, 0.f);
    EXPECT_GT(mover->myWidth, 0.f);

    // Past the left edge it comes round at the right one and pauses there.
    Vector3 p = blimp->transform().position();
    p.z = mover->limitZ - mover->myWidth - 0.01f;
    blimp->transform().SetPosition(p);
    w.Step();
    const float right = mover->limitZ + mover->limitWidth + mover->myWidth;
    EXPECT_NEAR(blimp->transform().position().z, right, 1e-3f);
    w.RunFor(2.f);
    EXPECT_NEAR(blimp->transform().position().z, right, 1e-3f);
    w.RunFor(2.f);
    EXPECT_LT(blimp->transform().position().z, right - 0.5f);
}

// A combining tank's transformation spawns the shipped camera effect, which shows the effect of its own form only.
class CombinedCameraEffectTest : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CombinedCameraEffectTest, TheTransformationShowsTheCameraEffectOfItsForm) {
    const int role = GetParam();
    PlayerPrefs::SetInt("beHasTeachBtnTransform", 1);
    Enter(role);
    StartPlay();
    PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
    CombinationLab* lab = hud()->combinationLab.get();
    ASSERT_TRUE(m && lab);
    lab->gameObject().SetActive(true);
    m->SetCombinationCollectN(0, m->GetCombinationCollectMax(), false);
    w.Step();
    ASSERT_TRUE(lab->SetCombinationType(CombinationLab::CombinationType::使用中));

    SetHTCameraAni* effect = nullptr;
    for (SetHTCameraAni* e : data->objectPool->gameObject().GetComponentsInChildren<SetHTCameraAni>(false))
        effect = e;
    ASSERT_NE(effect, nullptr) << "the camera effect is shown";
    ASSERT_EQ(effect->aniCameraEffect.size(), 3u);
    const int form = role - 4;
    EXPECT_EQ(m->combinationRoleI, form);
    for (int i = 0; i < 3; ++i) {
        const Ref<GameObject>& fx = effect->aniCameraEffect[static_cast<size_t>(i)];
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->activeSelf(), i == form) << "form " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EachCombiningTank, CombinedCameraEffectTest, ::testing::Values(4, 5, 6));

} // namespace
