/*
 * Lays children out in a line, one routine serving both directions by indexing vector components
 * as main and cross axis. A first pass measures the children and their total length; a second
 * moves a cursor along the main axis and hands each position and size to Place.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& area, const std::vector<RectTransform*>& children) {
    // Also keeps size() - 1 below from wrapping around, since it is unsigned.
    if (children.empty()) return;
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const bool stretchCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const Vector2 areaSize = area.size();
    std::vector<Vector2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        Vector2 s = RectTransformUtility::LocalRect(*c).size();
        // Only the cross size is stretched; along the main axis a child keeps its own size
        // whatever that axis's expand flag says.
        if (stretchCross) s[cross] = areaSize[cross];
        total += s[main];
        sizes.push_back(s);
    }
    const float alignMain = vertical_ ? AlignY() : AlignX();
    const float alignCross = vertical_ ? AlignX() : AlignY();
    // Sizes 50 and 30 with spacing 10 total 90; centred in an area of 200 they start at (200 - 90)
    // * 0.5 = 55.
    float at = (areaSize[main] - total) * alignMain;
    for (size_t k = 0; k < children.size(); ++k) {
        // Reversing changes only which child is taken next; the cursor still runs forward, so the
        // last child comes first.
        const size_t i = reverseArrangement ? children.size() - 1 - k : k;
        const Vector2& s = sizes[i];
        Vector2 offset;
        offset[main] = at;
        offset[cross] = (areaSize[cross] - s[cross]) * alignCross;
        Place(*children[i], area.x + offset.x, area.y + offset.y, s);
        at += s[main] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Register(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.base<LayoutGroup>()
        .field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

} // namespace eng
