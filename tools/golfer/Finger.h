#pragma once

#include <functional>

#include "engine/runtime/Engine.h"
#include "golfer/Shot.h"

namespace vantorel {

/// Works the ball ring and the camera through the real pointer, running the frames that this takes.
class Finger {
public:
    explicit Finger(Engine& engine) : Finger([&engine] { engine.RunFrame(); }) {}

    /// `runFrame` runs each frame that a stroke takes.
    explicit Finger(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    /// Nothing covers the ring.
    static bool CanReachRing();

    /// Presses the ring, draws it back and lets go once no obstacle is in the way. False when nothing was fired.
    bool Play(const Shot& shot);

    /// Drags over the course, turning the camera toward a heading as far as one stroke goes.
    void TurnCamera(float yaw);

private:
    /// Where the finger must be, with the camera as it is now, `share` of the way into the pull.
    static Vec2 PullPoint(const Shot& shot, float share);

    std::function<void()> runFrame;
};

}  // namespace vantorel
