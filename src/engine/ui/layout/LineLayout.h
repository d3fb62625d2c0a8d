#pragma once

#include "engine/ui/layout/Layout.h"

namespace vantorel {

/// Lines its children up. A child whose anchors stretch across the line is left to them on that axis.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    float spacing = 0;
    Placement align = Placement::Center;

    /// The last child comes first.
    bool reverse = false;

    /// The children take all the room across the line.
    bool stretch = false;

    /// Every child is flexible, so they share the length equally.
    bool share = false;

    /// On these the children take their graphics' preferred sizes.
    Dimensions fitChildren = Dimensions::None;

protected:
    explicit LineLayout(int along) : along(along) {}

private:
    float Measure(int axis) override;
    void Arrange(int axis) override;

    void ArrangeAlong();
    void ArrangeAcross(int axis);
    float Weight(const Cell& cell) const { return share && cell.flexible <= 0 ? 1 : cell.flexible; }

    const int along;

    /// Of the spacing and the children that are not flexible.
    float fixedLength = 0;
    float totalWeight = 0;
};

/// Children from left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

/// Children from top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

}  // namespace vantorel
