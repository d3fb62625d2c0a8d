#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace vantorel {

inline constexpr double FRAME_SECONDS = 1.0 / 60;
inline constexpr float STEP_SECONDS = 0.02f;

/// Scaled game time, in seconds. Inside a physics step it is that step's time.
class GameTime final : public Service<GameTime> {
public:
    GameTime() : Service(this) {}

    double Now() const { return inStep ? StepTime(steps) : frameTime; }
    float Delta() const { return inStep ? STEP_SECONDS : frameDelta; }
    float UnscaledDelta() const { return unscaledDelta; }
    std::uint64_t Frame() const { return frame; }
    std::uint64_t Steps() const { return steps; }

    /// How far the frame has come from the last physics step toward the next, from 0 to 1.
    float StepShare() const;

    /// 0 holds physics steps, timed waits and tweens, but not frames or input.
    float scale = 1;

private:
    friend class World;

    static double StepTime(std::uint64_t step);
    void BeginFrame(double seconds);

    /// False when no further step is due in this frame.
    bool BeginStep();

    double frameTime = 0;
    float frameDelta = 0;
    float unscaledDelta = 0;
    std::uint64_t frame = 0;
    std::uint64_t steps = 0;
    bool inStep = false;
};

}  // namespace vantorel
