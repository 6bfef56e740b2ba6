/*
 * Checks an enemy that opens with a dash at the place where the tank stood when it spawned, then
 * roars, and only then fights normally. doEnterShow stays true through dash and roar, and the
 * tests use its fall as the sign that the entry is over. The tank is shifted after the spawn to
 * separate a dash that hits from one that merely arrives. Damage is read as lost health, and
 * compared before and after where an earlier hit could already be included.
 */
#include "game/enemies/Monster3.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

using namespace eng;
using S = Enemy::StateEnum;

namespace {
constexpr int kTankHp = 100000;
}

class Monster3Test : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        tank()->maxHp = tank()->curHp = kTankHp;
    }
    Monster3* Spawn(float dz) {
        GameObject* go = SpawnAt("Enemys/Monster3", TankZ() + dz);
        return go ? go->GetComponent<Monster3>() : nullptr;
    }
    int Lost() const { return kTankHp - tank()->curHp; }
};

// The dash ends on the tank with one hit, or at the tank's old place with none; either way it roars, shakes
// the camera once and is invincible until the roar has played.
TEST_F(Monster3Test, TheDashEndsWithOneHitOnTheTankOrAtItsOldPlaceAndARoar) {
    struct Case {
        const char* name;
        float tankMovesBy;
        bool hits;
    } cases[] = {{"on the tank", 0.f, true}, {"the tank drove off", -12.f, false}};
    for (const Case& c : cases) {
        tank()->curHp = kTankHp;
        Monster3* m = Spawn(10.f);
        ASSERT_NE(m, nullptr);
        // Read before any step and before the tank is moved, so it stays the old place for the
        // rest of the case.
        const Vector3 target = m->dashpos;
        EXPECT_EQ(target, tank()->transform().position()) << c.name;
        EXPECT_TRUE(m->doEnterShow);
        EXPECT_TRUE(m->BeInvincible);
        Tool::SetPositionZ(&tank()->transform(), TankZ() + c.tankMovesBy);
        // The shake count carries over between cases, so each compares with its own starting
        // value.
        const int shakes = CameraMgr::self->shakeCount;
        const float z0 = m->transform().position().z;
        w.RunFor(0.2f);
        // The spawn lies at a higher z than the tank, so a dash towards it lowers z and the
        // difference is positive.
        EXPECT_NEAR(z0 - m->transform().position().z, m->dashspeed * 0.2f, 0.2f) << c.name << ": dashes at dashspeed";

        ASSERT_TRUE(w.RunUntil([&] { return m->isalreadyroar; }, 300)) << c.name;
        EXPECT_EQ(Lost(), c.hits ? m->dashhurt : 0) << c.name;
        if (!c.hits) {
            EXPECT_NEAR(m->transform().position().z, target.z, 0.2f) << c.name;
        }
        const float stopZ = m->transform().position().z;
        const int hp = m->curHp;
        m->SetReceiveAttack(5, Vector3::zero());
        EXPECT_EQ(m->curHp, hp) << c.name << ": invincible through the roar";

        ASSERT_TRUE(w.RunUntil([&] { return !m->doEnterShow; }, 300)) << c.name;
        EXPECT_EQ(CameraMgr::self->shakeCount, shakes + 1) << c.name;
        EXPECT_TRUE(m->roraeffect->gameObject().activeSelf());
        EXPECT_NEAR(m->transform().position().z, stopZ, 0.05f) << c.name << ": roars on the spot";
        EXPECT_FALSE(m->BeInvincible);
        EXPECT_EQ(m->curStateType, S::Stand);
        EXPECT_EQ(Lost(), c.hits ? m->dashhurt : 0) << c.name << ": the dash hits once";
        // The same damage of 5 that was refused during the roar now counts, which shows that the
        // protection has ended.
        m->SetReceiveAttack(5, Vector3::zero());
        EXPECT_EQ(m->curHp, hp - 5);
        // The largest int kills it whatever its health, and the two seconds let the death play out
        // before the next spawn.
        m->SetReceiveAttack(2147483647, Vector3::zero());
        w.RunFor(2.f);
        // Undoes the case's shift: after a move of -12, subtracting -12 brings the tank back.
        Tool::SetPositionZ(&tank()->transform(), TankZ() - c.tankMovesBy);
    }
}

// After the roar it fights as a land enemy: in reach, its Attack clip's event hits the tank.
TEST_F(Monster3Test, AfterTheRoarItAttacksThroughItsAttackClip) {
    Monster3* m = Spawn(10.f);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return !m->doEnterShow; }, 400));
    // The dash may already have cost health, so the attack is measured as the difference from
    // here.
    const int afterDash = Lost();
    ASSERT_TRUE(w.RunUntil([&] { return Lost() > afterDash; }, 400));
    EXPECT_EQ(Lost() - afterDash, m->AttackValue());
}

// A state change of any kind (here a knock-down) ends the dash.
TEST_F(Monster3Test, AnyStateChangeEndsTheDash) {
    Monster3* m = Spawn(10.f);
    ASSERT_NE(m, nullptr);
    // A few steps put the dash under way, so the knock-down has something to interrupt.
    w.Step(3);
    m->SetState(S::Down);
    EXPECT_FALSE(m->doEnterShow);
    EXPECT_FALSE(m->myAnimator->GetBool("isdash"));
    const float z = m->transform().position().z;
    w.Step(3);
    EXPECT_NEAR(m->transform().position().z, z, 0.05f);
}
