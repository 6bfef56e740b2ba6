/*
 * Places pooled boss copies ahead of the tank and reads back what the gauge and the animators
 * show. SetUp must run first, since it zeroes the boss count and picks the chapter before a boss
 * is spawned. The spawn helpers and sprite readers give null or an empty string when a part is
 * absent, so a test should check the pointer before using it.
 */
#include "tests/game/enemies/BossFixture.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "game/core/Pool.h"

using namespace eng;

void BossFixture::SetUp() {
    EnemyFixture::SetUp();
    data->curAttackBossNum = 0.f;
    // The first chapter row with the logger's fight and its per-bar health.
    data->selectChapterI = kBossChapter;
}

GameObject* BossFixture::SpawnBoss(const std::string& tpl, float dz) {
    return SpawnAt(tpl, TankZ() + dz);
}

Boss0_0* BossFixture::SpawnLogger(float dz) {
    GameObject* go = SpawnBoss("Enemys/Bosses/Boss0_0", dz);
    return go ? go->GetComponent<Boss0_0>() : nullptr;
}

Boss0_1* BossFixture::SpawnRobot(float dz) {
    GameObject* go = SpawnBoss("Enemys/Bosses/Boss0_1", dz);
    if (!go) return nullptr;
    // Counted after the null check, so a failed spawn leaves the count as it was.
    data->curAttackBossNum += 1.f;
    return go->GetComponent<Boss0_1>();
}

bool BossFixture::RunUntilHittable(const GroundBoss* boss, float seconds) {
    // The limit is in frames, 60 to the second: 15 seconds allow 900.
    return w.RunUntil([boss] { return boss->isCanBeAttack; }, static_cast<int>(seconds * 60.f));
}

void BossFixture::Hit(Biont* b, int attack) {
    b->SetReceiveAttack(attack, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
}

BossHp* BossFixture::gauge() const {
    return hud() ? hud()->bossHp.get() : nullptr;
}

std::string BossFixture::TopSprite() const {
    const BossHp* g = gauge();
    return g && g->hpTop ? g->hpTop->sprite.path() : "";
}

std::string BossFixture::BottomSprite() const {
    const BossHp* g = gauge();
    return g && g->hpBottom ? g->hpBottom->sprite.path() : "";
}

std::string BossFixture::VostrelState(const Ref<Animator>& a) {
    const Animator* an = a.get();
    return an ? an->GetCurrentAnimatorStateInfo(0).name : "";
}
