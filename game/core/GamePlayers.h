#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"

#include <vector>

// The registry of vehicle templates by role index. Only the plane templates are needed so far.
class GamePlayers : public eng::Behaviour {
public:
    static GamePlayers* self;

    std::vector<eng::PrefabRef> followCs;

    void Awake() override;
    void OnDestroy() override;
};
