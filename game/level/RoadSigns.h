#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace eng {
class Text;
}

// A distance sign of the endless road: shows the distance and one icon picked at random, and goes back to the
// road's pool once the tank has passed it and it is out of view during a fight.
class RoadSigns : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> icon;
    eng::Ref<eng::Text> num;
    bool isHide = false;
    // Seconds before a passed sign goes back to the pool.
    static constexpr float kHideDelay = 15.f;

    void OnEnable() override;
    void Update() override;
    void SetData(int dis);

    static void Register(eng::TypeBuilder<RoadSigns>& t);
};
