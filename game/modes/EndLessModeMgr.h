#pragma once
#include "engine/core/Behaviour.h"

// The endless mode manager. Only the enemy strength level of the run is here so far.
class EndLessModeMgr : public eng::Behaviour {
public:
    int curEnemyLevel = 1;
    // The current wave of the run.
    int waveNum = 0;

    // Logs "mInstance is not Exist" and answers null when there is no manager.
    static EndLessModeMgr* Instance();

    void Awake() override;
    void OnDestroy() override;

private:
    static EndLessModeMgr* mInstance;
};
