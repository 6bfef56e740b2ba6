/*
 * Launches one missile per spawn entry, at once or after its delay, and collects them in
 * CreatBullet. When the list is as long as spawns, a single routine waits skyWaitTm, gathers the
 * visible enemies and shares them out. The missiles hover at their apex until that call to
 * SetTarget reaches them.
 */
#include "game/player/T3MissileCreat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/math/Quaternion.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/T3Missile.h"

#include <algorithm>

using namespace eng;

void T3MissileCreat::Awake() {
    CreatPointTF = &transform();
}

void T3MissileCreat::OnEnable() {
    // Missiles of an earlier launch must go, or the size comparison in Update would count them.
    CreatBullet.clear();
    isAlreadSetTarget = false;
    for (auto& s : spawns) {
        if (s.delayTime > 0.f)
            s.curDelayTime = s.delayTime;
        else
            SpawnOne(s);
    }
}

void T3MissileCreat::SpawnOne(Spawn& s) {
    Data* d = Data::self;
    Transform* p = CreatPointTF.get();
    if (!d || !d->objectPool || !p || !s.Objs) return;
    const Quaternion rot = p->rotation() * Quaternion::Euler(CreatRotate);
    // Only a missile that was really spawned is recorded, and its place in the list becomes its
    // number for targeting.
    if (GameObject* m = d->objectPool->SetSpawn(s.Objs, s.addPointLocalV3 + p->position(), rot))
        CreatBullet.emplace_back(m);
}

void T3MissileCreat::Update() {
    for (auto& s : spawns) {
        if (s.curDelayTime <= 0.f) continue;
        s.curDelayTime -= Tool::deltaTime;
        if (s.curDelayTime <= 0.f) SpawnOne(s);
    }
    // Targets are shared out over the full volley, so every entry has to have produced its missile
    // first; the flag limits this to once per enable.
    if (CreatBullet.size() == spawns.size() && !spawns.empty() && !isAlreadSetTarget) {
        StartRoutine(SetTargets());
        isAlreadSetTarget = true;
    }
}

// Spreads four missiles over the enemies: two enemies get 0, 0, 1, 1, three get 0, 1, 2, 2, and
// four or more get one missile each. The default case returns the missile number unchanged, so it
// relies on the caller staying below 4. No enemies gives -1.
int T3MissileCreat::TargetIndex(int missile, int enemies) {
    if (enemies <= 0) return -1;
    switch (enemies) {
    case 1:
        return 0;
    case 2:
        return missile < 2 ? 0 : 1;
    case 3:
        return std::min(missile, 2);
    default:
        return missile;
    }
}

Routine T3MissileCreat::SetTargets() {
    // Enemies are read after the wait, so the choice reflects who is alive and visible then.
    co_await WaitSeconds{skyWaitTm};
    enemyList.clear();
    if (Data* d = Data::self) {
        enemyList = d->curGroundEnemyBionts;
        // Ground enemies come first in the list, so they are served before flying ones when there
        // are more than four.
        enemyList.insert(enemyList.end(), d->curSkyEnemyBionts.begin(), d->curSkyEnemyBionts.end());
    }
    // Empties references that have gone null too, which lets the loop below dereference entries
    // without checking.
    std::erase_if(enemyList,
                  [](const Ref<Biont>& b) { return !b || !Biont::IsInCameraView(b->transform().position()); });
    const int n = static_cast<int>(enemyList.size());
    for (int i = 0; i < static_cast<int>(CreatBullet.size()) && i < 4; ++i) {
        GameObject* m = CreatBullet[i].get();
        T3Missile* missile = m ? m->GetComponent<T3Missile>() : nullptr;
        if (!missile) continue;
        const int k = TargetIndex(i, n);
        // With no enemy in view, the missile still gets a point one unit along +Z from itself,
        // because without a target it would go on hovering.
        const Vector3 target =
            k < 0 ? m->transform().position() + Vector3(0.f, 0.f, 1.f) : enemyList[k]->transform().position();
        missile->SetTarget(target, i);
    }
}
