#include "engine/scene/GameTime.h"

#include "engine/core/Math.h"

namespace vantorel {
namespace {

constexpr double STEPS_PER_SECOND = 50;
static_assert(static_cast<float>(1 / STEPS_PER_SECOND) == STEP_SECONDS);

/// After a stall the game slows down instead of leaping ahead.
constexpr double LONGEST_FRAME_SECONDS = 0.1;

/// Frame times are sums of sixtieths; a step that falls on a frame must not miss it by a rounding error.
constexpr double ROUNDING_SECONDS = 1e-7;

}  // namespace

float GameTime::StepShare() const {
    return Clamp01(static_cast<float>((frameTime - StepTime(steps)) * STEPS_PER_SECOND));
}

double GameTime::StepTime(std::uint64_t step) {
    return static_cast<double>(step) / STEPS_PER_SECOND;
}

void GameTime::BeginFrame(double seconds) {
    seconds = std::min(seconds, LONGEST_FRAME_SECONDS);
    ++frame;
    frameTime += seconds * scale;
    frameDelta = static_cast<float>(seconds * scale);
    unscaledDelta = static_cast<float>(seconds);
}

bool GameTime::BeginStep() {
    inStep = StepTime(steps + 1) <= frameTime + ROUNDING_SECONDS;
    steps += inStep ? 1 : 0;
    return inStep;
}

}  // namespace vantorel
