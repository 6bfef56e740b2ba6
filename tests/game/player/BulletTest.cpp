/*
 * Fires pooled bullets in a started level and checks whom they hurt, by how much, and when they
 * return to the pool. A test places the tank and its own enemies, spawns a bullet by prefab path
 * and steps until the bullet's object goes inactive, which is how a finished bullet shows. Copies
 * are reused with their fields intact, so settings changed on one bullet can carry over to a later
 * spawn. Damage is rolled, so exact checks read the bullet's own value and the others test ranges.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Pool.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Monster3.h"
#include "game/player/Bullet0.h"
#include "game/player/FlyBullet0.h"
#include "game/player/UINumber.h"
#include "tests/game/player/LevelFixture.h"

using namespace eng;

class BulletTest : public LevelFixture {
protected:
    // Starts the level with nothing to aim at, so the enemies a test adds are the only ones that
    // auto-aim or a blast can find.
    void SetUp() override { StartPlayWithoutTargets(); }
    GameObject* Spawn(const char* path, Vector3 at) {
        return data->objectPool->SetSpawn(PrefabRef(path), at, Quaternion::identity());
    }
    // Counts the number widgets under the UI pool by the start of their object's name. Ordinary
    // and critical figures stay apart, since "UICriticalHurtNum" does not begin with "UIHurtNum".
    int Shown(const char* widget) {
        int n = 0;
        for (UINumber* u : data->uiPool->gameObject().GetComponentsInChildren<UINumber>(false))
            if (u->gameObject().name().rfind(widget, 0) == 0) ++n;
        return n;
    }
};

TEST_F(BulletTest, EachSideHurtsOnlyTheLayerItAimsAtAndGoesBackToThePool) {
    Player* p = tank();
    // Enough HP on both sides to survive the hits, so a drop in HP can be measured without a death
    // getting in the way.
    p->maxHp = p->curHp = 1000;
    Enemy* e = AddTarget("e", 40.f, 1000);
    const Vector3 tankAt = p->transform().position();

    // The hero's explosion on the enemy and on the tank: only the enemy loses HP.
    GameObject* boom = Spawn("Bullets/PlayerBoom0", Vector3(0.f, 1.f, 40.f));
    GameObject* boom2 = Spawn("Bullets/PlayerBoom0", tankAt + Vector3(0.f, 1.f, 0.f));
    w.Step(3);
    EXPECT_LT(e->curHp, 1000);
    EXPECT_EQ(p->curHp, 1000);
    // Its life is 0.3 s; then it is back in the pool, hidden.
    w.RunFor(0.4f);
    EXPECT_FALSE(boom->activeSelf());
    EXPECT_FALSE(boom2->activeSelf());
    // Fired at different places, both copies now hang under the same parent again.
    EXPECT_EQ(boom->transform().parent(), boom2->transform().parent());

    // The enemies' bullet on both: only the tank.
    const int enemyHp = e->curHp;
    Spawn("Bullets/EnemyBullet0", Vector3(0.f, 1.f, 40.f));
    Spawn("Bullets/EnemyBullet0", tankAt + Vector3(0.f, 1.f, 0.f));
    w.Step(3);
    EXPECT_EQ(e->curHp, enemyHp);
    EXPECT_LT(p->curHp, 1000);
}

TEST_F(BulletTest, TheHerosDamageIsRolledInsideItsPercentagesAndCriticalAboveTheBase) {
    Player* p = tank();
    const float lo = p->playerProperty.MinDamagePercent, hi = p->playerProperty.MaxDamagePercent;
    // The base grows with the hero's level: 44 at level 1, 48 at level 2.
    const int base = 40 + 4 * p->curLevel;
    bool sawCrit = false, sawPlain = false;
    for (int i = 0; i < 60; ++i) {
        GameObject* b = Spawn("Bullets/PlayerBoom0", Vector3(0.f, 30.f, 60.f));
        w.Step(); // a new copy sets itself up when it first starts, a reused one when it is shown
        auto* bullet = b->GetComponent<Bullet0>();
        // The bounds are cut to whole numbers because the damage is an integer: a product of 39.6
        // allows 39.
        EXPECT_GE(bullet->attack, static_cast<int>(lo * base));
        EXPECT_LE(bullet->attack, static_cast<int>(hi * base));
        // Critical is not a separate roll: any damage above the base counts as one, and damage
        // equal to the base does not.
        EXPECT_EQ(bullet->IsCriticl, bullet->attack > base);
        (bullet->IsCriticl ? sawCrit : sawPlain) = true;
        // Returned at once, so later rounds can draw the same copy and the roll on reuse is
        // exercised too.
        Pool::SetRecycleOrDestroy(b);
    }
    EXPECT_TRUE(sawCrit);
    EXPECT_TRUE(sawPlain);

    struct Case {
        const char* what;
        bool oneHp, all;
        Bullet::SelfType owner;
        int want;
    };
    // Each case gets an attack base of 40. The companion ignores it and keeps 25, the one-HP flag
    // beats the all-attack flag, and all-attack takes the 40 directly without a roll.
    for (const Case& c : {Case{"companion tank keeps its own", false, false, Bullet::SelfType::FollowT, 25},
                          Case{"one HP wins", true, true, Bullet::SelfType::Player, 1},
                          Case{"all attack", false, true, Bullet::SelfType::Player, 40}}) {
        SCOPED_TRACE(c.what);
        GameObject* b = Spawn("Bullets/FollowTBullet0", Vector3(0.f, 30.f, 60.f));
        w.Step();
        auto* bullet = b->GetComponent<Bullet0>();
        bullet->isAttackOneHp = c.oneHp;
        bullet->isAllAttack = c.all;
        bullet->AttackBase = 40;
        bullet->selfType = c.owner;
        // The attack is worked out when the bullet is shown, so hiding and showing it makes the
        // new fields count.
        b->SetActive(false);
        b->SetActive(true);
        EXPECT_EQ(bullet->attack, c.want);
        // The flags would stay on the pooled copy and alter its damage the next time it is drawn.
        bullet->isAttackOneHp = bullet->isAllAttack = false;
        Pool::SetRecycleOrDestroy(b);
    }
}

TEST_F(BulletTest, AOnceBulletHurtsOnlyInsideItsTriggerWindow) {
    GameObject* b = Spawn("Bullets/PlayerBoom0", Vector3(0.f, 30.f, 60.f));
    w.Step();
    auto* bullet = b->GetComponent<Bullet0>();
    bullet->triggerDelayTime = 0.5f;
    // A life well beyond the window keeps the bullet active, so a disabled collider at the end
    // means that the window closed and not that the bullet was recycled.
    bullet->autoDestroyDelayTime = 2.f;
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_FALSE(bullet->myBoxCollider->enabled());
    // The samples fall at 0.45, 0.55 and 0.65 s: just before the window opens at 0.5 s, inside it,
    // and after it has closed.
    w.RunFor(0.45f);
    EXPECT_FALSE(bullet->myBoxCollider->enabled());
    w.RunFor(0.1f);
    EXPECT_TRUE(bullet->myBoxCollider->enabled());
    w.RunFor(0.1f);
    EXPECT_FALSE(bullet->myBoxCollider->enabled());
    bullet->triggerDelayTime = 0.f;
}

TEST_F(BulletTest, TheHerosGunHitsItsTargetShowsAFigureAndInvincibleOrdinaryEnemiesLetItPass) {
    Player* p = tank();
    p->transform().SetPosition(Vector3(0.f, p->transform().position().y, 10.f));
    Enemy* e = AddTarget("e", 18.f, 100000);
    data->isAttackMode = true;
    // The tank picks its target during a step, so attack mode needs one before the bullet is
    // fired.
    w.Step();
    ASSERT_EQ(p->AutoAttackEnemy.get(), e);
    // Baselines, so that figures already on show do not count as results of this shot.
    const int normal = Shown("UIHurtNum"), critical = Shown("UICriticalHurtNum");
    const int rage = p->curAngry;
    GameObject* b = Spawn("Bullets/PlayerBullet0", p->GunTF->position());
    auto* fly = b->GetComponent<FlyBullet0>();
    // The roll is already made when Spawn returns. It decides both the HP to be lost and which
    // kind of figure appears.
    const bool crit = fly->isCirticl;
    const int dmg = fly->curAttack;
    ASSERT_TRUE(w.RunUntil([&] { return !b->activeSelf(); }, 120));
    EXPECT_EQ(e->curHp, 100000 - dmg);
    EXPECT_EQ(p->curAngry, rage + p->playerProperty.AngleAddWithCombo);
    EXPECT_EQ(Shown(crit ? "UICriticalHurtNum" : "UIHurtNum"), (crit ? critical : normal) + 1);

    // Rolls until both kinds of figure have shown.
    for (int i = 0; i < 40 && (Shown("UIHurtNum") == normal || Shown("UICriticalHurtNum") == critical); ++i) {
        GameObject* more = Spawn("Bullets/PlayerBullet0", p->GunTF->position());
        w.RunUntil([&] { return !more->activeSelf(); }, 120);
    }
    EXPECT_GT(Shown("UIHurtNum"), normal);
    EXPECT_GT(Shown("UICriticalHurtNum"), critical);

    // An invincible ordinary enemy: the bullet flies through it.
    e->BeInvincible = true;
    const int hp = e->curHp;
    GameObject* pass = Spawn("Bullets/PlayerBullet0", p->GunTF->position());
    w.RunFor(0.5f);
    EXPECT_EQ(e->curHp, hp);
    // Unchanged HP alone could mean that the bullet never arrived; a position beyond the enemy's z
    // = 18 shows that it went through.
    EXPECT_GT(pass->transform().position().z, 18.f);
}

TEST_F(BulletTest, AnInvincibleMonster3AbsorbsTheBulletWithoutDamageButGivesRage) {
    Player* p = tank();
    p->transform().SetPosition(Vector3(0.f, p->transform().position().y, 10.f));
    GameObject* go = w.Create("m3");
    go->SetLayer(LayerMask::NameToLayer("Enemy"));
    go->transform().SetPosition(Vector3(0.f, 0.f, 18.f));
    auto* m = go->AddComponent<Monster3>();
    m->curHp = 500;
    m->BeInvincible = true;
    GameObject* aim = w.Create("Aim", &go->transform());
    aim->transform().SetLocalPosition(Vector3(0.f, 1.f, 0.f));
    m->shoottarpos = &aim->transform();
    // The enemy is built by hand, so it is listed here for the tank to find it as a target.
    ListOnce(m);
    data->isAttackMode = true;
    w.Step();
    ASSERT_EQ(p->AutoAttackEnemy.get(), m);
    const int rage = p->curAngry;
    GameObject* b = Spawn("Bullets/PlayerBullet0", p->GunTF->position());
    ASSERT_TRUE(w.RunUntil([&] { return !b->activeSelf(); }, 120));
    // Stopping short of 19 with the enemy at 18 shows that the bullet was absorbed and did not fly
    // on as it does through an ordinary invincible enemy.
    EXPECT_LT(b->transform().position().z, 19.f);
    EXPECT_EQ(m->curHp, 500);
    EXPECT_GT(p->curAngry, rage);
}

TEST_F(BulletTest, AnEnemyShotTestsARayAheadAndStopsOnTheTank) {
    Player* p = tank();
    p->maxHp = p->curHp = 1000;
    // The shot starts 6 units ahead on +z, so it needs the half turn below to fly back along -z.
    const Vector3 at = p->bodyCenterV3 + Vector3(0.f, 0.f, 6.f);
    // Fired back toward the tank from 6 units ahead of it.
    GameObject* b = data->objectPool->SetSpawn(PrefabRef("Bullets/EnemyFlyBullet0"), at,
                                               Quaternion::Euler(Vector3(0.f, 180.f, 0.f)));
    auto* shot = b->GetComponent<FlyBullet0>();
    ASSERT_TRUE(w.RunUntil([&] { return !b->activeSelf(); }, 120));
    // The bullet is inactive by now but not destroyed, so its damage and the victim it recorded
    // can still be read.
    EXPECT_EQ(p->curHp, 1000 - shot->curAttack);
    EXPECT_FALSE(shot->isCirticl);
    EXPECT_EQ(shot->HitBiont.get(), p);
    // It ends on the side it came from, so it stopped at the tank's front and did not pass through
    // first.
    EXPECT_GT(b->transform().position().z, p->transform().position().z);
}
