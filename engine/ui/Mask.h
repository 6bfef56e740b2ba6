#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Clips its children to the shape of its graphic. Pointers outside its rect do not reach them.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;

    void Awake() override { gameObject().EnsureRectTransform(); }

    static void Register(TypeBuilder<Mask>& t);
};

} // namespace eng
