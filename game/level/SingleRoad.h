#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

class RoadCreatTrigger;

// One piece of the endless road: where the next piece attaches, and the trigger that asks for it.
class SingleRoad : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> lastRoad;
    eng::Ref<RoadCreatTrigger> trigger;

    void Start() override;

    static void Register(eng::TypeBuilder<SingleRoad>& t);
};
