#pragma once

#include "engine/core/Color.h"
#include "engine/render/flat/FlatPainter.h"
#include "engine/render/gl/FrameTarget.h"

namespace vantorel {

/// Draws the Interface's graphics. A frame is: Collect, then the 3D world unless it is covered, then Paint.
class InterfacePainter {
public:
    /// Needs no GL. Leaves out the scenes that the frame made, until the next.
    void Collect();
    bool CoversScreen() const { return list.CoversScreen(); }
    void Paint() { painter.Paint(list); }
    bool WarmUp(Vec2 screenSize) { return painter.WarmUp(screenSize); }

    const DrawList& Collected() const { return list; }

    /// The graphics below `root` alone, over `background`, cut to the root's rectangle on the screen. Needs GL, and
    /// leaves the next frame to Collect again.
    Bitmap Photograph(const Object& root, Color background);

private:
    void CollectWhere(const std::function<bool(const Object&)>& wanted);

    FrameTarget photoFrame;
    FlatMesh mesh;
    DrawList list;
    FlatPainter painter;
};

}  // namespace vantorel
