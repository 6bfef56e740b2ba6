/*
 * Works through a copy of one chapter row's waves, spawning at most one entry per frame. Update
 * decides when the next step is due, by a timer or by the death of a particular actor, and
 * CreatEnemy then spawns an entry, moves to the next wave or switches the object off. OnEnable
 * resets all progress, so showing the object again starts from the first wave.
 */
#include "game/enemies/Boss1CallMonster.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

using namespace eng;

// An inactive actor counts as gone too, which covers one that was switched off without being
// marked dead.
bool Boss1CallMonster::IsGone(const Biont* b) {
    return !b || b->isDead || !b->gameObject().activeInHierarchy();
}

void Boss1CallMonster::OnEnable() {
    specialBiont = nullptr;
    deadCreatBiont = nullptr;
    LastBiontOfWave = nullptr;
    ishaveSpecialBiont = false;
    isDeadCreat = false;
    WaitTime = 0.f;
    CurWaveI = 0;
    CurBiontCreatI = 0;
    EnemyWaves.clear();
    const Data* d = Data::self;
    const ChapterMgr* cm = ChapterMgr::self;
    if (!d || !cm) return;
    // With a row outside the table the list stays empty, and the first Update switches the object
    // off.
    const int row = d->curGameMode == GameMode::无尽模式 ? EndlessRow : d->selectChapterI;
    if (row >= 0 && row < static_cast<int>(cm->chaptersCtrl.size()))
        EnemyWaves = cm->chaptersCtrl[static_cast<size_t>(row)].EnemyWaves;
}

void Boss1CallMonster::Update() {
    // Once the last entry of a wave is out, the timer stands still until that actor is gone.
    // Before that the Ref is empty or its actor gone, and the timer runs.
    if (IsGone(LastBiontOfWave.get())) WaitTime -= Tool::deltaTime;
    if (isDeadCreat && IsGone(deadCreatBiont.get())) {
        isDeadCreat = false;
        deadCreatBiont = nullptr;
    }
    if (WaitTime <= 0.f && !isDeadCreat) CreatEnemy();
}

void Boss1CallMonster::CreatEnemy() {
    if (CurWaveI < 0 || CurWaveI >= static_cast<int>(EnemyWaves.size())) {
        gameObject().SetActive(false);
        return;
    }
    const ChapterMgr::Wave& wave = EnemyWaves[static_cast<size_t>(CurWaveI)];
    if (CurBiontCreatI >= 0 && CurBiontCreatI < static_cast<int>(wave.Enemys.size())) {
        const EnemyClass& e = wave.Enemys[static_cast<size_t>(CurBiontCreatI)];
        const Vector3 tank = Player::self ? Player::self->transform().position() : transform().position();
        const float area = CameraMgr::self ? CameraMgr::self->TheCameraZArea : 0.f;
        // The offset is a share of the camera's z area: a tank at z 20, an area of 30 and a value
        // of 0.5 give z 35.
        creatPos = tank + Vector3(0.f, 0.f, area * e.CreatPositionOfView);
        Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr;
        GameObject* go = pool && e.Obj ? pool->SetSpawn(e.Obj, creatPos) : nullptr;
        Biont* b = go ? go->GetComponent<Biont>() : nullptr;
        if (!b)
            Log::Error("Boss1CallMonster ", gameObject().name(), ": wave ", CurWaveI, " entry ", CurBiontCreatI,
                       " (Obj \"", e.Obj.path(), "\") gives no actor; skipped");
        if (e.isSpecialEnemy && b) {
            specialBiont = b;
            ishaveSpecialBiont = true;
        }
        // The next entry waits for this actor's death instead of a time. An entry that gave no
        // actor falls back to NextTime, so it cannot block the wave.
        if (e.isDeadCreat && b) {
            WaitTime = 0.f;
            isDeadCreat = true;
            deadCreatBiont = b;
        } else {
            WaitTime = e.NextTime;
        }
        ++CurBiontCreatI;
        if (CurBiontCreatI == static_cast<int>(wave.Enemys.size())) LastBiontOfWave = b;
        return;
    }
    // A wave with a special actor is over when that actor is gone, even if others still live.
    // Otherwise the count of attacking enemies has to reach zero.
    if (ishaveSpecialBiont) {
        if (!IsGone(specialBiont.get())) return;
        ishaveSpecialBiont = false;
        specialBiont = nullptr;
    } else if (!Data::self || Data::self->curAttakEnemyNum > 0.f) {
        return;
    }
    ++CurWaveI;
    CurBiontCreatI = 0;
}

void Boss1CallMonster::Register(TypeBuilder<Boss1CallMonster>&) {}
