/*
 * Follows Monster1 through its ways of entering a level: on foot, by a jump, under a parachute and
 * below a falling or rising balloon. An entry protects the monster with BeInvincible for a while,
 * then hands over to the ordinary walk, attack and death. Balloon objects carry two enemy
 * components, of which one is enabled at a time: the balloon takes the hits in flight, and
 * Monster1 takes over on landing. The tests watch this handover through curAttakEnemyNum, the sky
 * and ground lists and the kill counters, which must show one enemy per object and one kill per
 * monster.
 */
#include "game/enemies/Monster1.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/Monster1_jiangluosan.h"
#include "game/enemies/Monster1_jump.h"
#include "game/enemies/Monster1_qiqiu.h"
#include "game/enemies/Monster1_qiqiuUpType.h"
#include "game/level/ChapterMgr.h"
#include "game/player/FollowC.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

using namespace eng;
using S = Enemy::StateEnum;

namespace {

// High enough for the tank to outlive the fight, so the HP it lost can be compared with a single
// attack value.
constexpr int kTankHp = 100000;

// A failed spawn gives null here instead of a crash, and the ASSERT_NE in the test then reports
// it.
template <class T> T* Spawned(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

} // namespace

// ---- the plain ground monster ----

class Monster1Test : public EnemyFixture {
protected:
    Monster1* Spawn(float dz) { return Spawned<Monster1>(SpawnAt("Enemys/Monster1", TankZ() + dz)); }
};

TEST_F(Monster1Test, WalksToTheTankHitsItThroughTheAttackEventAndDiesWithItsEffects) {
    Monster1* m = Spawn(9.f);
    ASSERT_NE(m, nullptr);
    tank()->maxHp = tank()->curHp = kTankHp;
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    // Hit points grow with the chapter level: a base of 100 with 10 per level would give 130 at
    // level 3.
    EXPECT_EQ(m->curHp, m->baseblood + m->bloodadd * data->GetChapterLv());
    EXPECT_NEAR(std::fabs(m->Model->localEulerAngles().y), 180.f, 0.5f) << "the model turns to face the tank";

    const float z0 = m->transform().position().z;
    w.RunFor(0.5f);
    EXPECT_EQ(m->curStateType, S::Move);
    EXPECT_LT(m->transform().position().z, z0);
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 600))
        << "stuck at a gap of " << m->transform().position().z - TankZ();
    ASSERT_TRUE(w.RunUntil([&] { return tank()->curHp < kTankHp; }, 120)) << "the Attack clip's event hits";
    EXPECT_EQ(kTankHp - tank()->curHp, m->AttackValue());

    // Killed: it leaves the counts, plays Dead, its death smoke shows and the object goes.
    m->SetReceiveAttack(m->curHp, Vector3::zero());
    // Death takes effect inside the damage call. The live count is already 0 while the Dead state
    // is still playing, and the object itself goes only after its smoke has appeared.
    EXPECT_TRUE(m->isDead);
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_EQ(m->curStateType, S::Dead);
    ASSERT_TRUE(w.RunUntil([&] { return ActiveCopies("Enemys/Effects/MonsterDeadSmoke") > 0; }, 180));
    ASSERT_TRUE(w.RunUntil([&] { return !m->gameObject().activeSelf(); }, 120));
}

// ---- the jump entry ----

class Monster1JumpTest : public EnemyFixture {};

TEST_F(Monster1JumpTest, ShowsAwayFromItsSpawnJumpsOntoItInvincibleAndThenFights) {
    const float spawnZ = TankZ() + 9.f;
    auto* m = Spawned<Monster1_jump>(SpawnAt("Enemys/Monster1_jump", spawnZ));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->doEnterShow);
    EXPECT_TRUE(m->BeInvincible);
    EXPECT_TRUE(m->myAnimator->GetBool("isentershow"));
    EXPECT_EQ(data->curAttakEnemyNum, 1.f) << "registered from the start";
    w.Step();
    // One step of the jump has already run, so the monster has left the exact start. More than
    // half of toBornPos.z still shows that it began away from its spawn point.
    EXPECT_GT(m->transform().position().z, spawnZ + m->toBornPos.z * 0.5f) << "first shown by toBornPos away";

    const int hp = m->curHp;
    float peak = 0.f;
    // Hits the monster on each of 20 steps of the jump while recording its greatest height. If any
    // of these hits counted, curHp would fall by 5 each time, up to 100 in all.
    for (int i = 0; i < 20; ++i) {
        w.Step();
        peak = std::max(peak, m->transform().position().y);
        m->SetReceiveAttack(5, Vector3::zero());
    }
    EXPECT_EQ(m->curHp, hp) << "nothing hurts it during the jump";
    // Height is sampled once per step and the very top can fall between two samples, so 80 percent
    // of jumpsheigh is enough.
    EXPECT_GT(peak, m->jumpsheigh * 0.8f);

    ASSERT_TRUE(w.RunUntil([&] { return !m->doEnterShow; }, 120));
    EXPECT_FALSE(m->BeInvincible);
    EXPECT_FALSE(m->myAnimator->GetBool("isentershow"));
    EXPECT_NEAR(m->transform().position().z, spawnZ, 0.05f) << "lands on its spawn point";
    EXPECT_NEAR(m->transform().position().y, 0.f, 0.2f);
    m->SetReceiveAttack(5, Vector3::zero());
    // Exactly 5 less than the value taken at the start shows both that hits count again and that
    // none of the earlier ones were stored up.
    EXPECT_EQ(m->curHp, hp - 5);
    w.RunFor(0.5f);
    EXPECT_EQ(m->curStateType, S::Move) << "an ordinary land enemy after the jump";
    EXPECT_LT(m->transform().position().z, spawnZ);
}

// ---- the parachute entry ----

class Monster1ParachuteTest : public EnemyFixture {};

TEST_F(Monster1ParachuteTest, DescendsUnderItsParachuteJumpsOffAboveTheGroundAndFightsOnceLanded) {
    const float groundY = tank()->transform().position().y;
    auto* m = Spawned<Monster1_jiangluosan>(SpawnAt("Enemys/Monster1_jiangluosan", TankZ() + 9.f, groundY + 10.f));
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->jiangluosan.get(), nullptr);
    EXPECT_TRUE(m->jiangluosan->gameObject().activeSelf());
    // The ground shadow stays hidden during the descent and comes back when the entry is over.
    EXPECT_FALSE(m->shadow->gameObject().activeSelf());
    EXPECT_TRUE(m->BeInvincible);
    const int hp = m->curHp;

    // The descent keeps the parachute's pace, not gravity's.
    const float y0 = m->transform().position().y;
    w.RunFor(1.f);
    // After one second the distance fallen equals movedownSpeed in units per second, within 0.3.
    EXPECT_NEAR(y0 - m->transform().position().y, m->movedownSpeed, 0.3f);
    EXPECT_TRUE(m->isentershow1over) << "EnterShow1 played through and EnterShow2 follows";
    EXPECT_TRUE(m->myAnimator->GetBool("isentershow2"));
    m->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(m->curHp, hp);

    ASSERT_TRUE(w.RunUntil([&] { return m->isonland; }, 600));
    const float radius = m->thisCapsuleCollider->radius;
    // The height is checked once per step, so the monster can be a little below the threshold when
    // isonland is set. The tolerance is the distance it sinks in a thirtieth of a second.
    EXPECT_NEAR(m->transform().position().y, groundY + radius + m->jumpheigh, m->movedownSpeed / 30.f)
        << "the jump-off starts jumpheigh plus the radius above the tank's height";
    // The parachute goes at the jump-off, but doEnterShow lasts through one more clip. Code that
    // waits for the monster to be ready must therefore test doEnterShow and not isonland.
    EXPECT_FALSE(m->jiangluosan->gameObject().activeSelf());
    EXPECT_TRUE(m->doEnterShow) << "the entry lasts until jump_insky has played";

    ASSERT_TRUE(w.RunUntil([&] { return !m->doEnterShow; }, 120));
    EXPECT_TRUE(m->isjumpinskyover);
    EXPECT_FALSE(m->BeInvincible);
    EXPECT_TRUE(m->shadow->gameObject().activeSelf());
    EXPECT_EQ(m->curStateType, S::Move);
    w.RunFor(0.5f);
    EXPECT_NEAR(m->transform().position().y, groundY, 0.2f) << "it comes down to the ground";
    m->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(m->curHp, hp - 5);
}

// ---- the balloons ----

class Monster1BalloonTest : public EnemyFixture {
protected:
    GameObject* SpawnBalloon(const char* tpl, float dz) {
        GameObject* go = SpawnAt(tpl, TankZ() + dz);
        return go;
    }
    // Heights are measured from the tank, because bornheigh, nowudiheigh and skyidleheigh are
    // offsets from it and not world coordinates.
    float Height(const Component& c) const { return c.transform().position().y - tank()->transform().position().y; }
    // Compares the object behind each reference by address, so two enemies of the same type are
    // not mixed up.
    bool Listed(const std::vector<Ref<Biont>>& list, const Biont* b) const {
        for (const auto& r : list)
            if (r.get() == b) return true;
        return false;
    }
};

TEST_F(Monster1BalloonTest, TheDescendingBalloonIsHittableBelowItsLimitHoversAndPassesHitsOnAsPlainOnes) {
    GameObject* go = SpawnBalloon("Enemys/Monster1_qiqiu", 9.f);
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<Monster1>();
    auto* b = go->GetComponent<Monster1_qiqiu>();
    // Monster1 waits disabled on the same object while the balloon flies. Were both enabled, the
    // object would be counted twice and stand in both lists.
    EXPECT_FALSE(m->enabled());
    EXPECT_TRUE(b->enabled());
    EXPECT_EQ(data->curAttakEnemyNum, 1.f) << "only the balloon counts";
    EXPECT_TRUE(Listed(data->curSkyEnemyBionts, b));
    EXPECT_FALSE(Listed(data->curGroundEnemyBionts, m));
    EXPECT_NEAR(Height(*b), b->bornheigh, 0.05f);
    EXPECT_EQ(m->getbodyCenterV3(), b->getbodyCenterV3()) << "weapons aim at the balloon";

    // Above nowudiheigh nothing lands.
    const int hp = b->curHp;
    w.Step();
    // Hits are aimed at the waiting Monster1 and passed on to the balloon, whose curHp is the one
    // to watch.
    m->SetReceiveAttack(3, Vector3::zero());
    EXPECT_EQ(b->curHp, hp);

    // Waiting until the balloon is 0.1 below the limit makes sure that the step which ends its
    // protection has run.
    ASSERT_TRUE(w.RunUntil([&] { return Height(*b) <= b->nowudiheigh - 0.1f; }, 600));
    EXPECT_FALSE(b->BeInvincible);
    // Whatever the kind of hit on the waiting monster, the balloon takes it as a plain one.
    struct Case {
        HurtType type;
        float debuff;
    } cases[] = {{HurtType::Stun, 2.f}, {HurtType::Forzen, 2.f}, {HurtType::Fly, 0.f}, {HurtType::Down, 0.f}};
    // Running total of the plain hits: with 2 damage each, the four cases must leave hp - 2, hp -
    // 4, hp - 6 and hp - 8. The balloon has to survive all of them for the hover check that
    // follows.
    int expect = hp;
    for (const Case& c : cases) {
        m->SetReceiveAttack(2, Vector3(0.f, 0.f, 5.f), true, c.type, c.debuff, HurtEffectType::Normal);
        expect -= 2;
        EXPECT_EQ(b->curHp, expect) << static_cast<int>(c.type);
        EXPECT_FALSE(b->isstandby) << static_cast<int>(c.type);
        EXPECT_FALSE(m->isstandby);
        EXPECT_EQ(m->curHp, 0) << "the waiting monster has no hit points of its own yet";
    }

    // Never popped, it hovers at skyidleheigh for good.
    w.RunFor(6.f);
    EXPECT_NEAR(Height(*b), b->skyidleheigh, 0.1f);
    EXPECT_EQ(b->myAnimator->GetFloat("log"), 1.f);
    w.RunFor(2.f);
    // The same height 2 seconds later tells hovering apart from a slow descent that merely passed
    // through skyidleheigh.
    EXPECT_NEAR(Height(*b), b->skyidleheigh, 0.1f);
    EXPECT_FALSE(b->isonland);
}

TEST_F(Monster1BalloonTest, APoppedBalloonDropsTheMonsterWhichLandsRegistersAndCountsWhenKilled) {
    ChapterMgr::self->CurEnemyComboNum = 0;
    GameObject* go = SpawnBalloon("Enemys/Monster1_qiqiu", 9.f);
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<Monster1>();
    auto* b = go->GetComponent<Monster1_qiqiu>();
    ASSERT_TRUE(w.RunUntil([&] { return !b->BeInvincible; }, 600));
    const float kills = static_cast<float>(data->endLessAttackEnemy);

    // The damage is taken from the balloon's curHp although the call goes to the monster, since
    // the balloon is the one that loses it.
    m->SetReceiveAttack(b->curHp, Vector3::zero());
    EXPECT_TRUE(b->isDead);
    EXPECT_FALSE(b->ball->gameObject().activeSelf());
    EXPECT_TRUE(b->ballbom->gameObject().activeSelf());
    // The live count goes from 1 to 0 at the pop, back to 1 when the monster lands and to 0 again
    // when it is killed. The combo and endless counters move only at that last step, so one object
    // never scores twice.
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_FALSE(Listed(data->curSkyEnemyBionts, b));
    EXPECT_EQ(ChapterMgr::self->CurEnemyComboNum, 0) << "a pop is no kill";
    EXPECT_EQ(static_cast<float>(data->endLessAttackEnemy), kills);
    // The balloon is marked isDead but must not enter the Dead state, because the same object
    // still has to fall and carry on as the monster.
    EXPECT_NE(b->curStateType, S::Dead);

    // It falls at falldownSpeed, lands at the tank's height, plays the landing jump and hands over.
    const float y0 = b->transform().position().y;
    w.RunFor(0.25f);
    EXPECT_NEAR(y0 - b->transform().position().y, b->falldownSpeed * 0.25f, 0.2f);
    // Monster1 becoming enabled is the sign that the fall and the landing jump are both over.
    ASSERT_TRUE(w.RunUntil([&] { return m->enabled(); }, 600));
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(b->isonland);
    EXPECT_NEAR(Height(*m), 0.f, 0.25f);
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    EXPECT_TRUE(Listed(data->curGroundEnemyBionts, m));
    // The waiting monster had 0 hit points; its own set-up fills them only now, at the handover.
    EXPECT_EQ(m->curHp, m->baseblood + m->bloodadd * data->GetChapterLv());
    EXPECT_NE(m->MyHPTF.get(), nullptr);
    EXPECT_EQ(m->getbodyCenterV3(), m->bodyCenterV3);

    // On the ground it is an ordinary Monster1: it walks, and its death counts.
    const float z = m->transform().position().z;
    w.RunFor(0.5f);
    EXPECT_LT(m->transform().position().z, z);
    m->SetReceiveAttack(m->curHp, Vector3::zero());
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_EQ(ChapterMgr::self->CurEnemyComboNum, 1);
    EXPECT_EQ(static_cast<float>(data->endLessAttackEnemy), kills + 1.f);
}

TEST_F(Monster1BalloonTest, TheRisingBalloonClimbsToItsPlaceAndFallsAtOnceWhenPoppedOnTheWay) {
    GameObject* go = SpawnBalloon("Enemys/Monster1_qiqiuUp", 9.f);
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<Monster1>();
    auto* b = go->GetComponent<Monster1_qiqiuUpType>();
    EXPECT_TRUE(b->enabled());
    EXPECT_FALSE(m->enabled());
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    // Here bornPos.y is an offset from the tank's height, from which the balloon climbs to
    // skyidleheigh.
    EXPECT_NEAR(Height(*b), b->bornPos.y, 0.05f) << "starts below its spawn point";
    EXPECT_TRUE(b->BeInvincible);
    EXPECT_TRUE(b->ismoveup);

    ASSERT_TRUE(w.RunUntil([&] { return !b->ismoveup; }, 600));
    EXPECT_NEAR(Height(*b), b->skyidleheigh, 0.1f);
    EXPECT_FALSE(b->BeInvincible);
    w.RunFor(3.f);
    EXPECT_NEAR(Height(*b), b->skyidleheigh, 0.1f) << "it hovers, gravity or not";

    // A second one popped on its way up falls from where it was.
    GameObject* go2 = SpawnBalloon("Enemys/Monster1_qiqiuUp", 12.f);
    auto* b2 = go2->GetComponent<Monster1_qiqiuUpType>();
    auto* m2 = go2->GetComponent<Monster1>();
    // Seventy percent of uptime leaves the balloon clearly off its start yet still rising, which
    // the assertion after it confirms.
    w.RunFor(b2->uptime * 0.7f);
    ASSERT_TRUE(b2->ismoveup);
    // A rising balloon is invincible until it arrives, so the protection is lifted by hand to
    // allow a pop on the way.
    b2->BeInvincible = false;
    m2->SetReceiveAttack(b2->curHp, Vector3::zero());
    ASSERT_TRUE(b2->isfalldown);
    const float y0 = b2->transform().position().y;
    w.RunFor(0.2f);
    // The pop has to stop the climb as well as start the fall; if the rise went on setting the
    // height, the balloon would still be going up.
    EXPECT_LT(b2->transform().position().y, y0) << "not carried on up by the rise";
    ASSERT_TRUE(w.RunUntil([&] { return m2->enabled(); }, 600));
    EXPECT_NEAR(Height(*m2), 0.f, 0.25f);
    EXPECT_EQ(data->curAttakEnemyNum, 2.f) << "the hovering balloon and the landed monster";
}

// The plane passing a descending balloon outside a locked fight pops it; a rising one never checks.
TEST_F(Monster1BalloonTest, OnlyTheDescendingBalloonIsRemovedOnceThePlaneHasPassedIt) {
    GameObject* down = SpawnBalloon("Enemys/Monster1_qiqiu", 9.f);
    // Both balloons stand at the same z, so the different outcome can come only from their type.
    GameObject* up = SpawnBalloon("Enemys/Monster1_qiqiuUp", 9.f);
    ASSERT_TRUE(down && up);
    EXPECT_EQ(data->curAttakEnemyNum, 2.f);
    GameObject* pg = w.Create("Plane");
    FollowC* plane = pg->AddComponent<FollowC>();
    // Its set-up put it ahead of the tank; it has flown on past the balloons.
    pg->transform().SetPosition(Vector3(0.f, 6.f, TankZ() + 20.f));
    // The balloons find the plane through this static pointer, so it is set to the plane that was
    // just placed.
    FollowC::self = plane;
    w.Step(2);
    EXPECT_FALSE(down->activeSelf());
    EXPECT_TRUE(down->GetComponent<Monster1_qiqiu>()->isDead);
    EXPECT_TRUE(up->activeSelf());
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    // The pointer is cleared before the plane is destroyed, so nothing reaches the removed object
    // through it.
    FollowC::self = nullptr;
    Object::Destroy(pg);

    // Gone as a balloon, it comes back as one.
    down->SetActive(true);
    auto* b = down->GetComponent<Monster1_qiqiu>();
    EXPECT_TRUE(b->enabled());
    EXPECT_FALSE(b->isDead);
    EXPECT_FALSE(down->GetComponent<Monster1>()->enabled());
    // The rising balloon was never removed, so the returning one brings the count from 1 back to
    // 2.
    EXPECT_EQ(data->curAttakEnemyNum, 2.f);
}

// A balloon monster back from the pool starts as a balloon again, whichever component was enabled when it went.
TEST_F(Monster1BalloonTest, ARecycledBalloonMonsterFliesAgain) {
    GameObject* go = SpawnBalloon("Enemys/Monster1_qiqiu", 9.f);
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<Monster1>();
    auto* b = go->GetComponent<Monster1_qiqiu>();
    ASSERT_TRUE(w.RunUntil([&] { return !b->BeInvincible; }, 600));
    m->SetReceiveAttack(b->curHp, Vector3::zero());
    // The balloon is popped, the monster lands and is then killed, so the object leaves the scene
    // with Monster1 enabled and the balloon disabled. This is the reverse of the state in which
    // its next life must start.
    ASSERT_TRUE(w.RunUntil([&] { return m->enabled(); }, 600));
    m->SetReceiveAttack(m->curHp, Vector3::zero());
    ASSERT_TRUE(w.RunUntil([&] { return !go->activeSelf(); }, 300));
    ASSERT_EQ(data->curAttakEnemyNum, 0.f);

    // As the pool does with a free copy: placed, then shown.
    go->transform().SetPosition(Vector3(tank()->transform().position().x, 0.f, TankZ() + 9.f));
    go->SetActive(true);
    EXPECT_TRUE(b->enabled());
    EXPECT_FALSE(m->enabled());
    EXPECT_FALSE(b->isDead);
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    EXPECT_EQ(data->curSkyEnemyBionts.size(), 1u);
    EXPECT_TRUE(data->curGroundEnemyBionts.empty());
    // The object was placed at y 0, so being at bornheigh shows that enabling it lifts the balloon
    // to its starting height again.
    EXPECT_NEAR(Height(*b), b->bornheigh, 0.05f);
    EXPECT_TRUE(b->ball->gameObject().activeSelf());
    // The pop had used up the balloon's hit points and hidden its ball; both must be restored, or
    // the new life would begin already popped.
    EXPECT_EQ(b->curHp, b->maxHp);
}
