#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/level/ChapterMgr.h"

#include <vector>

class Biont;

// The boar's call object: while it is shown it spawns the monster waves of the current chapter row ahead of
// the tank, one entry at a time, each wave after the last is cleared; past the last wave it hides itself.
class Boss1CallMonster : public eng::Behaviour {
public:
    eng::Ref<Biont> specialBiont;
    eng::Ref<Biont> deadCreatBiont;
    eng::Ref<Biont> LastBiontOfWave;
    bool ishaveSpecialBiont = false;
    bool isDeadCreat = false;
    float WaitTime = 0.f;
    int CurWaveI = 0;
    int CurBiontCreatI = 0;
    eng::Vector3 creatPos;
    std::vector<ChapterMgr::Wave> EnemyWaves;

    // The endless mode always calls the waves of this row.
    static constexpr int EndlessRow = 2;

    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<Boss1CallMonster>& t);

private:
    void CreatEnemy();
    static bool IsGone(const Biont* b);
};
