#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Clips its children to its rect. Pointers outside it do not reach them.
class RectMask2D : public Behaviour {
public:
    void Awake() override { gameObject().EnsureRectTransform(); }

    static void Register(TypeBuilder<RectMask2D>& t);
};

} // namespace eng
