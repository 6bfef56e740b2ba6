/*
 * Follows an enemy that travels hidden and invincible, jumps out once in reach, and then fights by
 * charging at the tank and running back. The states run from Move through Non to Attack and Stand,
 * with the Enter clip's event leading out of Non. isatting and attackposz describe the charge
 * under way, while lastattacktime starts the wait before the next. The second test stops the
 * charge short of the tank to show that the clip's end closes it as well.
 */
#include "game/enemies/Monster6.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/Tool.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

using namespace eng;
using S = Enemy::StateEnum;

namespace {
constexpr int kTankHp = 100000;
}

class Monster6Test : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        tank()->maxHp = tank()->curHp = kTankHp;
    }
    Monster6* Spawn(float dz) {
        GameObject* go = SpawnAt("Enemys/Monster6", TankZ() + dz);
        return go ? go->GetComponent<Monster6>() : nullptr;
    }
    int Lost() const { return kTankHp - tank()->curHp; }
    // A missing bodyskin counts as hidden, so the early check alone would not notice one; the
    // later wait for the skin to show does.
    bool SkinShown(Monster6* m) const { return m->bodyskin && m->bodyskin->gameObject().activeSelf(); }
};

TEST_F(Monster6Test, TravelsHiddenJumpsOutInReachThenChargesHitsAndRunsBack) {
    Monster6* m = Spawn(10.f);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->BeInvincible);
    EXPECT_FALSE(SkinShown(m));
    EXPECT_TRUE(m->yidongeffect->activeSelf());
    const float z0 = m->transform().position().z;
    w.RunFor(0.3f);
    EXPECT_EQ(m->curStateType, S::Move);
    EXPECT_LT(m->transform().position().z, z0);
    const int hp = m->curHp;
    m->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(m->curHp, hp) << "nothing hurts the hidden traveller";

    // In reach with its skin unseen: the jump-out, state Non until the Enter clip's event.
    ASSERT_TRUE(w.RunUntil([&] { return m->isentered; }, 600));
    EXPECT_EQ(m->curStateType, S::Non);
    EXPECT_FALSE(m->yidongeffect->activeSelf());
    EXPECT_TRUE(m->entereffect->activeSelf());
    EXPECT_TRUE(m->body->activeSelf());
    EXPECT_TRUE(m->myAnimator->GetCurrentAnimatorStateInfo(0).IsName("Enter"));
    w.Step(5);
    EXPECT_EQ(m->curStateType, S::Non) << "nothing but the entry's event takes it out of Non";
    ASSERT_TRUE(w.RunUntil([&] { return SkinShown(m); }, 120));
    EXPECT_FALSE(m->BeInvincible);

    // The charge: it runs at the tank, hits it and runs back to where it began.
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 60));
    // Taken while the charge is running; this is the place the run back is measured against.
    const float start = m->attackposz;
    EXPECT_TRUE(m->isatting);
    ASSERT_TRUE(w.RunUntil([&] { return Lost() > 0; }, 120)) << "the charge reaches the tank";
    // The remainder accepts one hit or several, but rejects a partial or foreign amount of damage.
    EXPECT_EQ(Lost() % m->AttackValue(), 0);
    // walklog is 1 once the hit has landed and must be back at 0 when the charge is over.
    EXPECT_EQ(m->myAnimator->GetFloat("walklog"), 1.f);
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType != S::Attack; }, 200));
    EXPECT_EQ(m->curStateType, S::Stand);
    EXPECT_FALSE(m->isatting);
    // The tolerance is the distance covered in a thirtieth of a second, since the run back moves
    // in steps and need not stop exactly on the start.
    EXPECT_NEAR(m->transform().position().z, start, m->attackmovespeed / 30.f);
    EXPECT_GT(m->lastattacktime, 0.f);
    EXPECT_EQ(m->myAnimator->GetFloat("walklog"), 0.f);

    // The next charge waits pershoottime.
    const float ended = m->lastattacktime;
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 600));
    EXPECT_GE(Tool::time - ended, m->pershoottime - 0.02f);
}

// A charge that never touches its target ends with the Attack clip.
TEST_F(Monster6Test, AChargeThatMissesEndsWithItsClip) {
    Monster6* m = Spawn(10.f);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 900));
    // Zeroed as soon as the charge begins, so it stays out of contact and no hit can turn it back.
    m->attackmovespeed = 0.f;
    const float began = Tool::time;
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType != S::Attack; }, 300));
    EXPECT_EQ(m->curStateType, S::Stand);
    EXPECT_EQ(Lost(), 0);
    EXPECT_GT(Tool::time - began, 1.f) << "the Attack clip played through";
    // The cut-short charge is over: the next one waits its cool-down and starts from where it stands.
    const float ended = Tool::time;
    w.Step();
    EXPECT_FALSE(m->isatting);
    EXPECT_EQ(m->curStateType, S::Stand);
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 600));
    EXPECT_GE(Tool::time - ended, m->pershoottime - 0.05f);
    // With no speed it has not moved since, so the new charge must record its present z.
    EXPECT_FLOAT_EQ(m->attackposz, m->transform().position().z);
}
