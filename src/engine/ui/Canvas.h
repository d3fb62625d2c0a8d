#pragma once

#include "engine/ui/InterfaceParts.h"

namespace vantorel {

/// Shows the graphics below it. A root canvas fits itself to the screen, so that world space below it is screen pixels
/// with y up. A nested one gives its subtree a sort order or a pointer switch of its own.
class Canvas final : public Component {
public:
    /// In canvas units. A root canvas is always this wide, and at least this high.
    static inline const Vec2 REFERENCE_SIZE{1080, 1920};

    void Describe(Fields& fields) override;
    void Introduce(InterfaceParts& parts) override { parts.canvas = this; }

    /// Screen pixels in one canvas unit.
    static float PixelsPerUnit();

    void FitToScreen();

    /// Higher is in front; equal orders follow the tree.
    int sortOrder = 0;

    /// Lifts a nested canvas to its `sortOrder`, free of the masks and pointer switches above it.
    bool overrideSorting = false;

    /// Off, the pointer passes through the whole subtree.
    bool takesPointer = true;

    /// Whether a root canvas hides what lies beside its portrait column in a wide window. Turn it off for graphics that
    /// follow the 3D world.
    bool clipsToColumn = true;

private:
    void Create() override;
};

/// Between screen pixels and the space of an object on a canvas, whose origin is its pivot.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
Vec2 LocalToScreen(const Object& object, Vec2 localPoint);

/// The upright bounds of a rectangle, in screen pixels.
Rect ScreenBounds(const Pose& pose, const Rect& rect);
Rect ScreenBounds(const Object& object);

}  // namespace vantorel
