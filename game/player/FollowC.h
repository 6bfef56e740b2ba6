#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Biont.h"

// The companion plane. Only what a trial swap touches is here so far.
class FollowC : public Biont {
public:
    enum class StateEnum {
        Stand = 0,
        FlyShoot_Ready = 14,
    };

    static FollowC* self;

    int id = 0;
    eng::Ref<eng::Transform> jishenTF;
    bool istryfly = false;
    bool iswudi = false;
    StateEnum curState = StateEnum::Stand;

    void Awake() override;
    void OnDestroy() override;

    void SetState(StateEnum state) { curState = state; }
};
