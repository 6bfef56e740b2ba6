/*
 * Exercises the weather manager in a running test level: which kind is chosen, how its copies are
 * pooled and placed, and how snow, fog and sky blend in and out. The fixture enters the level,
 * starts play and initialises the manager, and the tests then drive it directly or through trigger
 * zones, weather spots and a camera. Effects take game time, so a test makes a request, steps the
 * world past the delay or fade, and then reads the manager's flags, the pool, the materials or the
 * global fog colour. The last test compares window pictures taken before and after snow.
 */
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyCreat.h"
#include "game/level/CameraMgr.h"
#include "game/level/CameraWeather.h"
#include "game/level/FogTrigger.h"
#include "game/level/SingleWeather.h"
#include "game/level/WeatherMgr.h"
#include "game/player/Player.h"
#include "tests/game/player/LevelFixture.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WindowShots.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace eng;
using W = weatherType;

namespace {

// Compares red, green and blue only; alpha is ignored. The bound is strict and applies to each
// channel by itself: with the default 0.02, a red of 0.30 is near 0.31 but not near 0.35.
bool Near(const Color& a, const Color& b, float eps = 0.02f) {
    return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}

// The test level entered with the shipped weather manager.
class WeatherTest : public LevelFixture {
protected:
    // The order matters: the level is entered and play started before the manager is looked up and
    // initialised. If there is no manager, the fatal assertion ends the setup and the test body
    // does not run.
    void SetUp() override {
        Enter();
        StartPlay();
        weather = WeatherMgr::Instance();
        ASSERT_NE(weather, nullptr);
        weather->Init();
    }
    // The weather copies shown, in pool order.
    std::vector<GameObject*> ShownCopies() const {
        std::vector<GameObject*> out;
        // Empty references are skipped and pool order is kept, so tests can match a result by
        // index against weatherPool or an earlier list.
        for (const Ref<GameObject>& r : weather->weatherPool)
            if (r && r->activeSelf()) out.push_back(r.get());
        return out;
    }
    // Gives the material known starting values, white and a mix of 0, before handing it to the
    // renderer. The snow and sky tests rely on them when they expect an untouched or restored
    // material.
    MeshRenderer* MakeRenderer(const std::string& object, const std::string& material) {
        GameObject* go = w.Create(object);
        auto* r = go->AddComponent<MeshRenderer>();
        Material m(material);
        m.SetColor("_MyColor", Color::white());
        m.SetFloat("_MixNum", 0.f);
        r->SetMaterial(m);
        return r;
    }
    // Copies are laid out along z from this point, so the expected positions are computed from it.
    // The entered level must contain an object named StartPoint.
    float StartZ() const { return GameObject::Find("StartPoint")->transform().position().z; }

    WeatherMgr* weather = nullptr;
};

TEST_F(WeatherTest, AChanceTableRollsANewDrawPerRowAndTheFirstRowChosenMakesTheWeather) {
    GameObject* go = w.Create("Spot");
    go->SetActive(false);
    auto* spot = go->AddComponent<SingleWeather>();
    // Each row is tested against its own slice of the running total: snow below 0.3, rain from 0.3
    // to 0.3 + 0.5 = 0.8. With draws 0.6 and 0.2 nothing is chosen, because the second draw is
    // held only against rain's slice, although 0.2 would have meant snow on the first.
    spot->data = {{W::Snow, 0.3f}, {W::Rain, 0.5f}};
    spot->num = 1;
    int chosen[4] = {0, 0, 0, 0};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // What the two draws of this seed ask for: snow below 0.3, else rain strictly between 0.3 and 0.8.
        Random::InitState(seed);
        const float r1 = Random::Range(0.f, 1.f);
        const float r2 = Random::Range(0.f, 1.f);
        const W want = r1 < 0.3f ? W::Snow : (r2 > 0.3f && r2 < 0.8f ? W::Rain : W::Null);
        // Puts curType back to Null, so a seed that chooses nothing is not judged by the kind left
        // over from the seed before.
        weather->HideAllWeather();
        // Rewinds the generator so that creatWeather() sees the same numbers as r1 and r2. Another
        // draw placed between here and the call would shift the sequence and break the comparison.
        Random::InitState(seed);
        EXPECT_EQ(spot->creatWeather(), want) << seed;
        EXPECT_EQ(weather->curType, want) << seed;
        ++chosen[static_cast<int>(want)];
    }
    // Proves that the 40 seeds reached all three outcomes; otherwise the loop could pass without
    // trying one of them.
    EXPECT_GT(chosen[static_cast<int>(W::Snow)], 0);
    EXPECT_GT(chosen[static_cast<int>(W::Rain)], 0);
    EXPECT_GT(chosen[static_cast<int>(W::Null)], 0);
}

// Snow, rain and leaves are particles around the camera: the shipped copies of every kind and variant hold a
// running particle system and nothing solid that would stand in front of the tank.
TEST_F(WeatherTest, EveryWeatherKindIsParticlesWithNothingSolid) {
    for (const W kind : {W::Snow, W::Rain, W::Leaf})
        for (const bool big : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + (big ? " big" : ""));
            weather->SetWeather(kind, 2, Vector3::zero(), big);
            w.RunFor(1.f);
            const std::vector<GameObject*> copies = ShownCopies();
            ASSERT_EQ(copies.size(), 2u) << w.log().Dump();
            for (GameObject* copy : copies) {
                EXPECT_TRUE(copy->GetComponentsInChildren<Renderer>(true).empty()) << copy->name();
                EXPECT_TRUE(copy->GetComponentsInChildren<Collider>(true).empty()) << copy->name();
                const ParticleSystem* ps = copy->GetComponent<ParticleSystem>();
                ASSERT_NE(ps, nullptr) << copy->name();
                EXPECT_TRUE(ps->isPlaying());
                EXPECT_GT(ps->particleCount(), 0);
            }
            // Starts the next pass with nothing shown, so the count of 2 belongs to the kind and
            // variant under test.
            weather->HideAllWeather();
        }
    GameObject* falling = w.Instantiate("Weather/LeafFall");
    ASSERT_NE(falling, nullptr);
    EXPECT_TRUE(falling->GetComponentsInChildren<Renderer>(true).empty());
    EXPECT_NE(falling->GetComponent<ParticleSystem>(), nullptr);
}

TEST_F(WeatherTest, CopiesArePlacedAHundredApartAndReusedByKindWhileTheBigVariantKeepsItsOwn) {
    const Vector3 offset(0.f, 6.f, 2.f);
    weather->SetWeather(W::Snow, 3, offset, false);
    std::vector<GameObject*> snow = ShownCopies();
    ASSERT_EQ(snow.size(), 3u) << w.log().Dump();
    // With this offset the copies stand at y 6 and at z StartZ + 2, + 102 and + 202.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(snow[k]->transform().position(), Vector3(0.f, 0.f, StartZ() + 100.f * k) + offset) << k;
    EXPECT_TRUE(weather->isWeather);

    // Asking again reuses the copies; the big variant makes copies of its own.
    weather->SetWeather(W::Snow, 2, Vector3::zero(), false);
    EXPECT_EQ(weather->weatherPool.size(), 3u);
    weather->SetWeather(W::Snow, 1, Vector3::zero(), true);
    // Three plain copies and one big one, which was appended at index 3.
    ASSERT_EQ(weather->weatherPool.size(), 4u);
    ASSERT_EQ(ShownCopies().size(), 1u) << "the plain copies walked past are hidden";
    EXPECT_NE(ShownCopies()[0]->name().find("Snow_big"), std::string::npos);

    // The plain kind reuses its first copy and stops there; the big copy after it keeps its state.
    weather->SetWeather(W::Snow, 1, Vector3::zero(), false);
    EXPECT_EQ(weather->weatherPool.size(), 4u);
    // The walk ends once the requested number of copies is found. Copy 0 satisfies the request,
    // copies 1 and 2 were hidden by the big request, and index 3 is never reached, so it stays
    // shown.
    EXPECT_EQ(ShownCopies(), (std::vector<GameObject*>{snow[0], weather->weatherPool[3].get()}));

    // Another kind hides every copy it walks past and makes its own.
    weather->SetWeather(W::Rain, 1, Vector3::zero(), false);
    ASSERT_EQ(ShownCopies().size(), 1u);
    EXPECT_NE(ShownCopies()[0]->name().find("Rain"), std::string::npos);
    EXPECT_EQ(weather->curType, W::Rain);

    weather->HideAllWeather();
    EXPECT_TRUE(ShownCopies().empty());
    EXPECT_EQ(weather->curType, W::Null);
    EXPECT_FALSE(weather->isWeather);
}

TEST_F(WeatherTest, SnowBlendsInOnTheSnowyMaterialsAndOutAfterTheWeatherTurns) {
    MeshRenderer* ground = MakeRenderer("SnowyGround", "SnowGround");
    MeshRenderer* wall = MakeRenderer("Wall", "Brick");
    weather->SetWeather(W::Snow, 1, Vector3::zero(), false);
    w.RunFor(1.5f);
    const float half = ground->material().GetFloat("_MixNum");
    // The mix follows the curve at the seconds elapsed since the snow began; the tolerance absorbs
    // the frame steps.
    EXPECT_NEAR(half, weather->snowComeCurve.Evaluate(1.5f), 0.05f);
    EXPECT_GT(half, 0.f);
    EXPECT_EQ(wall->material().GetFloat("_MixNum"), 0.f) << "only the snowy materials";

    weather->SetWeather(W::Rain, 1, Vector3::zero(), false);
    EXPECT_TRUE(weather->isExitSnow);
    // Ten steps catch the fade partway: the mix has not dropped straight to 0 when the kind
    // changed.
    w.Step(10);
    const float leaving = ground->material().GetFloat("_MixNum");
    EXPECT_GT(leaving, 0.f);
    EXPECT_LT(leaving, 1.f);
    ASSERT_TRUE(w.RunUntil([&] { return !weather->isExitSnow; }, 600));
    EXPECT_EQ(ground->material().GetFloat("_MixNum"), 0.f);
    EXPECT_EQ(weather->snowTime, 0.f);
}

TEST_F(WeatherTest, FogAndSkyFadeToTheirColoursAndBack) {
    MeshRenderer* sky = MakeRenderer("tiankong", "Sky");
    const Color before = RenderSettings::fogColor;
    const Color grey(0.3f, 0.3f, 0.35f, 1.f), dusk(0.9f, 0.5f, 0.3f, 1.f);

    // With no fog change in force the colour stays as it is, yet the duration passed in is still
    // stored.
    weather->BackFog(0.f, 2.f);
    EXPECT_TRUE(Near(RenderSettings::fogColor, before)) << "nothing to give back yet";
    EXPECT_FLOAT_EQ(weather->changeFogTime, 2.f);

    // The fog waits 0.5 s and then fades for 1 s. At 0.4 s it has not started, at 1.0 s it is
    // halfway, and at 2.0 s it has been finished for half a second. The sky has no delay and is
    // done by 1.0 s.
    weather->ChangeFog(0.5f, 1.f, grey);
    weather->ChangeSky(0.f, 1.f, dusk);
    w.RunFor(0.4f);
    EXPECT_TRUE(Near(RenderSettings::fogColor, before)) << "the fog waits its delay";
    w.RunFor(0.6f);
    const Color mid = RenderSettings::fogColor;
    EXPECT_FALSE(Near(mid, before));
    EXPECT_FALSE(Near(mid, grey));
    w.RunFor(1.f);
    EXPECT_TRUE(Near(RenderSettings::fogColor, grey));
    EXPECT_TRUE(Near(sky->material().GetColor("_MyColor"), dusk));
    // The flags stay set after the fade in has ended; they drop only when the colours have been
    // given back.
    EXPECT_TRUE(weather->isFog && weather->isSky);

    weather->BackFog(0.f, 1.f);
    weather->BackSky(1.f);
    w.RunFor(1.2f);
    EXPECT_TRUE(Near(RenderSettings::fogColor, before));
    EXPECT_TRUE(Near(sky->material().GetColor("_MyColor"), Color::white()));
    EXPECT_FALSE(weather->isFog || weather->isSky);
}

// A zone changes the mood when the tank drives in, and everything is given back when its scene unloads.
TEST_F(WeatherTest, AFogZoneFiresOnceForTheTankAndItsSceneGivesEverythingBackWhenItUnloads) {
    MakeRenderer("tiankong", "Sky");
    const Color before = RenderSettings::fogColor;
    GameObject* go = w.Instantiate("Level/FogZone");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    auto* zone = go->GetComponent<FogTrigger>();
    zone->changeColor = Color(0.2f, 0.25f, 0.3f, 1.f);
    zone->_weatherType = W::Leaf;
    zone->num = 2;
    zone->weatherDelay = 0.5f;
    zone->isChangeSky = true;
    zone->skyColor = Color(0.5f, 0.5f, 0.6f, 1.f);
    Collider* tankBody = Player::self->GetComponent<Collider>();
    ASSERT_NE(tankBody, nullptr);

    zone->OnTriggerEnter(*tankBody);
    EXPECT_TRUE(zone->isTrigger);
    EXPECT_EQ(weather->curFogTrigger.get(), zone);
    w.RunFor(0.4f);
    EXPECT_EQ(weather->curType, W::Null) << "the weather waits its delay";
    w.RunFor(1.f);
    EXPECT_EQ(weather->curType, W::Leaf);
    EXPECT_EQ(ShownCopies().size(), 2u);
    EXPECT_TRUE(Near(RenderSettings::fogColor, zone->changeColor));
    // Held as a Ref because it is tested after the scene has gone: it then reads as empty, where a
    // raw pointer would dangle.
    const Ref<GameObject> copy = ShownCopies()[0];

    // Touched again, it does nothing.
    weather->HideAllWeather();
    zone->OnTriggerEnter(*tankBody);
    w.RunFor(1.f);
    EXPECT_EQ(weather->curType, W::Null);

    // The level goes: its zone gives the fog and the sky back and its weather copies go with it.
    weather->SetWeather(W::Leaf, 1, Vector3::zero(), false);
    ASSERT_TRUE(w.LoadScene("Clear"));
    // Giving the fog back is a fade, so time must pass in the new scene. Only the manager and the
    // Ref are read from here on, not the zone, which went with its level.
    w.RunFor(1.5f);
    EXPECT_TRUE(Near(RenderSettings::fogColor, before));
    EXPECT_FALSE(weather->isFog);
    EXPECT_FALSE(weather->isSky);
    EXPECT_FALSE(weather->isWeather);
    EXPECT_EQ(weather->curType, W::Null);
    EXPECT_FALSE(copy) << "the copies belonged to the level";
    EXPECT_EQ(weather->curFogTrigger.get(), nullptr);
}

TEST_F(WeatherTest, ABossCameraZoneLeavesItsWeatherToTheCameraAndRequestsWaitForATank) {
    GameObject* go = w.Instantiate("Level/FogZone");
    auto* zone = go->GetComponent<FogTrigger>();
    zone->isBossCamera = true;
    zone->_weatherType = W::Rain;
    zone->OnTriggerEnter(*Player::self->GetComponent<Collider>());
    w.RunFor(1.f);
    EXPECT_TRUE(weather->isFog) << "the fog changes at once";
    EXPECT_EQ(weather->curType, W::Null);
    GameObject* cam = w.Create("BossCamera");
    cam->AddComponent<CameraWeather>();
    // Switching the camera object off is what ends the special camera, and that hands over the
    // rain the zone held back.
    cam->SetActive(false);
    EXPECT_EQ(weather->curType, W::Rain) << "the special camera's end brings the zone's weather";

    // Without a tank, weather, fog and sky requests are ignored.
    weather->HideAllWeather();
    Object::DestroyImmediate(&Player::self->gameObject());
    ASSERT_EQ(Player::self, nullptr);
    weather->SetWeather(W::Snow, 1, Vector3::zero(), false);
    weather->ChangeSky(0.f, 1.f, Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(weather->curType, W::Null);
    EXPECT_FALSE(weather->isSky);
}

TEST_F(WeatherTest, LeavesFallAtTheirIntervalsOutsideTheBandAroundTheTank) {
    LeafEffet leaf;
    leaf.leafEffectInterval = 0.2f;
    leaf.leafEffectExitTime = 0.1f;
    leaf.leafEffectPosY = 0.8f;
    leaf.leafEffectPosZMin = 0.f;
    leaf.leafEffectPosZMax = 1.f;
    weather->leafEffectListData = {leaf};
    const float tankZ = Player::self->transform().position().z;
    // The band covers the middle of the view; the draws land outside it.
    weather->leafEfecetDeviation = CameraMgr::self->TheCameraZArea * 0.3f;
    weather->SetWeather(W::Leaf, 1, Vector3::zero(), false);
    int falls = 0;
    bool wasShown = false;
    for (int f = 0; f < 600; ++f) {
        w.Step();
        GameObject* obj = weather->leafEffectListData[0].leafEffectObj.get();
        const bool shown = obj && obj->activeSelf();
        // Counts only the change from hidden to shown, so a leaf that stays visible for several
        // frames is one fall, and its position is checked as it appears.
        if (shown && !wasShown) {
            ++falls;
            const float z = obj->transform().position().z;
            EXPECT_FALSE(z > tankZ - weather->leafEfecetDeviation && z < tankZ + weather->leafEfecetDeviation) << z;
        }
        wasShown = shown;
    }
    // Every interval plus the stay once the leaf exists: about 10 s / 0.3 s.
    EXPECT_GE(falls, 25);
    // One cycle is 0.2 + 0.1 = 0.3 s, which gives about 33 falls; the limits leave room for
    // rounding to whole frames.
    EXPECT_LE(falls, 40);
}

TEST_F(WeatherTest, AWaveZoneFiresAtItsWaveAndASpotGivesItsFogBackWhenSwitchedOff) {
    // A zone on a room's spawner fires when the spawner reaches its wave, not on contact.
    GameObject* room = w.Create("Room");
    // Kept inactive until both components and the settings are in place; the zone has found its
    // spawner by the time the room is switched on.
    room->SetActive(false);
    auto* spawner = room->AddComponent<EnemyCreat>();
    auto* zone = room->AddComponent<FogTrigger>();
    zone->isUseWaveNum = true;
    zone->waveNum = 2;
    zone->isUseWeather = false;
    zone->changeColor = Color(0.1f, 0.1f, 0.1f, 1.f);
    room->SetActive(true);
    ASSERT_EQ(zone->ec.get(), spawner);
    zone->OnTriggerEnter(*Player::self->GetComponent<Collider>());
    w.Step();
    EXPECT_FALSE(zone->isTrigger);
    // CurWaveI counts from 0, so the value 1 is the second wave and matches waveNum 2.
    spawner->CurWaveI = 1;
    w.Step();
    EXPECT_TRUE(zone->isTrigger);
    EXPECT_TRUE(weather->isFog);
    // Gives the zone's fog back first, so that the colour saved below is the level's own and not
    // the zone's dark one.
    weather->BackFog(0.f, 0.1f);
    w.RunFor(0.3f);

    // A spot changes the fog once a tank is there, and gives it back when it is switched off.
    const Color before = RenderSettings::fogColor;
    GameObject* go = w.Create("Spot");
    go->SetActive(false);
    auto* spot = go->AddComponent<SingleWeather>();
    spot->isUseFog = true;
    spot->changeColor = Color(0.9f, 0.1f, 0.1f, 1.f);
    spot->changeTime = 0.2f;
    go->SetActive(true);
    w.RunFor(0.5f);
    EXPECT_TRUE(spot->isCreated);
    EXPECT_TRUE(Near(RenderSettings::fogColor, spot->changeColor));
    go->SetActive(false);
    w.RunFor(0.5f);
    EXPECT_TRUE(Near(RenderSettings::fogColor, before));
    EXPECT_FALSE(weather->isFog);
}

TEST(WeatherContent, EveryKindHasItsPlainAndBigTemplate) {
    TestWorld w;
    for (W kind : {W::Snow, W::Rain, W::Leaf})
        for (bool big : {false, true}) {
            const std::string path = WeatherMgr::TemplatePath(kind, big);
            EXPECT_NE(Resources::TryLoad<Prefab>(path), nullptr) << path;
        }
    EXPECT_EQ(WeatherMgr::TemplatePath(W::Leaf, true), "Weather/Leaf_big");
}

} // namespace

// In the window the snow is flakes across the sky of the view, not a cluster at the copy's foot.
TEST_F(WeatherTest, TheWindowDrawsSnowAsFlakesAcrossTheView) {
    WindowShots screen;
    std::string error;
    ASSERT_TRUE(screen.win.Open({}, error)) << error;
    w.RunFor(0.5f);
    const Picture before = screen.Shot();
    weather->SetWeather(W::Snow, 2, Vector3::zero(), false);
    w.RunFor(4.f);
    const Picture after = screen.Shot();
    // Equal sizes let one index address the same pixel in both pictures.
    ASSERT_EQ(after.px.size(), before.px.size());
    // Each of the three low bytes must exceed 200 and the top byte is ignored: 0xF0F0F0 passes,
    // while 0xF0F0C8 fails because its last byte is exactly 200.
    auto whitish = [](uint32_t c) { return ((c >> 16) & 0xff) > 200 && ((c >> 8) & 0xff) > 200 && (c & 0xff) > 200; };
    std::vector<bool> columns(10, false), rows(5, false);
    int flakes = 0;
    for (int y = 0; y < after.h; ++y)
        for (int x = 0; x < after.w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(after.w) + static_cast<size_t>(x);
            // Pixels that were already whitish before the snow are left out, so bright scenery is
            // not counted.
            if (!whitish(after.px[i]) || whitish(before.px[i])) continue;
            ++flakes;
            // Integer division sorts x into ten equal strips. In a view 1280 wide, x 127 falls in
            // strip 0, x 128 in strip 1 and x 1279 in strip 9, so the index never reaches 10.
            columns[static_cast<size_t>(x * 10 / after.w)] = true;
            rows[static_cast<size_t>(y * 5 / after.h)] = true;
        }
    // This counts newly white pixels, so a flake covering nine pixels adds nine. The strip checks
    // that follow are what tell a spread of flakes from one bright cluster.
    EXPECT_GT(flakes, 40);
    EXPECT_GE(std::count(columns.begin(), columns.end(), true), 8) << "across the width of the view";
    EXPECT_GE(std::count(rows.begin(), rows.end(), true), 3) << "from the sky down";
}
