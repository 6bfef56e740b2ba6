/*
 * Works through _Spawns in order, firing WaveNum waves from each group with WaveInterval between
 * them. Update holds the clock and the two position counters, and FireWave places one wave and
 * takes its objects from the shared pool. When the groups run out, or the game is won or the
 * relive panel is up, the object recycles itself unless isHideByOther is set. SetInit rewinds
 * everything for the next use.
 */
#include "game/player/SpawnBullet.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/PanelGameRelive.h"
#include "game/player/FollowTSkillBullet.h"

using namespace eng;

namespace {
bool NonZero(const Vector3& v) {
    return v.x != 0.f || v.y != 0.f || v.z != 0.f;
}
} // namespace

void SpawnBullet::Awake() {
    ThisTF = &transform();
}

void SpawnBullet::Start() {
    SetInit();
    isStarted = true;
}

void SpawnBullet::OnEnable() {
    // The first OnEnable comes before Start, which does the first rewind; from then on each reuse
    // from the pool is rewound here.
    if (isStarted) SetInit();
}

void SpawnBullet::SetInit() {
    // Zero makes the first wave fire on the next Update without a wait.
    CurWaveInterval = 0.f;
    CurSpawnI = 0;
    CurSpawnWaveI = 0;
}

void SpawnBullet::Update() {
    CurWaveInterval -= Tool::deltaTime;
    if (CurWaveInterval <= 0.f) {
        if (CurSpawnI < static_cast<int>(_Spawns.size())) {
            // A copy, so the interval and wave count read after FireWave cannot be affected by
            // what spawning does to the list.
            const Spawn g = _Spawns[static_cast<size_t>(CurSpawnI)];
            FireWave(g);
            // The interval also follows a group's last wave. With WaveNum 2 and an interval of
            // 0.5, waves come at 0 and about 0.5, and the next group, or the recycling, at about
            // 1.
            CurWaveInterval = g.WaveInterval;
            ++CurSpawnWaveI;
            if (CurSpawnWaveI >= g.WaveNum) {
                ++CurSpawnI;
                CurSpawnWaveI = 0;
            }
        } else if (!isHideByOther) {
            Pool::SetRecycleOrDestroy(&gameObject());
            // Without this return, the check below could recycle the same object a second time.
            return;
        }
    }
    Data* d = Data::self;
    if (!isHideByOther && ((d && d->isGameWin) || PanelGameRelive::bePanelActive()))
        Pool::SetRecycleOrDestroy(&gameObject());
}

void SpawnBullet::FireWave(const Spawn& g) {
    Data* d = Data::self;
    Pool* pool = d ? d->objectPool.get() : nullptr;
    if (!pool || SpawnObjs.empty()) return;
    Transform& me = transform();
    for (int i = 0; i < g.SpawnNum; ++i) {
        Vector3 p = me.position();
        // TransformDirection applies rotation only, so the X scale is multiplied in by hand to
        // keep the offset in proportion to the spawner.
        if (NonZero(g.addPositionV3)) p += me.TransformDirection(g.addPositionV3 * me.lossyScale().x);
        // The three radii are half-sizes of a box along the world axes, whatever way the spawner
        // is turned.
        if (SpawnRadiusX > 0.f) p.x += Random::Range(-SpawnRadiusX, SpawnRadiusX);
        if (SpawnRadiusY > 0.f) p.y += Random::Range(-SpawnRadiusY, SpawnRadiusY);
        if (SpawnRadiusZ > 0.f) p.z += Random::Range(-SpawnRadiusZ, SpawnRadiusZ);
        if (g.AddPointForward != 0.f) p += me.forward() * g.AddPointForward;
        // The prefab is drawn separately for each object, so one wave can mix several; drawing an
        // empty entry skips that shot.
        const PrefabRef& obj = SpawnObjs[static_cast<size_t>(Random::Range(0, static_cast<int>(SpawnObjs.size())))];
        if (!obj) continue;
        GameObject* go = pool->SetSpawn(obj, p, me.rotation() * Quaternion::Euler(g.AddRotateV3));
        if (!go) continue;
        if (g.isCtrlMove)
            if (FollowTSkillBullet* shell = go->GetComponent<FollowTSkillBullet>())
                shell->SetCtrolMove(g.MoveSpeed, g.MoveDistanceZ);
        // A zero LocalScaleV3 means the object's scale is left alone.
        if (NonZero(g.LocalScaleV3)) go->transform().SetLocalScale(g.LocalScaleV3);
    }
}

void SpawnBullet::Register(TypeBuilder<SpawnBullet>& t) {
    t.field("SpawnObjs", &SpawnBullet::SpawnObjs)
        .field("_Spawns", &SpawnBullet::_Spawns)
        .field("SpawnRadiusX", &SpawnBullet::SpawnRadiusX)
        .field("SpawnRadiusY", &SpawnBullet::SpawnRadiusY)
        .field("SpawnRadiusZ", &SpawnBullet::SpawnRadiusZ)
        .field("isHideByOther", &SpawnBullet::isHideByOther)
        .method("SetInit", &SpawnBullet::SetInit);
}
