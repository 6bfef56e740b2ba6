#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// The registry of vehicle templates by role index, from which every level creates the player's tank and plane.
class GamePlayers : public eng::Behaviour {
public:
    static GamePlayers* self;

    std::vector<eng::PrefabRef> players;
    std::vector<eng::PrefabRef> followCs;
    std::vector<eng::PrefabRef> followTs;
    std::vector<eng::PrefabRef> playerCombination;
    eng::PrefabRef battleJudge;
    std::vector<eng::AssetRef<eng::AnimatorController>> battleAnimator;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<GamePlayers>& t);
};
