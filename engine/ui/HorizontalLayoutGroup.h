/*
 * Selects the horizontal axis of the shared line layout by passing false for its vertical flag;
 * the arranging is inherited.
 */
#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Register(TypeBuilder<HorizontalLayoutGroup>& t);
};

} // namespace eng
