#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Biont.h"
#include "game/enemies/MovePathInformation.h"

// Homing flight: turns towards the tracked actor each frame until it has flown past it along the level axis,
// then flies straight on.
class MoveTracker : public MovePathInformation {
public:
    eng::Ref<eng::Transform> trackerTargetTF;
    bool beTargetDead = false;
    eng::Ref<Biont> tarckerObj;
    // The tracked actor lay at smaller z than the mover when the homing began.
    bool BeLeft = false;
    bool BeLostTracker = false;

    MoveTracker() = default;
    explicit MoveTracker(const MovePathInformation& from);

    // Without a tracked transform the mover flies straight from the start.
    void SetInit(eng::Transform* parentTF, eng::Transform* trackerTF);
    void Update() override;
    bool BeCheckMoveEnd() override;
};
