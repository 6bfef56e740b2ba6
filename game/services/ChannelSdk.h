#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/BuildChannnel.h"

// The boot scene's holder of the store channel's own SDK: when it wakes it adds the one wrapper of the build's
// channel (InitSet buildChannel) to its object and keeps the object across scene loads. The 360, Baidu, Anzhi
// and OPPO builds get SanLiuLing, BaiduInit, AnZhi and OppoInit; every other build gets none, and the callers'
// tests of the wrapper's `self` keep the game running without it. The first holder to wake stays.
class ChannelSdk : public eng::Behaviour {
public:
    static ChannelSdk* self;

    void Awake() override;
    void OnDestroy() override;

    // Adds the wrapper of `channel` to `go`; false for a channel without one.
    static bool AddWrapper(eng::GameObject& go, BuildChannnel channel);
};
