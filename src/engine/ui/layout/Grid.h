#pragma once

#include "engine/ui/layout/Layout.h"

namespace vantorel {

/// Gives its children one size and sets them in lines, from left to right and from top to bottom.
class Grid final : public Layout {
public:
    void Describe(Fields& fields) override;

    int ColumnCount() const;

    Vec2 cellSize{100};
    Vec2 spacing{0};

    /// 0 for as many as the width holds.
    int columns = 0;
    Placement align = Placement::Top;

    /// The last child comes first.
    bool reverse = false;

    /// A line that is not full follows `align` instead of keeping to the columns.
    bool alignLastLine = false;

private:
    float Measure(int axis) override;
    void Arrange(int axis) override;

    /// The length of that many cells side by side.
    float Span(int count, int axis) const;
};

}  // namespace vantorel
