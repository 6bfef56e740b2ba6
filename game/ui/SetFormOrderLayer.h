#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// Lifts the renderers of a fixed list of canvases one step above their canvas, once, when it wakes.
class SetFormOrderLayer : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> pref;

    void Awake() override;

    static void Register(eng::TypeBuilder<SetFormOrderLayer>& t);
};
