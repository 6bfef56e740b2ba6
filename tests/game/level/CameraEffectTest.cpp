/*
 * Checks the components that act on the level camera or stand in for it, inside a level that is
 * really being played. Effects are mostly driven by switching their objects on and off or by
 * calling the trigger handler by hand, and the results are read back from the shared CameraMgr,
 * the HUD or the tank. Times are set a little longer than the effect under test, so that its end
 * has passed when the values are compared.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChangeBlackCamera.h"
#include "game/level/SetCameraView.h"
#include "game/level/SetHTCameraAni.h"
#include "game/level/TransCameraEffect.h"
#include "game/level/UICamera.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/ui/GamePanel.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;
using D = ChangeBlackCamera::DestroyType;

namespace {

// Holds the camera of the entered level for all the tests; they change its saved offsets and its
// skill camera directly.
class CameraEffectTest : public LevelFixture {
protected:
    // The camera is taken only once the level is entered and playing. A failed assertion here
    // keeps the test body from running, so the tests use the pointer without checking it.
    void SetUp() override {
        Enter();
        StartPlay();
        camera = CameraMgr::self;
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->SkillCamera.get(), nullptr);
    }
    bool SkillShown() const { return camera->SkillCamera->gameObject().activeSelf(); }
    Collider* TankBody() const { return Player::self->GetComponent<Collider>(); }

    CameraMgr* camera = nullptr;
};

// Each case runs one step on and one step off, both without delay, and differs only in what
// happens to the object afterwards.
TEST_F(CameraEffectTest, TheSkillCameraSequenceRunsAStepAFrameAndThenDisposesByItsKind) {
    Camera* main = Camera::main();
    struct Case {
        D kind;
        bool staysOn;
    };
    for (const Case c : {Case{D::Hide, false}, Case{D::Null, true}, Case{D::RecycleOrDestroy, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GameObject* go = w.Create("Flash");
        // The object stays off until steps and kind are set, so the sequence starts from the full
        // setup when it is switched on.
        go->SetActive(false);
        auto* seq = go->AddComponent<ChangeBlackCamera>();
        seq->steps = {{0.f, true}, {0.f, false}};
        seq->destroyType = c.kind;
        // The object may be destroyed by its own sequence, so later checks go through this handle
        // and not through the raw pointer. Destroyed and merely switched off both count as gone.
        const Ref<GameObject> handle(go);
        go->SetActive(true);
        w.Step();
        EXPECT_TRUE(SkillShown()) << "the first step";
        w.Step();
        EXPECT_FALSE(SkillShown()) << "two steps without delay take two frames";
        EXPECT_TRUE(handle && handle->activeSelf()) << "disposed from the frame after the last step";
        w.Step(2);
        EXPECT_EQ(handle && handle->activeSelf(), c.staysOn);
        EXPECT_EQ(Camera::main(), main) << "the main camera is still the level's";
    }

    // Timed steps wait their delays; without steps it disposes in its first frame.
    GameObject* go = w.Instantiate("Effects/BossSkillCamera");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    // The shipped effect is sampled at its first frame, then at about 0.2, 0.4 and 1.9 seconds:
    // on, on, off, and finally put away itself.
    w.Step();
    EXPECT_TRUE(SkillShown());
    w.RunFor(0.2f);
    EXPECT_TRUE(SkillShown());
    w.RunFor(0.2f);
    EXPECT_FALSE(SkillShown());
    w.RunFor(1.5f);
    EXPECT_FALSE(SkillShown());
    EXPECT_FALSE(go->activeSelf());
    GameObject* bare = w.Create("Bare");
    bare->AddComponent<ChangeBlackCamera>()->destroyType = D::Hide;
    w.Step();
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(CameraEffectTest, AViewZoneMovesTheCameraOnceForTheTankAndADefaultZoneGivesTheViewBack) {
    const float depth = camera->savedeepth, height = camera->saveHeigh, wide = camera->savewide;
    // Zones far from the tank: only the touches the test makes reach them.
    const Vector3 away(0.f, 0.f, Player::self->transform().position().z + 1000.f);
    GameObject* go = w.Instantiate("Level/ViewZone");
    ASSERT_NE(go, nullptr);
    go->transform().SetPosition(away);
    auto* zone = go->GetComponent<SetCameraView>();
    // The three offsets grow by different amounts, 6, 1 and 4, so a value written to the wrong
    // field would show.
    zone->CameraSetDeepth = depth + 6.f;
    zone->CameraSetHeigh = height + 1.f;
    zone->CameraSetWide = wide + 4.f;
    zone->ViewTm = 0.5f;

    // Another body on the player's layer, and the tank on another layer, are ignored.
    GameObject* other = w.Create("Other");
    other->SetLayer(data->playerLayer);
    zone->OnTriggerEnter(*other->AddComponent<BoxCollider>());
    const int layer = Player::self->gameObject().layer();
    // Picks a layer that surely differs from the tank's own: 1 if it is on 0, otherwise 0. The
    // real layer is restored before the touch that must count.
    Player::self->gameObject().SetLayer(layer == 0 ? 1 : 0);
    zone->OnTriggerEnter(*TankBody());
    Player::self->gameObject().SetLayer(layer);
    EXPECT_FALSE(zone->isCollider);
    EXPECT_FLOAT_EQ(camera->savedeepth, depth);

    zone->OnTriggerEnter(*TankBody());
    EXPECT_TRUE(zone->isCollider);
    EXPECT_FALSE(camera->isCanMove) << "the camera moves on its own meanwhile";
    // The move lasts 0.5 seconds, so after 0.6 it has ended and the follow is on again.
    w.RunFor(0.6f);
    EXPECT_TRUE(camera->isCanMove);
    EXPECT_FLOAT_EQ(camera->savedeepth, depth + 6.f);
    EXPECT_FLOAT_EQ(camera->saveHeigh, height + 1.f);
    EXPECT_FLOAT_EQ(camera->savewide, wide + 4.f);
    EXPECT_FALSE(Player::self->IsDisControl) << "the tank's control is back";

    // Once per enabling.
    camera->savedeepth = depth;
    zone->OnTriggerEnter(*TankBody());
    EXPECT_FLOAT_EQ(camera->savedeepth, depth);
    go->SetActive(false);
    go->SetActive(true);
    // Switching the zone off and on arms it for another touch.
    EXPECT_FALSE(zone->isCollider);

    GameObject* back = w.Instantiate("Level/ViewZone");
    back->transform().SetPosition(away);
    auto* reset = back->GetComponent<SetCameraView>();
    // The height and width still carry the 1 and 4 added by the first zone, so finding the
    // original offsets afterwards proves that this zone reset them.
    reset->isDefault = true;
    reset->OnTriggerEnter(*TankBody());
    w.RunFor(0.6f);
    EXPECT_FLOAT_EQ(camera->savedeepth, camera->Orideepth);
    EXPECT_FLOAT_EQ(camera->saveHeigh, camera->Oriheigh);
    EXPECT_FLOAT_EQ(camera->savewide, camera->Oriwide);
    EXPECT_TRUE(camera->isCanMove);
}

TEST_F(CameraEffectTest, ATransitionEffectMovesTheHudOutOfSightWhileShown) {
    GamePanel* hud = GamePanel::self;
    const Vector3 home = hud->transform().position();
    GameObject* go = w.Instantiate("Effects/TransCamera");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    // No frame is run in between: the HUD must move as the effect is created and be back at its
    // exact place as soon as the effect is switched off.
    EXPECT_NE(hud->transform().position(), home);
    go->SetActive(false);
    EXPECT_EQ(hud->transform().position(), home);
}

TEST_F(CameraEffectTest, TheCombinedFormShowsOnlyTheCameraEffectOfTheFormInUse) {
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    // The level may have no combination manager, in which case the test adds one for the effect to
    // read the form from.
    if (!comb) comb = w.Create("PlayerCombinationMgr")->AddComponent<PlayerCombinationMgr>();
    GameObject* go = w.Create("HTCamera");
    go->SetActive(false);
    auto* ani = go->AddComponent<SetHTCameraAni>();
    std::vector<GameObject*> effects;
    for (const char* n : {"Form0", "Form1", "Form2"}) {
        effects.push_back(w.Create(n, &go->transform()));
        ani->aniCameraEffect.push_back(effects.back());
    }
    // The form is read when the object is switched on, hence the off and on in each round. Going
    // from 1 to 2 also shows that the earlier effect is hidden, and 7, which has no entry in the
    // list, leaves all three off.
    for (int form : {1, 2, 7}) {
        SCOPED_TRACE(form);
        comb->combinationRoleI = form;
        go->SetActive(false);
        go->SetActive(true);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(effects[static_cast<size_t>(i)]->activeSelf(), i == form) << i;
    }
}

TEST_F(CameraEffectTest, TheGarageCameraFollowsWithoutBoundsUntilGivenSomeAndItsViewHasNoMargin) {
    GameObject* go = w.Create("GarageCamera");
    go->SetActive(false);
    auto* garage = go->AddComponent<UICamera>();
    // Sharing the level's lens and depth gives both cameras the same right edge, so the view tests
    // below differ by their margin alone.
    garage->thisCamera = camera->thisCamera;
    garage->Orideepth = camera->savedeepth;
    go->SetActive(true);
    w.Step(2);
    ASSERT_TRUE(garage->isFindTarget);
    EXPECT_EQ(garage->lookTarget.get(), &Player::self->transform());
    EXPECT_FALSE(garage->isLockScene) << "no bounds: it never holds";

    // Its view test has no margin where the level camera's has one of 5.
    const auto c = garage->getCornersPos();
    const auto level = camera->getCornersPos();
    ASSERT_FLOAT_EQ(c[1].z, level[1].z);
    // Both distances lie past the edge but inside the level camera's margin, so the two cameras
    // must disagree.
    for (const float dz : {1.f, 4.f}) {
        const Vector3 beyond(0.f, 0.f, c[1].z + dz);
        EXPECT_FALSE(garage->IsInCameraView(beyond)) << dz;
        EXPECT_TRUE(camera->IsInCameraView(beyond)) << dz;
    }
    EXPECT_TRUE(garage->IsInCameraView(Vector3(0.f, 0.f, (c[0].z + c[1].z) * 0.5f)));

    // A scripted move leaves the tank's control alone and gives the follow back when it ends.
    Player::self->IsDisControl = false;
    // The tank's control is checked right after the call, as a move of the level camera would take
    // it at that point.
    garage->SetCameraMove(false, camera->savedeepth + 2.f, 3.f, 1.f, 0.3f);
    EXPECT_FALSE(garage->isCanMove);
    EXPECT_FALSE(Player::self->IsDisControl);
    w.RunFor(0.4f);
    EXPECT_TRUE(garage->isCanMove);
    // The garage camera keeps its own depth: it is 2 more than the level camera's, which the move
    // has not touched.
    EXPECT_FLOAT_EQ(garage->savedeepth, camera->savedeepth + 2.f);
    EXPECT_GT(garage->TheCameraZArea, 0.f);
}

} // namespace
