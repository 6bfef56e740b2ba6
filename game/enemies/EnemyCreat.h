#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyClass.h"
#include "game/enemies/EnemyCreatType.h"

#include <vector>

class Biont;

// A room of a level: the tank entering its trigger closes the doors, bounds the camera between them, creates the
// room's waves one entry after another around the view (a boss wave first stops the action for its entrance),
// and once every wave is created and dead opens the room again, or wins the level in the last room.
class EnemyCreat : public eng::Behaviour {
public:
    struct BossClass {
        eng::PrefabRef Obj;
        // Where the boss stands in a Lock room.
        eng::Ref<eng::Transform> enemyCreatPosition;
    };

    struct Wave {
        std::vector<EnemyClass> Enemys;
        // When not empty the wave opens with a boss entrance; only the first entry is used.
        std::vector<BossClass> BossEnemys;
    };

    // [0] the start side, [1] the end side.
    std::vector<eng::Ref<eng::Transform>> DoorTFs;
    EnemyCreatType enemyCreateType = EnemyCreatType::Freedom;
    // Height of a boss above the tank in a Freedom room.
    float enemyCreatHigh = 3.f;
    // Seconds from entering to the start of the fight.
    float FirstEnemyCreatTm = 0.f;
    std::vector<Wave> EnemyWaves;
    // The last room: clearing it wins the level (or ends the endless mission).
    bool isEndAttackRoom = false;

    // Run-time state.
    int CurWaveI = 0;
    int CurBiontCreatI = 0;
    float WaitTime = 0.f;
    bool isModeStart = false;
    bool isModeOver = false;
    bool isSpawnOver = false;
    bool isCreatingBoss = false;
    bool isCreatBoss = false;
    bool ishaveSpecialBiont = false;
    eng::Ref<Biont> specialBiont;
    bool isDeadCreat = false;
    eng::Ref<Biont> deadCreatBiont;
    eng::Ref<Biont> LastBiontOfWave;
    bool recordDoor0 = false;
    bool recordDoor1 = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void StartSpawnEnemy();
    // One creation step of the current wave.
    void CreatEnemy();
    // The per-frame pacing of the creations.
    void createEnemyWithWaves();
    eng::Routine StartSetBoss(std::vector<BossClass> bosses);
    void ShowEnemyWaves();
    // Opens the room: doors hidden, the camera back to its default framing and bounds, the tank facing right.
    void StartSetPlayerCanControl();

    // Dead, destroyed, or no longer in play (recycled by a pool, or a path actor that left): nothing to wait for.
    static bool IsGone(const Biont* b);

private:
    // An actor this room created, and what it added to the live counters when it was shown.
    struct Spawned {
        eng::Ref<Biont> biont;
        bool countedEnemy = false;
        bool countedBoss = false;
    };
    std::vector<Spawned> spawned_;

    // Actors of this room that left play without their death accounting (recycled, destroyed) give back what
    // they added to the live counters, so the room can still end.
    void SettleGoneEnemies();
    Biont* Track(eng::GameObject* go, float enemiesBefore, float bossesBefore);
    void SetDoorsActive(bool show);
    void RestoreDoors();
    eng::Vector3 PlayerPos() const;
};
