#pragma once

#include <vector>

#include "engine/ui/InterfaceParts.h"

namespace vantorel {

enum class Dimensions { None, Width, Height, Both };

/// Where content goes that is smaller than the room it has.
enum class Placement { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Base of whatever sizes its object to its content and places its children, anew at the end of every frame. Axis 0 is
/// x and runs from the left; axis 1 is y and runs from the top. Scale and rotation play no part.
class Layout : public Component {
public:
    void Describe(Fields& fields) override;
    void Introduce(InterfaceParts& parts) final { parts.layout = this; }

    /// Runs every enabled layout from `root` downward, leaving out the children that are switched off.
    static void Run(Object& root);

    /// Left, top, right and bottom.
    Vec4 padding{0};

    /// On these the object takes the size of its content, within `minSize` and `maxSize`.
    Dimensions fit = Dimensions::None;
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};

protected:
    /// A child that takes part.
    struct Cell {
        Object* object;

        /// Null when the child has a layout of its own to size it.
        Graphic* graphic;
        float flexible;
    };

    static bool Includes(Dimensions dimensions, int axis);
    static float PreferredLength(Graphic& graphic, int axis);

    /// The share of the spare room that goes before the content.
    static float LeadingShare(Placement placement, int axis);

    /// The object's length without the padding.
    float Room(int axis) const { return object->RectSize()[axis] - padding[axis] - padding[axis + 2]; }

    /// Anchors the child to the left or the top, `offset` inside the padding.
    void Place(Object& child, int axis, float offset, float length) const;

    /// Valid during Measure and Arrange.
    std::vector<Cell> cells;

private:
    /// The content's length. Inner layouts are measured before outer ones, and all widths before any height.
    virtual float Measure(int axis) = 0;

    /// Outer layouts are arranged before inner ones.
    virtual void Arrange(int axis) = 0;

    static void Gather(const Object& object, Layout* layout, std::vector<Layout*>& layouts);
    void Fit(int axis);
};

}  // namespace vantorel
