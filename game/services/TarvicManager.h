#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

// The server bridge. Only its switches from the packs-list reply are here so far; they stay off until a
// reply sets them.
class TarvicManager : public eng::Behaviour {
public:
    static TarvicManager* self;

    bool beGetBWC = false;
    bool ShowBigGold = false;
    bool bePopRole = false;
    bool is4399 = false;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<TarvicManager>& t);
};
