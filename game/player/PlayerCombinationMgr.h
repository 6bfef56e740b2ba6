#pragma once
#include "engine/core/Behaviour.h"

// The combined form's manager. Only whether the combined form is in play is here so far.
class PlayerCombinationMgr : public eng::Behaviour {
public:
    bool beCombinationIng = false;

    // Null when there is no manager.
    static PlayerCombinationMgr* Instance() { return mInstance; }
    bool BeCombinationIng() const { return beCombinationIng; }

    void Awake() override;
    void OnDestroy() override;

private:
    static PlayerCombinationMgr* mInstance;
};
