/*
 * Derives each child's place from its index and the column count. The count may depend on the
 * object's width, and the number of lines on the count, so the width must be settled before the
 * height is measured. Nothing is kept between Measure and Arrange besides `cells`.
 */
#include "engine/ui/layout/Grid.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

/// Keeps rounding from costing a column that fits exactly; in canvas units.
constexpr float SLACK = 0.01f;

}  // namespace

REGISTER_ELEMENT(Grid);

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("cellSize", cellSize);
    fields.Add("spacing", spacing);
    fields.Add("columns", columns);
    fields.Add("align", align);
    fields.Add("reverse", reverse);
    fields.Add("alignLastLine", alignLastLine);
}

int Grid::ColumnCount() const {
    if (columns > 0) {
        return columns;
    }
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // A line of n cells has n - 1 gaps, hence the extra spacing: a room of 320 with cells of 100
    // and gaps of 10 gives 330.01 / 110, so 3 columns.
    return std::max(static_cast<int>((Room(0) + spacing.x + SLACK) / pitch), 1);
}

float Grid::Span(int count, int axis) const {
    return count == 0 ? 0 : (cellSize[axis] + spacing[axis]) * static_cast<float>(count) - spacing[axis];
}

float Grid::Measure(int axis) {
    const int across = ColumnCount();
    // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 lines.
    return Span(axis == 0 ? across : (static_cast<int>(cells.size()) + across - 1) / across, axis);
}

void Grid::Arrange(int axis) {
    const int count = static_cast<int>(cells.size());
    const int across = ColumnCount();
    const float room = Room(axis);
    const float whole = Measure(axis);
    for (int index = 0; index < count; ++index) {
        const auto [line, column] = std::div(index, across);
        const float span = axis == 0 && alignLastLine ? Span(std::min(across, count - line * across), axis) : whole;
        const float step = (cellSize[axis] + spacing[axis]) * static_cast<float>(axis == 0 ? column : line);
        Object& child = *cells[reverse ? count - 1 - index : index].object;
        Place(child, axis, (room - span) * LeadingShare(align, axis) + step, cellSize[axis]);
    }
}

}  // namespace vantorel
