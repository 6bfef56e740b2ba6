#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

// A drop shadow under the graphic on the same object (drawn by a renderer; stored here).
class Shadow : public Behaviour {
public:
    Color effectColor{0.f, 0.f, 0.f, 0.5f};
    Vector2 effectDistance{1.f, -1.f};
    bool useGraphicAlpha = true;

    static void Register(TypeBuilder<Shadow>& t);
};

} // namespace eng
