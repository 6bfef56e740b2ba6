#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children one after another along an axis, `spacing` apart, aligned across it; with
// childForceExpand on the cross axis they are stretched across the area.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    static void Register(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange(const Rect& area, const std::vector<RectTransform*>& children) override;

private:
    bool vertical_;
};

} // namespace eng
