/*
 * Checks the level's visual helpers: scrolling textures, clouds, baked lightmaps, road signs,
 * crossing sprites and road pieces. The fixture enters a level and starts play; a test then builds
 * an object in code, sets its fields and steps the world or calls the helper directly. Several
 * helpers read the motion that CameraMgr and Player publish in curMoveV3, so HoldMotion switches
 * both components off and writes the values itself. Where a helper takes its settings as it wakes,
 * the object is kept inactive until the fields are filled.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/level/BgMoveWithCamera.h"
#include "game/level/BgMoveWithPlayer.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChangeInCameraMove.h"
#include "game/level/ChangeMaterialOffest.h"
#include "game/level/ChangeSkyMaterialOffset.h"
#include "game/level/ChangeTexture.h"
#include "game/level/Cloud.h"
#include "game/level/PrefabLightmapData.h"
#include "game/level/RoadCreatTrigger.h"
#include "game/level/RoadSigns.h"
#include "game/level/SingleRoad.h"
#include "game/level/WeatherMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/Player.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace eng;

namespace {

// The test level with its camera and tank; the camera's and the tank's motions are set by hand.
class VisualTest : public LevelFixture {
protected:
    void SetUp() override {
        Enter();
        StartPlay();
        camera = CameraMgr::self;
        ASSERT_NE(camera, nullptr);
    }
    // Holds the camera's and the tank's published motions at these values.
    void HoldMotion(float cameraZ, float tankZ) {
        // Both components are switched off first, or their own updates would overwrite the values
        // set below.
        camera->SetEnabled(false);
        Player::self->SetEnabled(false);
        camera->curMoveV3 = Vector3(0.f, 0.f, cameraZ);
        Player::self->curMoveV3 = Vector3(0.f, 0.f, tankZ);
    }
    // Returns the object still inactive, so the caller can add and set up its scroller before
    // switching it on. The offset is the texture's starting point.
    GameObject* Scrolled(const char* name, Vector2 offset) {
        GameObject* go = w.Create(name);
        go->SetActive(false);
        Material m("Scroll");
        m.SetMainTextureOffset(offset);
        go->AddComponent<MeshRenderer>()->SetMaterial(m);
        return go;
    }
    static Vector2 Offset(GameObject* go) { return go->GetComponent<Renderer>()->material().mainTextureOffset(); }

    CameraMgr* camera = nullptr;
};

TEST_F(VisualTest, ATextureScrollsAtItsSpeedAndWrapsIntoMinusOneToOne) {
    // One whole turn is taken off only beyond the bounds: 1.05 - 1 = 0.05 and -1.02 + 1 = -0.02,
    // while exactly 1 stays 1.
    EXPECT_NEAR(ChangeMaterialOffest::Wrap(1.05f), 0.05f, 1e-5f);
    EXPECT_NEAR(ChangeMaterialOffest::Wrap(-1.02f), -0.02f, 1e-5f);
    EXPECT_FLOAT_EQ(ChangeMaterialOffest::Wrap(1.f), 1.f);
    GameObject* go = Scrolled("Hills", Vector2(0.95f, -0.95f));
    auto* s = go->AddComponent<ChangeMaterialOffest>();
    s->x = 0.1f;
    s->y = -0.1f;
    go->SetActive(true);
    // After one second x is 0.95 + 0.1 = 1.05, which wraps to 0.05, and y is -0.95 - 0.1 = -1.05,
    // which wraps to -0.05.
    w.RunFor(1.f);
    EXPECT_NEAR(Offset(go).x, 0.05f, 1e-3f);
    EXPECT_NEAR(Offset(go).y, -0.05f, 1e-3f);
}

TEST_F(VisualTest, TheSkyScrollsSidewaysByTheCamerasMotion) {
    GameObject* go = Scrolled("Sky", Vector2(0.f, 0.f));
    auto* sky = go->AddComponent<ChangeSkyMaterialOffset>();
    sky->x1 = 0.1f;
    sky->x2 = 0.2f;
    sky->x3 = -0.3f;
    go->SetActive(true);
    struct Case {
        float cameraZ;
        float speed;
    };
    // x2 is for forward motion, x1 for none and x3 for the rest. NaN is neither above zero nor
    // equal to it, so it falls to the rest and gives -0.3.
    for (const Case c : {Case{0.5f, 0.2f}, Case{0.f, 0.1f}, Case{-0.5f, -0.3f},
                         Case{std::numeric_limits<float>::quiet_NaN(), -0.3f}}) {
        HoldMotion(c.cameraZ, 0.f);
        w.Step();
        EXPECT_FLOAT_EQ(sky->curMoveX, c.speed) << c.cameraZ;
    }
}

TEST_F(VisualTest, TheParallaxScrollsOnlyWhileCameraAndTankBothMoveAndTellsTheScrollerOnlyOfChanges) {
    GameObject* go = Scrolled("Far", Vector2(0.f, 0.f));
    auto* scroller = go->AddComponent<ChangeMaterialOffest>();
    auto* parallax = go->AddComponent<BgMoveWithPlayer>();
    parallax->BgMoveZ = 0.05f;
    go->SetActive(true);
    struct Case {
        float cameraZ, tankZ, speed;
    };
    for (const Case c :
         {Case{0.2f, 0.2f, 0.05f}, Case{-0.2f, -0.2f, -0.05f}, Case{0.2f, 0.f, 0.f}, Case{0.f, 0.2f, 0.f}}) {
        HoldMotion(c.cameraZ, c.tankZ);
        w.Step();
        EXPECT_FLOAT_EQ(scroller->MoveX, c.speed) << c.cameraZ << " " << c.tankZ;
    }
    // The same speed again is not handed on: a speed set meanwhile stays.
    scroller->setMove(0.7f, 0.f);
    // The loop ended with speed 0 and the motion is unchanged, so the parallax arrives at 0 again
    // and does not call the scroller. Handing it on each frame would put 0 over the 0.7.
    w.Step();
    EXPECT_FLOAT_EQ(scroller->MoveX, 0.7f);
}

TEST_F(VisualTest, ACloudDriftsAgainstTheCameraAndWrapsBackToItsStartPoint) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    HoldMotion(0.f, 0.f);
    GameObject* obj = w.Create("Cloud0");
    const float x = -10.f;
    // The distance from the camera along x, which ViewportToWorldPoint needs to find the edges in
    // the cloud's own plane.
    const float depth = cam->transform().position().x - x;
    // Viewport coordinates run from 0 to 1 across the screen, so 1.2 and -0.2 lie just outside it
    // on opposite sides and the jump between them is out of sight.
    const float toZ = cam->ViewportToWorldPoint(Vector3(1.2f, 0.5f, depth)).z;
    const float fromZ = cam->ViewportToWorldPoint(Vector3(-0.2f, 0.5f, depth)).z;
    ASSERT_NE(toZ, fromZ);
    // Which way z runs across the screen depends on the camera, so the direction is worked out
    // from the two edges instead of being assumed.
    const float forward = toZ > fromZ ? 1.f : -1.f;
    obj->transform().SetPosition(Vector3(x, 12.f, toZ - forward * 0.01f));
    CloudMoveClass c;
    c.cloudObj = obj;
    c.originalSpeed = 2.f;
    c.acceleration = 1.f;
    c.fromPosInScreen = -0.2f;
    c.toPosInScreen = 1.2f;
    c.direction = forward;

    // Camera moving forward: the cloud falls back by the camera's motion.
    camera->curMoveV3 = Vector3(0.f, 0.f, 0.5f);
    const float z0 = obj->transform().position().z;
    Cloud::Move(c);
    // The test has not set curSpeed, so the first move starts it at originalSpeed 2 and then adds
    // acceleration times the frame time.
    EXPECT_FLOAT_EQ(c.curSpeed, 2.f + 1.f * Tool::deltaTime) << "started at its speed, then sped up";
    if (forward > 0.f) {
        EXPECT_LT(obj->transform().position().z, z0);
    }
    // Past its end point it jumps back to the start and restarts at its first speed.
    camera->curMoveV3 = Vector3::zero();
    obj->transform().SetPosition(Vector3(x, 12.f, toZ + forward * 0.5f));
    c.curSpeed = 5.f;
    Cloud::Move(c);
    EXPECT_NEAR(obj->transform().position().z, forward > 0.f ? fromZ : toZ, 1e-3f);
    EXPECT_FLOAT_EQ(c.curSpeed, 2.f);
}

TEST_F(VisualTest, BakedLightingBecomesTheScenesOneLightmapAndTheEndlessWeatherSwapsIt) {
    GameObject* road = w.Create("Road");
    // The lighting is applied when the object is switched on, so the renderer records and lightmap
    // names must be in place before that.
    road->SetActive(false);
    auto* r = road->AddComponent<MeshRenderer>();
    auto* baked = road->AddComponent<PrefabLightmapData>();
    PrefabLightmapData::RendererInfo info;
    info.renderer = r;
    info.lightmapIndex = 2;
    info.lightmapOffsetScale = Vector4(0.5f, 0.5f, 0.25f, 0.f);
    baked->m_RendererInfo = {info};
    baked->m_Lightmaps = {"Lightmap-Road-Clear"};
    LightmapSettings::lightmaps = {"a", "b"};
    road->SetActive(true);
    EXPECT_EQ(r->lightmapIndex, 2);
    EXPECT_EQ(r->lightmapScaleOffset, Vector4(0.5f, 0.5f, 0.25f, 0.f));
    EXPECT_EQ(LightmapSettings::lightmaps, (std::vector<std::string>{"Lightmap-Road-Clear"}));

    // No renderers listed: the scene's set stays.
    GameObject* empty = w.Create("Empty");
    empty->AddComponent<PrefabLightmapData>()->m_Lightmaps = {"other"};
    EXPECT_EQ(LightmapSettings::lightmaps, (std::vector<std::string>{"Lightmap-Road-Clear"}));

    // In the endless run the weather gives the laid road its lightmap, and takes it back.
    GameObject* endlessGo = w.Create("EndLessModeMgr");
    auto* endless = endlessGo->AddComponent<EndLessModeMgr>();
    endless->loadedRoadList = {road};
    data->curGameMode = GameMode::无尽模式;
    WeatherMgr* weather = WeatherMgr::Instance();
    weather->SetWeather(weatherType::Rain, 1, Vector3::zero(), false);
    // Rain uses entry 2 of lightMap, both in the road's own list and in the scene's set; hiding
    // the weather sets the scene back to entry 0.
    EXPECT_EQ(baked->m_Lightmaps[0], weather->lightMap[2]);
    EXPECT_EQ(LightmapSettings::lightmaps, (std::vector<std::string>{weather->lightMap[2]}));
    weather->HideAllWeather();
    EXPECT_EQ(LightmapSettings::lightmaps, (std::vector<std::string>{weather->lightMap[0]}));
    data->curGameMode = GameMode::普通模式;
}

TEST_F(VisualTest, ARoadSignShowsItsDistanceAndGoesBackOnlyOncePassedAndOutOfViewInAFight) {
    GameObject* go = w.Create("Sign");
    go->SetActive(false);
    auto* sign = go->AddComponent<RoadSigns>();
    GameObject* text = w.Create("Num", &go->transform());
    sign->num = text->AddComponent<Text>();
    for (const char* n : {"Icon0", "Icon1", "Icon2"})
        sign->icon.push_back(w.Create(n, &go->transform()));
    go->SetActive(true);
    auto iconsShown = [&] {
        int n = 0;
        for (const auto& i : sign->icon)
            n += i->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(iconsShown(), 0);
    for (auto [dis, shows] : {std::pair{500, "500M"}, {0, "0M"}}) {
        // Switching off and on lets the sign start afresh, so the icon of the round before does
        // not add to the count. A distance of 0 is shown like any other.
        go->SetActive(false);
        go->SetActive(true);
        sign->SetData(dis);
        EXPECT_EQ(sign->num->text, shows);
        EXPECT_EQ(iconsShown(), 1);
    }

    GameObject* endlessGo = w.Create("EndLessModeMgr");
    endlessGo->AddComponent<EndLessModeMgr>();
    data->isAttackMode = true;
    const float tankZ = Player::self->transform().position().z;
    struct Case {
        const char* what;
        float z;
        bool sentBack;
    };
    // Being behind the tank and being out of view must both hold. The last case leaves the sign on
    // its way back, and the checks after the loop go on from there.
    for (const Case c : {Case{"in view", tankZ - 1.f, false}, Case{"ahead, out of view", tankZ + 500.f, false},
                         Case{"behind, out of view", tankZ - 500.f, true}}) {
        SCOPED_TRACE(c.what);
        go->SetActive(false);
        go->SetActive(true);
        go->transform().SetPosition(Vector3(0.f, 0.f, c.z));
        w.Step();
        EXPECT_EQ(sign->isHide, c.sentBack);
    }
    // Handed back after a delay; a sign that no pool made is put away for good.
    const Ref<GameObject> handle(go);
    EXPECT_TRUE(go->activeSelf());
    // The sign waits kHideDelay before it goes: half a second short of it the sign is still there,
    // and 1 more second takes it half a second past.
    w.RunFor(RoadSigns::kHideDelay - 0.5f);
    EXPECT_TRUE(handle && handle->activeSelf());
    w.RunFor(1.f);
    // The handle reads as empty once the object is destroyed, so either outcome, destroyed or
    // switched off, passes.
    EXPECT_TRUE(!handle || !handle->activeSelf());
    data->isAttackMode = false;
}

TEST_F(VisualTest, ACrossingSpriteWaitsItsStartCrossesTheViewAndComesRoundFromTheOtherSideAfterItsPause) {
    Camera* cam = Camera::main();
    GameObject* go = w.Create("Balloon");
    go->SetActive(false);
    go->AddComponent<MeshRenderer>();
    auto* sprite = go->AddComponent<ChangeInCameraMove>();
    sprite->delayStartTime = 0.5f;
    sprite->nextDelayTime = 1.f;
    sprite->moveSpeed = -40.f;
    go->transform().SetPosition(Vector3(-5.f, 6.f, cam->transform().position().z));
    go->SetActive(true);
    const float z0 = go->transform().position().z;
    // 0.4 is short of the 0.5 second start delay; 0.4 + 0.2 = 0.6 is past it.
    w.RunFor(0.4f);
    EXPECT_EQ(go->transform().position().z, z0) << "waits its start";
    EXPECT_FALSE(sprite->Areas.has_value());
    w.RunFor(0.2f);
    ASSERT_TRUE(sprite->Areas.has_value()) << "the view is measured once it starts";
    EXPECT_GT(sprite->limitWidth, 0.f);
    EXPECT_LT(go->transform().position().z, z0);

    // Past the left edge it comes round from the right and pauses there.
    ASSERT_TRUE(w.RunUntil([&] { return sprite->nextDelay > 0.f; }, 600));
    const float wrapped = go->transform().position().z;
    // The right edge of the view plus the sprite's own width, so it comes in from outside the view
    // instead of popping up inside it.
    EXPECT_NEAR(wrapped, sprite->limitZ + sprite->limitWidth + sprite->myWidth, 1e-3f);
    // The pause lasts 1 second: at 0.9 the sprite has not moved, at 1.1 it has.
    w.RunFor(0.9f);
    EXPECT_EQ(go->transform().position().z, wrapped);
    w.RunFor(0.2f);
    EXPECT_LT(go->transform().position().z, wrapped);
}

TEST_F(VisualTest, SmallSceneHelpersDoTheirOneThing) {
    // A flipped parent shows the mirrored texture; facing again, the first.
    GameObject* parent = w.Create("Model");
    GameObject* skinGo = w.Create("Skin", &parent->transform());
    auto* skin = skinGo->AddComponent<SkinnedMeshRenderer>();
    auto* swap = skinGo->AddComponent<ChangeTexture>();
    swap->parentTF = &parent->transform();
    swap->thisSkin = skin;
    swap->texture1 = AssetRef<Texture>(std::make_shared<Texture>());
    swap->texture2 = AssetRef<Texture>(std::make_shared<Texture>());
    parent->transform().SetLocalScale(Vector3(-1.f, 1.f, 1.f));
    w.Step();
    EXPECT_EQ(skin->material().mainTexture(), swap->texture2.get());
    parent->transform().SetLocalScale(Vector3(1.f, 1.f, 1.f));
    w.Step();
    EXPECT_EQ(skin->material().mainTexture(), swap->texture1.get());

    // A drifting background moves a fixed step per frame.
    GameObject* bg = w.Create("Bg");
    auto* drift = bg->AddComponent<BgMoveWithCamera>();
    drift->bgMoveY = 0.5f;
    drift->moveY = 0.2f;
    const float y0 = bg->transform().localPosition().y;
    // Each frame adds bgMoveY * moveY = 0.5 * 0.2 = 0.1, so three frames give 0.3.
    w.Step(3);
    EXPECT_NEAR(bg->transform().localPosition().y, y0 + 0.3f, 1e-4f);

    // A road piece without its end marker says so; its trigger asks for the next piece once, for the player.
    GameObject* endlessGo = w.Create("EndLessModeMgr");
    auto* endless = endlessGo->AddComponent<EndLessModeMgr>();
    GameObject* piece = w.Create("Road7");
    piece->AddComponent<SingleRoad>();
    auto* trigger = piece->AddComponent<RoadCreatTrigger>();
    w.Step();
    EXPECT_TRUE(w.log().Contains("Road7miss lastRoad"));
    GameObject* stone = w.Create("Stone");
    // The trigger is called by hand: the stone is not the player, so it asks for nothing and does
    // not use the trigger up.
    trigger->OnTriggerEnter(*stone->AddComponent<BoxCollider>());
    EXPECT_EQ(endless->nextRoadRequests, 0);
    Collider* tankBody = Player::self->GetComponent<Collider>();
    trigger->OnTriggerEnter(*tankBody);
    // The first contact has set isTrigger, so the second asks for no further piece.
    trigger->OnTriggerEnter(*tankBody);
    EXPECT_EQ(endless->nextRoadRequests, 1);
    EXPECT_TRUE(trigger->isTrigger);
}

} // namespace
