#include "tests/game/enemies/SpawnerFixture.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Data.h"
#include "game/level/ChapterMgr.h"
#include "game/player/FollowC.h"

#include <algorithm>
#include <memory>

using namespace eng;

std::vector<Ref<SpawnerGrunt>> SpawnerGrunt::shown;

void SpawnerGrunt::OnEnable() {
    isDead = false;
    curHp = maxHp = 100;
    // A pooled copy is enabled again on reuse; the search keeps it at its first place instead of
    // adding it twice.
    if (std::none_of(shown.begin(), shown.end(), [this](const Ref<SpawnerGrunt>& r) { return r.get() == this; }))
        shown.emplace_back(this);
    Data* d = Data::self;
    if (!d) return;
    auto& list = d->curGroundEnemyBionts;
    if (std::any_of(list.begin(), list.end(), [this](const Ref<Biont>& b) { return b.get() == this; })) return;
    list.emplace_back(this);
    (boss ? d->curAttackBossNum : d->curAttakEnemyNum) += 1.f;
}

void SpawnerGrunt::OnDisable() {
    if (clearsDeadOnDisable) isDead = false;
}

void SpawnerGrunt::Kill() {
    // While isDead holds, a second call must not lower the counter again, say from 0 to -1.
    if (isDead) return;
    isDead = true;
    if (Data* d = Data::self) {
        (boss ? d->curAttackBossNum : d->curAttakEnemyNum) -= 1.f;
        std::erase_if(d->curGroundEnemyBionts, [this](const Ref<Biont>& b) { return b.get() == this; });
    }
    // Comes last because it triggers OnDisable, which may clear isDead; setting the flag
    // afterwards would undo that.
    gameObject().SetActive(false);
}

void SpawnerFixture::SetUp() {
    TypeRegistry::Register<SpawnerGrunt>("SpawnerGrunt", [](TypeBuilder<SpawnerGrunt>& t) {
        t.base<Biont>()
            .field("boss", &SpawnerGrunt::boss)
            .field("clearsDeadOnDisable", &SpawnerGrunt::clearsDeadOnDisable);
    });
    SpawnerGrunt::shown.clear();
    StartPlayWithoutTargets();
    // The companion plane: rooms wait while it is missing.
    GameObject* plane = w.Create("FollowC");
    plane->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 6.f, 0.f));
    plane->AddComponent<FollowC>()->curHp = 100;
}

PrefabRef SpawnerFixture::Grunt(bool boss, bool clearsDeadOnDisable) {
    auto p = std::make_shared<Prefab>();
    p->path = "Test/Grunt" + std::to_string(grunts_++);
    p->doc = {
        {"name", "Grunt"},
        {"components", {{{"type", "SpawnerGrunt"}, {"boss", boss}, {"clearsDeadOnDisable", clearsDeadOnDisable}}}}};
    return PrefabRef(std::shared_ptr<Prefab>(p));
}

EnemyClass SpawnerFixture::Entry(const PrefabRef& obj, float nextTime, bool deadCreat, bool special) {
    EnemyClass e;
    e.Obj = obj;
    e.NextTime = nextTime;
    e.isDeadCreat = deadCreat;
    e.isSpecialEnemy = special;
    return e;
}

EnemyCreat* SpawnerFixture::Room(EnemyCreatType type, std::vector<EnemyCreat::Wave> waves, bool last, float firstTm) {
    const Vector3 at = tank()->transform().position();
    GameObject* go = w.Create("Room");
    // Stays inactive until the collider, waves and doors are in place, so the room does not go
    // live half built.
    go->SetActive(false);
    go->transform().SetPosition(at + Vector3(0.f, 30.f, 0.f));
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(4.f, 4.f, 4.f);
    auto* room = go->AddComponent<EnemyCreat>();
    room->enemyCreateType = type;
    room->EnemyWaves = std::move(waves);
    room->isEndAttackRoom = last;
    room->FirstEnemyCreatTm = firstTm;
    for (float dz : {-10.f, 10.f}) {
        GameObject* door = w.Create(dz < 0 ? "Door0" : "Door1", &go->transform());
        door->transform().SetPosition(at + Vector3(0.f, 0.f, dz));
        door->SetActive(false);
        room->DoorTFs.emplace_back(&door->transform());
    }
    go->SetActive(true);
    return room;
}

void SpawnerFixture::EnterRoom(EnemyCreat* room) {
    // Lowered onto the tank, so the physics reports the tank entering the trigger.
    room->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 1.f, 0.f));
    // This wait passes at once if isAttackMode is still set from an earlier room, so callers that
    // reuse the level reset it first. A failed ASSERT leaves only this helper, not the calling
    // test.
    ASSERT_TRUE(w.RunUntil([&] { return data->isAttackMode; }, 30)) << w.log().Dump();
    ASSERT_TRUE(w.RunUntil([&] { return room->isModeStart; }, 600));
}

std::vector<SpawnerGrunt*> SpawnerFixture::Alive() const {
    std::vector<SpawnerGrunt*> out;
    for (const auto& r : SpawnerGrunt::shown)
        if (SpawnerGrunt* g = r.get(); g && !g->isDead && g->gameObject().activeInHierarchy()) out.push_back(g);
    return out;
}

void SpawnerFixture::KillAll() {
    for (SpawnerGrunt* g : Alive())
        g->Kill();
}
