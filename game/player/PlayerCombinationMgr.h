#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/Data.h"

#include <vector>

// The combined form's manager. Only the gauge, whether the combined form is in play and which one, and the
// configuration the HUD reads are here so far.
class PlayerCombinationMgr : public eng::Behaviour {
public:
    struct PlayerCombinationConfig {
        Data::PlayerProperty playerProperty;
    };

    bool beCombinationIng = false;
    // The transformation animation plays.
    bool beCombinaAni = false;
    int transCombinaIndex = 0;
    int combinationRoleI = 0;
    int killBossCollectN = 1;
    int killEnemyCollectN = 1;
    int curCollectN = 0;
    int maxCollectN = 100;
    std::vector<PlayerCombinationConfig> combinationConfig;

    // Null when there is no manager.
    static PlayerCombinationMgr* Instance() { return mInstance; }
    bool BeCombinationIng() const { return beCombinationIng; }
    int GetCombinationRoleI() const { return combinationRoleI; }
    // The gauge grows only while the current tank is one of the tanks 4 to 6.
    void AddCombinationCollect(int n);
    void SetCombinationCollectN(int index, int add, bool toMax);
    // Gauge emptied, not combined.
    void InitCombination();

    void Awake() override;
    void OnDestroy() override;

private:
    static PlayerCombinationMgr* mInstance;
};
