/*
 * Drives one pooled ground enemy through state requests, hits, debuffs and death, and checks what
 * the game shows and counts as a result. A test usually takes its enemy from Standing, feeds it
 * hits through SetReceiveAttack or requests through SetState, then advances the world so clips and
 * timers can run. Results are read from the enemy's own fields and from the fixture's counts of
 * shown numbers and active pool copies. Checks placed right after a hit cover its immediate
 * effects; those after a run cover what ends with time.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/Pool.h"
#include "game/level/ChapterMgr.h"
#include "game/ui/BiontHp.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <stdexcept>

using namespace eng;
using S = Enemy::StateEnum;

class EnemyBaseTest : public EnemyFixture {
protected:
    // A ground enemy in a locked arena in front of a tank that is out of play: it has no target, so it stands.
    LandEnemy* Standing(float dz = 6.f) {
        SetFight(true, true);
        LandEnemy* e = SpawnLand(dz);
        if (!e) throw std::runtime_error("no enemy");
        // The tank goes inactive only after the spawn, but its position stays readable, so a test
        // may call Standing again and still get an enemy placed relative to it.
        tank()->gameObject().SetActive(false);
        w.Step(2);
        return e;
    }
    // A missing bar or a bar without its Hp counts as hidden, so callers need no null checks of
    // their own.
    bool HpShown(Enemy* e) {
        BiontHp* bar = e->bh.get();
        return bar && bar->Hp && bar->Hp->gameObject().activeSelf();
    }
};

TEST_F(EnemyBaseTest, TheStateGuardAndTheAnimatorBoolsFollowTheStates) {
    LandEnemy* e = Standing();
    Animator* a = e->myAnimator.get();
    ASSERT_NE(a, nullptr);
    struct Case {
        S from;
        bool standby;
        S request;
        S expected;
    } cases[] = {
        {S::Stand, false, S::Move, S::Move},   {S::Move, false, S::Hurt, S::Hurt},
        {S::Dizzy, false, S::Move, S::Dizzy},  {S::Dizzy, false, S::Stand, S::Stand},
        {S::Dead, false, S::Stand, S::Dead},   {S::Stand, true, S::Attack, S::Stand},
        {S::Stand, true, S::Move, S::Stand},   {S::Stand, true, S::Dead, S::Dead},
        {S::Stand, false, S::Skill, S::Skill}, {S::Attack, false, S::Attack, S::Attack},
    };
    for (const Case& c : cases) {
        // Standby is lifted and the state set to Non first, so the previous row cannot influence
        // how SetAnimParam enters `from`. The row's standby flag goes in last, just before the one
        // request under test. For example, Dizzy refuses Move but lets Stand through, and standby
        // refuses Attack and Move but not Dead.
        e->isstandby = false;
        e->curStateType = S::Non;
        e->SetAnimParam(c.from);
        e->isstandby = c.standby;
        e->SetState(c.request);
        EXPECT_EQ(e->curStateType, c.expected) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.request);
    }
    // Fresh animator parameters after the table's visit to Dead.
    a->Rebind();
    e->isstandby = false;
    // The state is written directly, so this part starts from Stand whatever the table's last row
    // left behind, without a request having to pass the guard.
    e->curStateType = S::Stand;
    e->SetState(S::Move);
    EXPECT_TRUE(a->GetBool("ismove"));
    e->SetState(S::Hurt);
    EXPECT_FALSE(a->GetBool("ismove"));
    EXPECT_TRUE(a->GetBool("ishurt"));
    // The Hurt clip ends and the poll stands the enemy up again.
    ASSERT_TRUE(w.RunUntil([&] { return e->curStateType == S::Stand; }, 120));
    EXPECT_TRUE(a->GetBool("isstand"));
    EXPECT_FALSE(a->GetBool("ishurt"));
    // Without iscanshoot an attack request does nothing.
    e->iscanshoot = false;
    e->SetState(S::Attack);
    EXPECT_EQ(e->curStateType, S::Stand);
}

TEST_F(EnemyBaseTest, HitsShowNumbersAndTheBarAndKillOrdersWorkOutsideTheView) {
    LandEnemy* e = Standing();
    const int hp = e->curHp;
    // The two hits below take 30 and 20, so more than 100 points keep the enemy alive through both
    // and the bar can be watched while it hides.
    ASSERT_GT(hp, 100);
    EXPECT_EQ(hp, e->baseblood + e->bloodadd * data->GetChapterLv());
    ASSERT_NE(e->MyHPTF.get(), nullptr);
    EXPECT_FALSE(HpShown(e));
    e->SetReceiveAttack(30, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    EXPECT_EQ(e->curHp, hp - 30);
    EXPECT_EQ(ShownNumbers("UIHurtNum"), 1);
    EXPECT_TRUE(HpShown(e));
    e->SetReceiveAttack(20, Vector3::zero(), true, HurtType::Red, 0.f, HurtEffectType::Normal);
    // The third argument picks the figure: false gave a UIHurtNum, true gives a UICriticalHurtNum.
    // Neither name begins with the other, so the two prefix counts stay separate.
    EXPECT_EQ(ShownNumbers("UICriticalHurtNum"), 1);
    // The bar hides again bloodbarshowtime after the last hit.
    w.RunFor(e->bloodbarshowtime + 0.1f);
    EXPECT_FALSE(HpShown(e));

    // Outside the view: ordinary hits are ignored, a kill order goes through without a number.
    const int before = e->curHp;
    const int numbers = ShownNumbers();
    // Despite its name, the flag set to true is the condition under which ordinary damage is
    // dropped: the 500 below leaves curHp as it was.
    e->BeInCamera = true;
    e->SetReceiveAttack(500, Vector3::zero());
    EXPECT_EQ(e->curHp, before);
    e->BeInvincible = true;
    e->SetReceiveAttack(9999, Vector3::zero());
    EXPECT_EQ(e->curHp, before);
    e->BeInvincible = false;
    // This is the largest 32-bit int. It kills as an order, where the 9999 above was just a large
    // hit and was ignored.
    e->SetReceiveAttack(2147483647, Vector3::zero());
    EXPECT_TRUE(e->isDead);
    // No frame has run since `numbers` was taken, so no old figure can have expired and hidden a
    // new one.
    EXPECT_EQ(ShownNumbers(), numbers);
}

TEST_F(EnemyBaseTest, HurtReactionsAndDebuffs) {
    struct Case {
        HurtType type;
        S expected;
        bool standby;
    } cases[] = {
        {HurtType::Red, S::Stand, false},         {HurtType::NON, S::Stand, false},
        {HurtType::SpecialHurt, S::Stand, false}, {HurtType::Stun, S::Dizzy, true},
        {HurtType::Forzen, S::Stand, true},       {HurtType::Immobilize, S::Stand, true},
        {HurtType::Fly, S::FlyAway, false},       {HurtType::HardHurt, S::Hurt, false},
        {HurtType::Down, S::Down, false},
    };
    for (const Case& c : cases) {
        LandEnemy* e = Standing();
        // One point of damage keeps the reaction apart from death. Stun, Forzen and Immobilize all
        // set standby, but only Stun also changes the state; Fly, HardHurt and Down change the
        // state without standby.
        e->SetReceiveAttack(1, Vector3::zero(), false, c.type, 1.f, HurtEffectType::Normal);
        EXPECT_EQ(e->curStateType, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(e->isstandby, c.standby) << static_cast<int>(c.type);
        // The kill order works on enemies in standby too, and the two seconds let the death play
        // out before the next case spawns its own enemy.
        e->SetReceiveAttack(2147483647, Vector3::zero());
        w.RunFor(2.f);
    }
}

TEST_F(EnemyBaseTest, AStunRunsItsTimeAndIsNotExtendedAndAFreezeHoldsThePose) {
    LandEnemy* e = Standing();
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Stun, 1.f, HurtEffectType::Normal);
    ASSERT_EQ(e->curStateType, S::Dizzy);
    EXPECT_TRUE(e->DizzyEffect->activeSelf());
    w.RunFor(0.6f);
    // A second stun while stunned is refused: the first one still ends on time.
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Stun, 5.f, HurtEffectType::Normal);
    // 0.6 + 0.5 = 1.1 seconds have now passed since the first stun of 1 second. Had the second one
    // replaced it, the enemy would stay dizzy until about 5.6.
    w.RunFor(0.5f);
    EXPECT_EQ(e->curStateType, S::Stand);
    EXPECT_FALSE(e->isstandby);
    EXPECT_FALSE(e->DizzyEffect->activeSelf());

    // Freeze: the animator stops, requests other than Dead are dropped, the speed comes back at the end.
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Forzen, 1.f, HurtEffectType::Normal);
    // A freeze leaves the state at Stand and holds the pose by stopping the animator, so the speed
    // has to be restored from anispeed when it ends.
    EXPECT_EQ(e->myAnimator->speed, 0.f);
    e->SetState(S::Move);
    EXPECT_EQ(e->curStateType, S::Stand);
    w.RunFor(1.1f);
    EXPECT_EQ(e->myAnimator->speed, e->anispeed);
    EXPECT_FALSE(e->isstandby);

    // Knocked down (busy): no freeze, no stun; a plain enemy gets up through Up and pauses its attacks.
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Down, 0.f, HurtEffectType::Normal);
    ASSERT_EQ(e->curStateType, S::Down);
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Stun, 1.f, HurtEffectType::Normal);
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Forzen, 1.f, HurtEffectType::Normal);
    EXPECT_FALSE(e->isstandby);
    ASSERT_TRUE(w.RunUntil([&] { return e->curStateType == S::Up; }, 120));
    ASSERT_TRUE(w.RunUntil([&] { return e->curStateType == S::Stand; }, 120));
    EXPECT_FALSE(e->iscanshoot);
    w.RunFor(0.9f);
    EXPECT_TRUE(e->iscanshoot);
}

TEST_F(EnemyBaseTest, AFreezeOutsideTheListedClipsIsIgnoredWithTwoDebugLines) {
    LandEnemy* e = Standing();
    // The enemy is standing, so a list with only Walk does not cover its current clip and the
    // freeze is refused before standby is set.
    e->statename = {"Walk"};
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Forzen, 1.f, HurtEffectType::Normal);
    EXPECT_FALSE(e->isstandby);
    EXPECT_EQ(w.log().Count("++++++++++iscan"), 2);
}

TEST_F(EnemyBaseTest, FlyAwayPushesTheEnemyAwayFromItsFacing) {
    LandEnemy* e = Standing();
    e->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Fly, 0.f, HurtEffectType::Normal);
    w.Step(2);
    // The hit carries a zero vector, so the direction of the push can only come from the enemy
    // itself.
    EXPECT_GT(e->myRigidbody->velocity.z, 0.f);
}

TEST_F(EnemyBaseTest, TheRedFlashTintsTheLastMaterialAndComesBack) {
    LandEnemy* e = Standing();
    Renderer* r = e->monsterbody[0]->GetComponent<Renderer>();
    ASSERT_EQ(r->materials.size(), 2u);
    const Color before = r->materials[1].GetColor("_TintColor");
    e->SetReceiveAttack(1, Vector3::zero());
    EXPECT_EQ(r->materials[1].GetColor("_TintColor").r, 1.f);
    EXPECT_EQ(r->materials[1].GetColor("_TintColor").g, 0.f);
    w.RunFor(0.35f);
    // Green is compared because the flash forces it to 0, whereas red could already be 1 before
    // the hit.
    EXPECT_EQ(r->materials[1].GetColor("_TintColor").g, before.g);
}

TEST_F(EnemyBaseTest, DeathCountsDropsCoinsPlaysItsEffectsAndHides) {
    ChapterMgr::self->CurEnemyComboNum = 0;
    const int endless = data->endLessAttackEnemy;
    LandEnemy* e = Standing();
    // Stand-in coin templates: the drop only needs something poolable to throw.
    e->silverCoinObj = PrefabRef("Enemys/Effects/BananaHit");
    e->goldCoinObj = PrefabRef("Enemys/Effects/BombExplode");
    e->MinDropGold = 2;
    e->MaxDropGold = 5;
    e->_Dead[0].EffectCD = 0.5f;
    // SetUp zeroed this counter, so the 1 comes from this enemy's spawn, and its death must bring
    // it back to 0.
    ASSERT_EQ(data->curAttakEnemyNum, 1.f);
    const int coins0 = ActiveCopies("Enemys/Effects/BananaHit") + ActiveCopies("Enemys/Effects/BombExplode");
    // An ordinary hit for exactly the remaining health is enough to kill; no kill order is needed.
    e->SetReceiveAttack(e->curHp, Vector3::zero());
    EXPECT_TRUE(e->isDead);
    EXPECT_EQ(e->curStateType, S::Dead);
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_TRUE(data->curGroundEnemyBionts.empty());
    EXPECT_EQ(ChapterMgr::self->CurEnemyComboNum, 1);
    EXPECT_EQ(data->endLessAttackEnemy, endless + 1);
    EXPECT_EQ(e->MyHPTF.get(), nullptr);
    const int coins = ActiveCopies("Enemys/Effects/BananaHit") + ActiveCopies("Enemys/Effects/BombExplode") - coins0;
    // The upper bound is exclusive: MinDropGold 2 and MaxDropGold 5 give 2, 3 or 4 coins, summed
    // over both templates.
    EXPECT_GE(coins, 2);
    EXPECT_LE(coins, 4);
    // Still there while the Dead clip plays, then the effect, then the wait, then gone.
    EXPECT_TRUE(e->gameObject().activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return e->isalreadydead; }, 120));
    // isalreadydead marks the end of the Dead clip; the effect is looked for one step later, while
    // EffectCD of 0.5 still keeps the enemy active.
    w.Step();
    EXPECT_GE(ActiveCopies("Enemys/Effects/EnemyDeadEffect"), 1);
    EXPECT_TRUE(e->gameObject().activeSelf());
    w.RunFor(0.6f);
    EXPECT_FALSE(e->gameObject().activeSelf());
    // A second kill does nothing more.
    e->SetReceiveAttack(2147483647, Vector3::zero());
    // A death counted twice would take this to -1.
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
}

TEST_F(EnemyBaseTest, CoinCountsComeFromTheHalfOpenRange) {
    LandEnemy* e = Standing();
    e->silverCoinObj = e->goldCoinObj = PrefabRef("Enemys/Effects/BananaHit");
    struct Case {
        int lo, hi, min, max;
    } cases[] = {{2, 5, 2, 4}, {3, 3, 3, 3}, {0, 1, 0, 0}, {4, 1, 4, 4}};
    for (const Case& c : cases) {
        e->MinDropGold = c.lo;
        e->MaxDropGold = c.hi;
        for (int i = 0; i < 20; ++i) {
            // Hiding all pooled copies first means the count below holds only this throw's coins.
            // Both coin fields share one template, so a single count covers them. When the upper
            // bound is not above the lower, the lower is used: 4..1 gives 4.
            data->objectPool->SetHideAll();
            e->SetSpawnCoin();
            const int n = ActiveCopies("Enemys/Effects/BananaHit");
            EXPECT_GE(n, c.min) << c.lo << ".." << c.hi;
            EXPECT_LE(n, c.max) << c.lo << ".." << c.hi;
        }
    }
}

TEST_F(EnemyBaseTest, AnEmptyDeathListHidesTheEnemyAsSoonAsTheDeadClipEnds) {
    LandEnemy* e = Standing();
    e->_Dead.clear();
    e->SetReceiveAttack(2147483647, Vector3::zero());
    // With no entry in _Dead there is no effect and no EffectCD to wait for.
    ASSERT_TRUE(w.RunUntil([&] { return !e->gameObject().activeSelf(); }, 120));
    EXPECT_TRUE(e->isalreadydead);
}

TEST_F(EnemyBaseTest, MethodsCalledOnAnInactiveEnemyDoNoHarm) {
    LandEnemy* e = Standing();
    e->gameObject().SetActive(false);
    // Cleared after the deactivation, so the counts at the end cover only the calls below.
    w.log().Clear();
    e->turnRed();
    e->doselfattack();
    e->SetCheckAnimState();
    e->updateBuff();
    e->updateBloodBar();
    e->ToAttack();
    e->SetState(S::Down);
    e->SetReceiveAttack(10, Vector3::zero(), false, HurtType::Stun, 1.f, HurtEffectType::Normal);
    e->SetReceiveAttack(2147483647, Vector3::zero());
    e->SetSpawnCoin();
    // These steps give anything the calls left pending a chance to run and log before the counts
    // are read.
    w.Step(3);
    EXPECT_TRUE(e->isDead);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 0) << w.log().Dump();
}
