#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Settings shared by everything below an object. Only blocksRaycasts decides hit testing (a
// fully transparent group still takes pointers); interactable false makes the selectables
// below refuse interaction. A group with ignoreParentGroups hides the groups above it.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Register(TypeBuilder<CanvasGroup>& t);
};

} // namespace eng
