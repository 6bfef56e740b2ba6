/*
 * Fixes the shared layout group to its vertical direction by passing true to its constructor,
 * adding no state.
 */
#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Register(TypeBuilder<VerticalLayoutGroup>& t);
};

} // namespace eng
