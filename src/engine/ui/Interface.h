#pragma once

#include "engine/core/Service.h"
#include "engine/ui/PlacedGraphic.h"

namespace vantorel {

/// Runs the 2D interface: fits the canvases, lays them out, and says what is where on the screen.
class Interface final : public Service<Interface>, public Tracked {
public:
    Interface();

    /// In pixels.
    static Vec2 ScreenSize();

    /// What there is to draw, back to front. Valid until the next call or the next frame.
    std::span<const PlacedGraphic> VisibleGraphics();

private:
    friend class Canvas;

    void AddRoot(Canvas& canvas) { roots.emplace_back(&canvas); }
    void BeginFrame();

    std::vector<Ref<Canvas>> roots;
    std::vector<PlacedGraphic> visible;
};

}  // namespace vantorel
