#pragma once
#include "game/core/Biont.h"

// The companion tank. Only its live instance and the standby switch the boss entrances use are here so far.
class FollowT : public Biont {
public:
    static inline FollowT* self = nullptr;

    // While set the companion's own per-frame logic pauses (boss entrances).
    bool isstandby = false;
    void setisstandby(bool standby) { isstandby = standby; }

    void Awake() override { self = this; }
    void OnDestroy() override {
        if (self == this) self = nullptr;
    }
};
