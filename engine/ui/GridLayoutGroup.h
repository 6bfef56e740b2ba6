#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children sized to cellSize in rows (or columns) from the top left, as many to a row as fit
// unless a constraint fixes the count; the block of cells is aligned in the area.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void Register(TypeBuilder<GridLayoutGroup>& t);

protected:
    void Arrange(const Rect& area, const std::vector<RectTransform*>& children) override;
};

} // namespace eng
