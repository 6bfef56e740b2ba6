#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// The PK mode's manager. Only its start-up entry is here so far: it notes that it was prepared.
class BattleModeManager : public eng::Behaviour {
public:
    static BattleModeManager* mInstance;
    bool beInit = false;

    void Awake() override;
    void OnDestroy() override;
    void InitManager();
};
