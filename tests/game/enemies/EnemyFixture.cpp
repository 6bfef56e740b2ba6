/*
 * Puts the test level into play and gives enemy tests their spawning and counting helpers. Spawns
 * go through the world pool at the tank's x, and the land and sky helpers turn a distance from the
 * tank into a world z. The counters read the two pools directly: damage figures from the UI pool,
 * template copies from the world pool.
 */
#include "tests/game/enemies/EnemyFixture.h"

#include "engine/content/Prefab.h"
#include "game/core/Pool.h"
#include "game/level/ChapterMgr.h"
#include "game/player/UINumber.h"

using namespace eng;

void EnemyFixture::SetUp() {
    StartPlayWithoutTargets();
    data->curAttakEnemyNum = 0.f;
}

GameObject* EnemyFixture::SpawnAt(const std::string& tpl, float z, float y) {
    const Vector3 at(tank()->transform().position().x, y, z);
    GameObject* go = data->objectPool->SetSpawn(PrefabRef(tpl), at, Quaternion::identity(), nullptr, true);
    // The failure is recorded without stopping the test, so null still reaches the caller and
    // SpawnLand and SpawnSky pass it on.
    if (!go) ADD_FAILURE() << tpl << " did not spawn\n" << w.log().Dump();
    return go;
}

LandEnemy* EnemyFixture::SpawnLand(float dz) {
    GameObject* go = SpawnAt("Enemys/LandEnemy0", TankZ() + dz);
    return go ? go->GetComponent<LandEnemy>() : nullptr;
}

SkyEnemy* EnemyFixture::SpawnSky(float dz) {
    GameObject* go = SpawnAt("Enemys/SkyEnemy0", TankZ() + dz);
    return go ? go->GetComponent<SkyEnemy>() : nullptr;
}

void EnemyFixture::SetFight(bool on, bool lock) {
    data->isAttackMode = on;
    ChapterMgr::self->CurEnemyCreatType = lock ? EnemyCreatType::Lock : EnemyCreatType::Freedom;
}

int EnemyFixture::ShownNumbers(const char* prefix) const {
    int n = 0;
    for (UINumber* u : data->uiPool->gameObject().GetComponentsInChildren<UINumber>(false))
        if (u->gameObject().activeInHierarchy() && u->gameObject().name().rfind(prefix, 0) == 0) ++n;
    return n;
}

int EnemyFixture::ActiveCopies(const std::string& tpl) const {
    const Pool* pool = data->objectPool.get();
    auto it = pool->targetDic.find(Pool::TemplateKey(PrefabRef(tpl)));
    // A template the pool has no entry for has no copies, so the answer is 0.
    if (it == pool->targetDic.end()) return 0;
    int n = 0;
    for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
        if (o && o->activeSelf()) ++n;
    return n;
}

float EnemyFixture::TankZ() const {
    return tank()->transform().position().z;
}
