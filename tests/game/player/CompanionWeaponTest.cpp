#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/FollowTSkillBullet.h"
#include "game/player/FollowTankRotation.h"
#include "game/player/Player.h"
#include "game/player/SpawnBullet.h"
#include "tests/game/player/BehaviourFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace eng;

namespace {

class CompanionWeaponTest : public BehaviourFixture {
protected:
    CompanionWeaponTest() {
        GameObject* h = w.Create("Hero");
        hero = h->AddComponent<Player>();
        hero->SetEnabled(false);
        Player::self = hero;
    }
    // The static pointer must not outlive the hero, who goes away with this test's world.
    ~CompanionWeaponTest() override { Player::self = nullptr; }

    // The flags are part of the name, so each combination is a template of its own in the pool:
    // (true, false) gives ShellR and (false, true) gives ShellTS.
    PrefabRef Shell(bool real, bool speedUp) {
        return Template(std::string("Test/Shell") + (real ? "R" : "T") + (speedUp ? "S" : ""),
                        {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.3}},
                         {{"type", "Rigidbody"}, {"useGravity", false}, {"isKinematic", true}},
                         {{"type", "FollowTSkillBullet"},
                          {"MoveSpeed", 50},
                          {"MoveDistanceZ", 8},
                          {"MoveDistanceY", 3},
                          {"MoveTm", 1},
                          {"isUseReal", real},
                          {"isHaveSpeedAdd", speedUp}}});
    }

    FollowTSkillBullet* Launch(const PrefabRef& tpl, const Vector3& at) {
        GameObject* go = pool->SetSpawn(tpl, at);
        // ASSERT cannot be used in a function that returns a value, so a failed spawn is recorded
        // here and null is returned.
        EXPECT_NE(go, nullptr);
        FollowTSkillBullet* s = go ? go->GetComponent<FollowTSkillBullet>() : nullptr;
        if (s) s->DeadEffect = boom;
        return s;
    }

    Player* hero = nullptr;
    PrefabRef boom = Template("Test/Boom");
};

TEST_F(CompanionWeaponTest, AShellAimsAheadOfTheHerosFacingAndTwentyBelowWithoutGround) {
    // The aim is 8 ahead of z = 10, which gives 18 facing right and 2 facing left. With no ground
    // below, the height is 5 - 20 = -15.
    for (bool right : {true, false}) {
        hero->isLookRight = right;
        FollowTSkillBullet* s = Launch(Shell(false, false), Vector3(0.f, 5.f, 10.f));
        // The Ref is taken before the flight so that the object can be watched through to its
        // return to the pool.
        Ref<GameObject> go(&s->gameObject());
        w.Step(2);
        EXPECT_NEAR(s->tarPos.y, -15.f, 1e-4f);
        EXPECT_NEAR(s->tarPos.z, right ? 18.f : 2.f, 1e-4f);
        // It never meets the scenery: back in the pool 3 s after setting off, without exploding.
        w.RunFor(2.8f);
        EXPECT_TRUE(go->activeSelf());
        w.RunFor(0.3f);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(Live(boom), 0);
    }
}

// From 10 to 50 in half a second is a gain of 80 per second: after 0.45 seconds the shell is still
// a little under 50, and 0.1 seconds more takes it there.
TEST_F(CompanionWeaponTest, ASpeedingShellStartsAtTenAndReachesItsTopSpeedInHalfASecond) {
    FollowTSkillBullet* s = Launch(Shell(true, true), Vector3(0.f, 5.f, 0.f));
    w.Step(2);
    EXPECT_LE(s->tempSpeed, 12.f);
    w.RunFor(0.45f);
    EXPECT_LT(s->tempSpeed, 50.f);
    w.RunFor(0.1f);
    EXPECT_GE(s->tempSpeed, 50.f);
}

TEST_F(CompanionWeaponTest, TheSteeredShellLandsOnItsPointAndExplodesThere) {
    Ground(0.f);
    FollowTSkillBullet* s = Launch(Shell(true, false), Vector3(0.f, 4.f, 0.f));
    Ref<GameObject> go(&s->gameObject());
    w.Step(2);
    const Vector3 target = s->tarPos;
    EXPECT_NEAR(target.y, 0.f, 1e-3f);
    float last = (go->transform().position() - target).magnitude();
    bool overshot = false;
    for (int i = 0; i < 120 && go->activeSelf(); ++i) {
        w.Step();
        const float d = (go->transform().position() - target).magnitude();
        // Flying past the point would make the distance grow again; a growth of up to 0.5 in one
        // frame is tolerated.
        overshot = overshot || d > last + 0.5f;
        last = d;
    }
    EXPECT_FALSE(overshot);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Live(boom), 1);
    // The last distance is measured after the shell was switched off, so it tells where the
    // explosion took place.
    EXPECT_LT(last, 1.f);
}

TEST_F(CompanionWeaponTest, TheTimedSpawnerHandsItsSpeedAndRangeToTheShell) {
    PrefabRef tpl = Shell(false, false);
    GameObject* go = w.Create("Spawner");
    go->SetActive(false);
    auto* sp = go->AddComponent<SpawnBullet>();
    sp->SpawnObjs = {tpl};
    SpawnBullet::Spawn g;
    // This flag lets the spawner's values replace the template's: 50 and 8 become 70 and 3.
    g.isCtrlMove = true;
    g.MoveSpeed = 70.f;
    g.MoveDistanceZ = 3.f;
    sp->_Spawns = {g};
    go->SetActive(true);
    w.Step();
    // at() throws if the spawner launched nothing, and the size check then makes index 0 valid.
    const auto& copies = pool->targets[static_cast<size_t>(pool->targetDic.at(Pool::TemplateKey(tpl)))].spawnObjs;
    ASSERT_EQ(copies.size(), 1u);
    auto* shell = copies[0]->GetComponent<FollowTSkillBullet>();
    EXPECT_FLOAT_EQ(shell->MoveSpeed, 70.f);
    EXPECT_FLOAT_EQ(shell->MoveDistanceZ, 3.f);
}

TEST_F(CompanionWeaponTest, TheRotationCopierKeepsAPartTurnedLikeItsGuide) {
    GameObject* guide = w.Create("Guide");
    GameObject* part = w.Create("Part");
    // The guide is not the part's parent in the scene, so the part turns only because its
    // component copies the rotation.
    part->AddComponent<FollowTankRotation>()->ParentTF = &guide->transform();
    guide->transform().SetLocalEulerAngles(Vector3(0.f, 30.f, 0.f));
    w.Step();
    EXPECT_NEAR(Quaternion::Angle(part->transform().localRotation(), guide->transform().localRotation()), 0.f, 1e-3f);
}

} // namespace
