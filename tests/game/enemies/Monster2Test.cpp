/*
 * Runs a walking bomber against a tank with a large stock of health and checks each way it can
 * blast: at the end of its own attack, after being killed and after touching the tank. The tests
 * spawn it at a distance along z, step the world until a state or an object's activity changes,
 * and read the damage from the tank's lost health. After a death the digit objects in counts pace
 * the blast, so the tests time it by which digit is active, and one case empties the list to show
 * that the blast depends on it.
 */
#include "game/enemies/Monster2.h"
#include "engine/core/GameObject.h"
#include "game/core/Tool.h"
#include "game/level/ChapterMgr.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

using namespace eng;
using S = Enemy::StateEnum;

namespace {
// High enough for the tank to outlive several hits, so the loss can be compared with whole
// multiples of AttackValue().
constexpr int kTankHp = 100000;
const char* kBlast = "Enemys/Effects/MonsterBomb";
} // namespace

class Monster2Test : public EnemyFixture {
protected:
    // Null when the spawn fails or the copy lacks the component, so callers assert on it before
    // use.
    Monster2* Spawn(float dz) {
        GameObject* go = SpawnAt("Enemys/Monster2", TankZ() + dz);
        return go ? go->GetComponent<Monster2>() : nullptr;
    }
    int Lost() const { return kTankHp - tank()->curHp; }
    void SetUp() override {
        EnemyFixture::SetUp();
        tank()->maxHp = tank()->curHp = kTankHp;
    }
};

TEST_F(Monster2Test, WalksUpInvincibleBlastsAtTheEndOfItsAttackAndStillCountsAsAKill) {
    // The count lives on a shared manager; starting from zero makes the 1 checked at the end this
    // bomber's own kill.
    ChapterMgr::self->CurEnemyComboNum = 0;
    Monster2* m = Spawn(9.f);
    ASSERT_NE(m, nullptr);
    w.RunFor(0.3f);
    EXPECT_EQ(m->curStateType, S::Move);
    EXPECT_NEAR(m->counts[0]->transform().localEulerAngles().y, 270.f, 0.5f) << "digits turned to the view";

    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 600));
    EXPECT_TRUE(m->BeInvincible);
    const int hp = m->curHp;
    m->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(m->curHp, hp) << "no stopping it once it has started";
    EXPECT_LE(std::fabs(m->transform().position().z - TankZ()), m->bomdistance);

    ASSERT_TRUE(w.RunUntil([&] { return !m->gameObject().activeSelf(); }, 200));
    EXPECT_EQ(ActiveCopies(kBlast), 1);
    EXPECT_EQ(Lost(), m->AttackValue()) << "one blast, one hit";
    EXPECT_TRUE(m->isDead);
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_EQ(ChapterMgr::self->CurEnemyComboNum, 1);
    w.RunFor(2.f);
    EXPECT_EQ(Lost(), m->AttackValue()) << "no countdown follows its own blast";
}

// Killed, it counts down from its last digit, one every 0.3 s after its death effects, and then blasts; the blast
// hurts the tank only within bomdistance along z.
TEST_F(Monster2Test, KilledItCountsDownAndBlastsHurtingTheTankOnlyInReach) {
    // The two distances straddle bomdistance: at 3.4 the blast costs one AttackValue(), at 6
    // nothing.
    struct Case {
        float dz;
        bool hurts;
    } cases[] = {{3.4f, true}, {6.f, false}};
    for (const Case& c : cases) {
        tank()->curHp = kTankHp;
        SetFight(true, true);
        Monster2* m = Spawn(c.dz);
        ASSERT_NE(m, nullptr);
        m->MoveSpeed = 0.f;
        m->canAttackDis = -10.f; // holds its place
        w.Step();
        m->SetReceiveAttack(m->curHp, Vector3::zero());
        ASSERT_EQ(m->curStateType, S::Dead);
        // The Dead clip, then the death effect's wait: the last digit shows.
        ASSERT_TRUE(w.RunUntil([&] { return m->counts[2]->activeSelf(); }, 300)) << c.dz;
        // The clock starts when counts[2] lights. At 0.3 s a step, counts[1] follows at 0.3,
        // counts[0] at 0.6 and the blast at 0.9.
        const float shown = Tool::time;
        EXPECT_FALSE(m->counts[1]->activeSelf());
        ASSERT_TRUE(w.RunUntil([&] { return m->counts[1]->activeSelf(); }, 60));
        EXPECT_FALSE(m->counts[2]->activeSelf());
        EXPECT_NEAR(Tool::time - shown, 0.3f, 0.02f);
        ASSERT_TRUE(w.RunUntil([&] { return !m->gameObject().activeSelf(); }, 120));
        EXPECT_NEAR(Tool::time - shown, 0.9f, 0.03f) << "three digits: the blast 0.9 s after the first";
        EXPECT_EQ(Lost(), c.hurts ? m->AttackValue() : 0);
        w.RunFor(1.f);
    }
}

// Touching the tank hurts it at once and kills the bomber; the countdown and the blast follow, a second hit.
TEST_F(Monster2Test, TouchingTheTankHurtsItAtOnceAndTheBlastFollows) {
    SetFight(true, true);
    Monster2* m = Spawn(8.f);
    ASSERT_NE(m, nullptr);
    w.Step();
    m->MoveSpeed = 0.f;
    m->canAttackDis = -10.f;
    // With its speed already zero, this placement alone brings the bomber into contact.
    Tool::SetPositionZ(&m->transform(), TankZ() + 1.5f);
    ASSERT_TRUE(w.RunUntil([&] { return m->isDead; }, 10)) << "the trigger fires on contact";
    EXPECT_EQ(Lost(), m->AttackValue());
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    ASSERT_TRUE(w.RunUntil([&] { return !m->gameObject().activeSelf(); }, 400));
    EXPECT_EQ(Lost(), 2 * m->AttackValue());
}

// Without digits a killed bomber never blasts (nothing to count down), and nothing crashes.
TEST_F(Monster2Test, WithoutDigitsAKilledBomberStaysDown) {
    SetFight(true, true);
    Monster2* m = Spawn(8.f);
    ASSERT_NE(m, nullptr);
    // Emptied before the kill, so the countdown finds no last digit to start from.
    m->counts.clear();
    m->MoveSpeed = 0.f;
    m->canAttackDis = -10.f;
    w.Step();
    m->SetReceiveAttack(m->curHp, Vector3::zero());
    w.RunFor(3.f);
    EXPECT_TRUE(m->gameObject().activeSelf());
    EXPECT_EQ(ActiveCopies(kBlast), 0);
    EXPECT_EQ(Lost(), 0);
}
