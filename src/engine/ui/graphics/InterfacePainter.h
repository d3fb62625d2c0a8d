#pragma once

#include "engine/core/Color.h"
#include "engine/render/flat/FlatPainter.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/PictureFrame.h"
#include "engine/ui/PlacedGraphic.h"

namespace vantorel {

/// Draws the Interface's graphics. A frame is: Collect, then the 3D world unless it is covered, then Paint.
class InterfacePainter {
public:
    /// Needs no GL. Leaves out the scenes that the frame made, until the next. `emptyWorld` is the colour that the 3D
    /// world fills the screen with while it shows nothing else (Renderer::EmptyWorld).
    void Collect(std::optional<Color> emptyWorld = std::nullopt);

    /// Whether nothing of the 3D world would show.
    bool CoversScreen() const { return isHolding || list.CoversScreen(); }
    void Paint();
    bool WarmUp(Vec2 screenSize) { return painter.WarmUp(screenSize); }

    /// In front of what is held still, while something is.
    const DrawList& Collected() const { return list; }

    /// The graphics below `root` alone, over `background`, cut to the root's rectangle on the screen. Needs GL, and
    /// leaves the next frame to Collect again.
    Bitmap Photograph(const Object& root, Color background);

private:
    using Wanted = std::function<bool(const Object&)>;

    void CollectWhere(const Wanted& wanted);
    void CollectInto(DrawList& into, std::span<const PlacedGraphic> graphics, const Wanted& wanted);

    FrameTarget photoFrame;
    FlatMesh mesh;
    DrawList list;
    FlatPainter painter;

    /// What lies behind a group that holds it still, while one does: drawn into `still` as the hold begins, over
    /// `stillBackground`, and collected every frame, so that its pictures stay loaded.
    DrawList behind;
    PictureFrame still;
    Color stillBackground;
    bool isHolding = false;
    bool isStillDrawn = false;
    std::uint64_t collectedFrame = 0;
};

}  // namespace vantorel
