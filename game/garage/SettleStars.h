#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// The star row of the level-clear screen: the stars light one after another with their sound and effect.
class SettleStars : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> starsTF;
    std::vector<eng::Ref<eng::Transform>> particlePos;
    eng::PrefabRef StarsParticle;

    void showStars(int count);

    static void Register(eng::TypeBuilder<SettleStars>& t);

private:
    eng::Routine RevealStar(int i);
};
