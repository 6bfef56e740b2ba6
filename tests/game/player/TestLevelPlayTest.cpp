#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/player/Joystick.h"
#include "game/player/UINumber.h"
#include "tests/game/player/LevelFixture.h"

using namespace eng;

namespace {

int ShownDamageNumbers() {
    int n = 0;
    for (UINumber* u : Data::self->uiPool->gameObject().GetComponentsInChildren<UINumber>(false))
        if (u->gameObject().activeInHierarchy()) ++n;
    return n;
}

} // namespace

class TestLevelPlayTest : public LevelFixture {};

// Only fingers on the HUD: the stick drives the tank into the arena, the attack button fires its gun, and the
// bullets destroy the first target.
TEST_F(TestLevelPlayTest, TouchesOnTheStickAndTheAttackButtonDriveTheTankFireAndDestroyATarget) {
    Enter();
    GameObject* target = GameObject::Find("Target0");
    ASSERT_NE(target, nullptr);
    // During the drive-in no touch moves the tank.
    const Vector2 stick = HudPoint("NomalPanel/Joystick");
    Input::Feed().TouchDown(0, stick);
    w.Step();
    Input::Feed().TouchMove(0, stick + Vector2(60.f, 0.f));
    w.RunFor(0.5f);
    EXPECT_TRUE(tank()->IsDisControl);
    Input::Feed().TouchUp(0, stick + Vector2(60.f, 0.f));
    w.Step();
    StartPlay();
    EXPECT_FALSE(tank()->IsDisControl);

    const float startZ = tank()->transform().position().z;
    Input::Feed().TouchDown(0, stick);
    w.Step();
    Input::Feed().TouchMove(0, stick + Vector2(60.f, 0.f));
    ASSERT_TRUE(w.RunUntil([&] { return data->isAttackMode; }, 600)) << tank()->transform().position().z;
    EXPECT_GT(tank()->transform().position().z, startZ + 5.f);
    EXPECT_TRUE(tank()->isRun);
    EXPECT_TRUE(hud()->joystick->isClick);

    // The attack button with a second finger, while the stick stays held.
    const Vector2 attack = HudPoint("NomalPanel/AttackBtn");
    Input::Feed().TouchDown(1, attack);
    ASSERT_TRUE(w.RunUntil([&] { return tank()->curStateType == Player::StateEnum::Attack; }, 120));
    ASSERT_TRUE(w.RunUntil([&] { return ShownDamageNumbers() > 0; }, 300)) << w.log().Dump();
    ASSERT_TRUE(w.RunUntil([&] { return !target->activeSelf(); }, 1200)) << target->GetComponent<Enemy>()->curHp;
    EXPECT_TRUE(target->GetComponent<Enemy>()->isDead);
    // The tank stopped short of the target rather than driving through it.
    EXPECT_LT(tank()->transform().position().z, target->transform().position().z);

    Input::Feed().TouchUp(1, attack);
    Input::Feed().TouchUp(0, stick + Vector2(60.f, 0.f));
    ASSERT_TRUE(w.RunUntil([&] { return tank()->curStateType == Player::StateEnum::Move; }, 300));
    EXPECT_FALSE(hud()->joystick->isClick);
}

// Started on its own (tankgame --scene TestLevel), the level boots the game first and then enters itself.
TEST(TestLevelAloneTest, StartedOnItsOwnTheLevelBootsTheGameAndEntersItself) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("TestLevel"));
    ASSERT_TRUE(w.RunUntil([] { return Player::self && GamePanel::bePanelActive(); }, 3000)) << w.log().Dump();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestLevel");
    EXPECT_NE(Data::self->objectPool.get(), nullptr);
    // The first chapter's opening story plays first; it is tapped through.
    ASSERT_TRUE(w.RunUntil(
        [] {
            if (PanelStoryDialog::bePanelActive()) PanelStoryDialog::self->BtnTouch();
            return ChapterMgr::self->GameStart;
        },
        1800));
    EXPECT_FALSE(Player::self->IsDisControl);
}
