/*
 * Arranges children in a grid of equal cells: it settles the column and row counts, from a fixed
 * count or from how many cells fit, then aligns the whole block in the area and gives each child
 * its cell through Place. The children's own sizes play no part. Both counts come out as at least
 * 1, which the divisions in the loop depend on.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng {

void GridLayoutGroup::Arrange(const Rect& area, const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    // A line of cells has one gap fewer than cells, so one gap is added to the room before
    // dividing: room 320, cell 100 and gap 10 give floor(330.001 / 110) = 3. The 1e-3 keeps
    // rounding from losing a cell that just fits.
    auto fit = [](float room, float cell, float gap) {
        return cell + gap > 0.f ? std::max(1, static_cast<int>(std::floor((room + gap + 1e-3f) / (cell + gap)))) : 1;
    };
    const int count = std::max(1, constraintCount);
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        // Capped at the child count, so 2 children under a count of 5 are aligned as a block of 2
        // columns.
        cols = std::min(count, n);
        // Rounds up: 7 children under a count of 3 take (7 + 2) / 3 = 3 rows.
        rows = (n + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(count, n);
        cols = (n + count - 1) / count;
    } else if (startAxis == Axis::Horizontal) {
        cols = std::min(fit(area.width, cellSize.x, spacing.x), n);
        rows = (n + cols - 1) / cols;
    } else {
        rows = std::min(fit(area.height, cellSize.y, spacing.y), n);
        cols = (n + rows - 1) / rows;
    }
    const float blockW = cellSize.x * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1);
    const float blockH = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
    // The difference is negative when the block is wider than the area; a centred block then
    // sticks out equally on both sides.
    const float x0 = area.x + (area.width - blockW) * AlignX();
    const float y0 = area.y + (area.height - blockH) * AlignY();
    // Along the start axis first: row by row, or column by column.
    const bool byRows = startAxis == Axis::Horizontal;
    for (int i = 0; i < n; ++i) {
        // By rows with 3 columns, child 4 lands in column 4 % 3 = 1 of row 4 / 3 = 1.
        const int col = byRows ? i % cols : i / rows;
        const int row = byRows ? i / cols : i % rows;
        Place(*children[static_cast<size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

void GridLayoutGroup::Register(TypeBuilder<GridLayoutGroup>& t) {
    t.base<LayoutGroup>()
        .field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("startAxis", &GridLayoutGroup::startAxis)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount);
}

} // namespace eng
