/*
 * Creates the enemies of one wave in list order and decides when the wave is finished. Enabling
 * the object starts it from its first entry; Update then waits out the delay, spawns an entry from
 * the pool at a point of the play area and gives it its paths. Spawned objects go into a static
 * list that RemoveFlyEnemy shortens as they leave, and the over flag is raised only after the last
 * entry has been handled and that list is empty.
 */
#include "game/modes/FlyEnemyWaveCreat.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/MovePathControl.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowC.h"

#include <algorithm>

using namespace eng;

FlyEnemyWaveCreat* FlyEnemyWaveCreat::self = nullptr;
int FlyEnemyWaveCreat::CurFlyEnemyNum = 0;
std::vector<Ref<GameObject>> FlyEnemyWaveCreat::enemyList;

// The live list and its count are static and shared by all waves, so a starting wave clears them;
// leftovers of an earlier wave would otherwise hold it open. NextWaitTime at zero lets the first
// entry appear without a delay.
void FlyEnemyWaveCreat::OnEnable() {
    self = this;
    curEnemyCreatIndex = 0;
    curWaitTime = 0.f;
    NextWaitTime = 0.f;
    DeadBiontObj = nullptr;
    beDeadCreatObj = nullptr;
    beWaveCreatOver = false;
    BeShowBossCome = false;
    CurFlyEnemyNum = 0;
    enemyList.clear();
}

void FlyEnemyWaveCreat::OnDisable() {
    DeadBiontObj = nullptr;
    beDeadCreatObj = nullptr;
    DeadWaveBiontObj = nullptr;
    // Another wave may have claimed self by now, so it is cleared only by its current holder.
    if (self == this) self = nullptr;
}

void FlyEnemyWaveCreat::OnDestroy() {
    if (self == this) self = nullptr;
}

void FlyEnemyWaveCreat::Update() {
    // An entry marked beDeadCreat holds the wave until its object is dead or inactive. The clock
    // stands still meanwhile, so the NextTime of that entry starts counting only afterwards.
    if (GameObject* awaited = beDeadCreatObj.get()) {
        const Biont* b = DeadBiontObj.get();
        if ((b && b->isDead) || !awaited->activeInHierarchy()) {
            DeadBiontObj = nullptr;
            beDeadCreatObj = nullptr;
        }
        return;
    }
    if (curEnemyCreatIndex < static_cast<int>(enemyCreats.size())) {
        curWaitTime += Tool::deltaTime;
        if (curWaitTime < NextWaitTime) return;
        const EnemyInitial& entry = enemyCreats[static_cast<size_t>(curEnemyCreatIndex)];
        CreatEnemy(entry);
        ++curEnemyCreatIndex;
        curWaitTime = 0.f;
        // The delay comes from the entry just handled: a NextTime of 3 puts the following entry
        // three seconds later. An entry that could not be made still moves the index on, so it
        // cannot stall the wave.
        NextWaitTime = entry.NextTime;
        return;
    }
    // Forget copies destroyed outright; they can no longer report that they have gone.
    std::erase_if(enemyList, [](const Ref<GameObject>& r) { return !r; });
    if (enemyList.empty() && CurFlyEnemyNum <= 0) beWaveCreatOver = true;
}

void FlyEnemyWaveCreat::CreatEnemy(const EnemyInitial& entry) {
    Data* d = Data::self;
    const FlyShootModel* fly = FlyShootModel::self;
    if (!d || !d->objectPool || !fly) {
        Log::Error("FlyEnemyWaveCreat: ", gameObject().name(), " has no object pool or fly section to create in");
        return;
    }
    const float x = FollowC::self ? FollowC::self->transform().position().x
                                  : (fly->targetPos ? fly->targetPos->position().x : transform().position().x);
    // View fractions become world points: with cameraLimitY -8 and cameraYArea 16, a
    // CreatPositionOfViewY of 0.75 gives y = -8 + 12 = 4. View X maps to world z, while world x is
    // the depth shared with the plane.
    const Vector3 at(x, fly->cameraLimitY + fly->cameraYArea * entry.CreatPositionOfViewY,
                     fly->cameraLimitZ + fly->cameraZArea * entry.CreatPositionOfViewX);
    GameObject* obj = d->objectPool->SetSpawn(entry.enemyObj, at);
    if (!obj) {
        Log::Error("FlyEnemyWaveCreat: ", gameObject().name(), " entry ", curEnemyCreatIndex, ": template \"",
                   entry.enemyObj.path(), "\" could not be made");
        return;
    }
    if (MovePathControl* m = obj->GetComponent<MovePathControl>()) m->SetInit(entry.movePaths);
    if (BossFly* boss = obj->GetComponent<BossFly>()) boss->SetBossFlyInSky(true);
    if (entry.beDeadCreat) {
        beDeadCreatObj = obj;
        // Without a Biont on the object this stays null, and the wait then ends only when the
        // object goes inactive.
        DeadBiontObj = obj->GetComponent<Biont>();
    }
    DeadWaveBiontObj = obj;
    AddCreateFlyEnemy(obj);
}

void FlyEnemyWaveCreat::AddCreateFlyEnemy(GameObject* obj) {
    if (!obj) return;
    ++CurFlyEnemyNum;
    enemyList.emplace_back(obj);
}

void FlyEnemyWaveCreat::RemoveFlyEnemy(GameObject* obj) {
    const auto it = std::find_if(enemyList.begin(), enemyList.end(),
                                 [obj](const Ref<GameObject>& r) { return r && r.get() == obj; });
    // An object that is not listed changes nothing, so a second report of the same enemy cannot
    // lower the count twice.
    if (it == enemyList.end()) return;
    enemyList.erase(it);
    --CurFlyEnemyNum;
}
