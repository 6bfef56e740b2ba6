#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyInitial.h"

#include <vector>

class Biont;

// One wave of the fly section: it creates its entries one after another at points of the play area, starts each on
// its paths, and is over once everything it created has gone (killed or flown out and recycled).
class FlyEnemyWaveCreat : public eng::Behaviour {
public:
    // The running wave, for callers that reach the live list through it.
    static FlyEnemyWaveCreat* self;
    // The live enemies of the running wave.
    static int CurFlyEnemyNum;
    static std::vector<eng::Ref<eng::GameObject>> enemyList;

    // Seconds after the previous wave is over before this one starts.
    float waitTime = 1.f;
    std::vector<EnemyInitial> enemyCreats;
    int curEnemyCreatIndex = 0;
    float curWaitTime = 0.f;
    float NextWaitTime = 0.f;
    eng::Ref<Biont> DeadBiontObj;
    eng::Ref<eng::GameObject> beDeadCreatObj;
    eng::Ref<eng::GameObject> DeadWaveBiontObj;
    bool beWaveCreatOver = false;
    bool BeShowBossCome = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void AddCreateFlyEnemy(eng::GameObject* obj);
    // One of the section's enemies has gone (killed, or recycled after leaving the area).
    static void RemoveFlyEnemy(eng::GameObject* obj);
    bool BeCreatWaveOver() const { return beWaveCreatOver; }

private:
    void CreatEnemy(const EnemyInitial& entry);
};
