#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

class UICamera;

// A showcase of one tank model by index, for the goal, result, revive and offer screens. The models are copied
// once under their parents in tanksItem; without slots set, the direct children are the slots.
class ShowTanks : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> uiTanks;
    std::vector<eng::Ref<eng::Transform>> tanksItem;
    std::vector<eng::Ref<eng::Transform>> tanks;
    eng::Ref<UICamera> cameraTF;
    int roleI = 0;
    // The index on show; -1 before the first call.
    int showIndex = -1;

    void Awake() override;

    void showTanks(int index);

    static void Register(eng::TypeBuilder<ShowTanks>& t);
};
