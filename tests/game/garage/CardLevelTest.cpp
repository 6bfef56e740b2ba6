/*
 * Plays the test level with a shield card switched on and follows the protection from start to
 * end. The flags and duration written to the shared data before play begins lead the HUD's card
 * display to hang a shield on the tank. Once the time has run out, the flag is cleared, the
 * display lets go of the shield and the tank can be hurt again.
 */
#include "game/core/Pool.h"
#include "game/garage/CardControlEffect.h"
#include "game/level/TaskShow.h"
#include "game/player/PlayerShield.h"
#include "tests/game/player/LevelFixture.h"

using namespace eng;

// A shield card taken into the test level.
class CardLevelTest : public LevelFixture {};

TEST_F(CardLevelTest, TheShieldCardShieldsTheTankUntilItsTimeHasRunFromTheFirstEnemyInView) {
    Enter();
    data->beUseCardShield = true;
    data->beUseCardAddCoin = data->beUseCardAddTime = false;
    data->playerShieldCardTime = 4;
    StartPlay();
    // The level-start banner shows the tips once it has played.
    TaskShow* task = hud()->taskShow.get();
    ASSERT_NE(task, nullptr);
    CardControlEffect* cards = task->cardControlEffect.get();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return cards->beShowPlayerShield; }, 600)) << w.log().Dump();
    EXPECT_TRUE(cards->cardTips[1]->gameObject().activeSelf());
    GameObject* shield = cards->playerShieldEffect_T.get();
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->activeInHierarchy());
    EXPECT_EQ(shield->transform().parent(), tank()->shieldParent.get());
    const PlayerShield* effect = shield->GetComponent<PlayerShield>();
    ASSERT_NE(effect, nullptr);
    EXPECT_LT(Vector3::Distance(effect->shieldTF->localPosition(), tank()->shieldPos), 1e-4f);

    // Hits do nothing while it lasts.
    const int hp = tank()->curHp;
    tank()->SetReceiveAttack(50, Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(tank()->curHp, hp);

    // Its time counts from the first enemy in view.
    data->bePlayerShieldStartTime = true;
    // The card lasts 4 s: at 3.8 s the shield must still hold, and 0.3 s later, at 4.1 s, it must
    // be gone.
    w.RunFor(3.8f);
    EXPECT_TRUE(data->beUseCardShield);
    w.RunFor(0.3f);
    EXPECT_FALSE(data->beUseCardShield);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_EQ(cards->playerShieldEffect_T.get(), nullptr);
    tank()->SetReceiveAttack(50, Vector3(0.f, 0.f, 0.f));
    EXPECT_LT(tank()->curHp, hp);
}
