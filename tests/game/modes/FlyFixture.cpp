/*
 * Brings the fly level to a known state in stages. SetUp enters the level and finds fly and seq,
 * StartSection moves the tank and waits for Fly_Run, and the quiet variants then switch off waves
 * and gun. Later stages use the pointers found earlier, so the order matters.
 */
#include "tests/game/modes/FlyFixture.h"

using namespace eng;

void FlyLevelTest::SetUp() {
    beforeLevel = [] {
        Data* d = Data::self;
        Data::SavePlayer& rec = d->_saveFollowC[0];
        rec.level = 2;
        // At level 2 both fields become BaseHp plus twice HpAddWithLevel; without a property they
        // keep their values.
        if (const Data::PlayerProperty* p = d->GetPlayerProperty(RoleType::T_Plane, 0))
            rec.MaxHp = rec.Hp = p->BaseHp + p->HpAddWithLevel * rec.level;
        d->curFollowCI = 0;
    };
    Enter(0, 5, "TestFly");
    // A failed ASSERT leaves only its own function, so the caller has to check before going on.
    ASSERT_FALSE(HasFatalFailure());
    StartPlay();
    ASSERT_NE(FollowC::self, nullptr);
    for (GameObject* g : Engine::Current()->AllObjects())
        if (g->name() == "FlyShootModel" && g->GetComponent<FlyShootModel>()) fly = g->GetComponent<FlyShootModel>();
    ASSERT_NE(fly, nullptr);
    seq = fly->flyEnemyWave->GetComponent<FlyEnemyWave>();
}

void FlyLevelTest::StartSection() {
    tank()->transform().SetPosition(Vector3(0.f, 0.5f, 10.f));
    ASSERT_TRUE(w.RunUntil([&] { return fly->gameObject().activeSelf(); }, 120)) << w.log().Dump();
    ASSERT_TRUE(w.RunUntil([&] { return fly->curFlyModelState == FlyModelState::Fly_Run; }, 900)) << w.log().Dump();
}

void FlyLevelTest::StartQuietSection() {
    StartSection();
    if (HasFatalFailure()) return;
    fly->flyEnemyWave->SetActive(false);
    // Waves are separate objects, so each is switched off too; empty slots are skipped.
    for (const auto& wave : seq->enemyCreatWaves)
        if (wave) wave->gameObject().SetActive(false);
}

void FlyLevelTest::HoldFire() {
    FollowC::self->flyShoot->SetActive(false);
}

void FlyQuietTest::SetUp() {
    FlyLevelTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    StartQuietSection();
    ASSERT_FALSE(HasFatalFailure());
    HoldFire();
}
