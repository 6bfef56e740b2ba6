#pragma once
#include "game/level/ChapterMgr.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include <vector>

// The PK mode's manager. Only its start-up entry is here so far: it notes that it was prepared.
class BattleModeManager : public eng::Behaviour {
public:
    static BattleModeManager* mInstance;
    bool beInit = false;
    // What a PK win and a PK loss pay.
    std::vector<GameItem> pkSuccessReward;
    std::vector<GameItem> pkFailReward;

    void Awake() override;
    void OnDestroy() override;
    void InitManager();
};
