#pragma once
#include "engine/core/Behaviour.h"

// The energy counter. Only the current value and the grant are here so far.
class EnargyMgr : public eng::Behaviour {
public:
    static EnargyMgr* self;

    static constexpr int MAX_NUM = 30;

    int curEnargy = 0;

    void Awake() override;
    void OnDestroy() override;

    // Adds without capping at the maximum.
    void AddEnargy(int num);
    // Spends (num < 0) or adds points, capped at MAX_NUM; false, changing nothing, when spending with none left.
    bool updateEnargy(int num);
};
