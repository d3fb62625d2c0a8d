#pragma once

#include "engine/core/Service.h"
#include "engine/ui/PlacedGraphic.h"
#include "engine/ui/pointer/Gesture.h"

namespace vantorel {

/// Runs the 2D interface: fits the canvases, lays them out, says what is where and delivers the pointer.
class Interface final : public Service<Interface>, public Tracked {
public:
    Interface();

    /// In pixels.
    static Vec2 ScreenSize();

    /// What there is to draw, back to front. Valid until the next call or the next frame.
    std::span<const PlacedGraphic> VisibleGraphics();

    /// The graphics below `object` are about to show, as a screen does that slides in: the next frame begins decoding
    /// all their pictures that nothing can stand in for yet, side by side, so that the frames that show them one after
    /// another need not each wait for their own.
    void Anticipate(const Object& object) { anticipated.emplace_back(&object); }

    /// The graphics of what was anticipated since the last call, in no order. Valid until the next call.
    std::span<const PlacedGraphic> AnticipatedGraphics();

    /// The object of the frontmost graphic that takes the pointer there; null when a press would reach the 3D world.
    Object* ObjectAt(Vec2 screenPoint);
    bool IsUnderPointer();

    /// How many frames have begun.
    std::uint64_t FramesBegun() const { return framesBegun; }

    /// Layouts run at the end of every frame; this is for code that must read the result sooner. It also works on an
    /// object that is switched off.
    static void LayOutNow(Object& object);

private:
    friend class Canvas;

    void AddRoot(Canvas& canvas) { roots.emplace_back(&canvas); }
    void BeginFrame();
    void LayOut();

    std::vector<Ref<Canvas>> roots;
    std::vector<PlacedGraphic> visible;
    std::vector<PlacedGraphic> touchable;
    std::vector<Ref<const Object>> anticipated;
    std::vector<PlacedGraphic> ahead;
    Gesture gesture;
    std::uint64_t framesBegun = 0;
};

}  // namespace vantorel
