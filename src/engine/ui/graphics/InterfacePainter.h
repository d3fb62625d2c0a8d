#pragma once

#include "engine/render/flat/FlatPainter.h"

namespace vantorel {

/// Draws the Interface's graphics. A frame is: Collect, then the 3D world unless it is covered, then Paint.
class InterfacePainter {
public:
    /// Needs no GL.
    void Collect();
    bool CoversScreen() const { return list.CoversScreen(); }
    void Paint() { painter.Paint(list); }

    const DrawList& Collected() const { return list; }

private:
    FlatMesh mesh;
    DrawList list;
    FlatPainter painter;
};

}  // namespace vantorel
