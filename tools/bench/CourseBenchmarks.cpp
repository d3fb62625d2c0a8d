#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/course/round/SceneController.h"
#include "game/ui/hud/UIController.h"
#include "support/Allocations.h"
#include "support/RollingOpponents.h"

namespace vantorel {
namespace {

constexpr double LONGEST_WARM_UP = 30;
constexpr int FRAMES_A_COURSE = 600;

const Benchmark COURSE_LOAD("course_load", [](const GameLaunch& launch) {
    Game game(launch);
    game.RunFrame();
    Timings loads;
    for (const std::string& name : SceneController::ListGameLevels()) {
        loads.Time([&name] { Ref<Object>(Scenes::I->LoadNow("courses/" + name))->SetActive(false); });
    }
    Report("course_load_mean", loads.Mean(), "ms");
    Report("course_load_longest", loads.Quantile(1), "ms");
});

/// Loads the course with `frame` and sends five opponents off.
void LoadWithOpponents(Driver& driver, const std::string& course, const std::function<void()>& frame) {
    Timings load;
    load.Time([&] {
        driver.StartCourse(course);
        frame();
    });
    Report(course + "_load", load.Mean(), "ms");
    Report(course + "_load_own", load.OwnMean(), "ms");
    Report(course + "_load_processor", load.ProcessorMean(), "ms");
    Report(course + "_opponents", SendOpponentsOff(course), "balls");
}

struct PuttFrames {
    /// While the player looks over the course with the ring up, and pulls.
    Timings aiming;

    /// After each putt, while the ball rolls.
    Timings rolling;

    /// The rest of the match's frames: from the course's start until the ring first comes up, and after the rolling
    /// ones until the next turn, while the balls come to rest and the camera comes back.
    Timings waiting;
};

/// Has the golfer putt while the opponents roll, six balls in all, and times `frame` throughout, as the golfer aims,
/// after the putts and in between.
PuttFrames TimePutts(Driver& driver, const std::string& course, const std::function<void()>& frame) {
    PuttFrames frames;
    const auto wait = [&] { frames.waiting.Time(frame); };
    int timed = 0;
    driver.golfer.RunFramesWith(wait);
    while (timed < FRAMES_A_COURSE && driver.golfer.AwaitTurn()) {
        driver.golfer.RunFramesWith([&] { frames.aiming.Time(frame); });
        const bool putted = driver.golfer.Putt();
        driver.golfer.RunFramesWith(wait);
        if (!putted) {
            break;
        }
        for (int count = 0; count < FRAMES_A_SHOT; ++count, ++timed) {
            frames.rolling.Time(frame);
        }
    }
    driver.golfer.RunFramesWith({});
    if (timed == 0) {
        throw std::runtime_error(fmt::format("no shot could be played on {}", course));
    }
    return frames;
}

const Benchmark COURSES("courses", [](const GameLaunch& launch) {
    Driver driver(InWindow(launch));
    // As the game does behind its intro, before a player can reach any course.
    if (!DrawUntil(
            driver, [] { return UIController::I != nullptr && Renderer::I->IsWarm(); }, LONGEST_WARM_UP)) {
        throw std::runtime_error("the game did not warm up");
    }
    for (const std::string& course : CoursesToMeasure()) {
        const auto frame = [&driver] { DrawFrame(driver.game); };
        LoadWithOpponents(driver, course, frame);
        const PuttFrames frames = TimePutts(driver, course, frame);
        ReportFrames(course, frames.rolling);
        ReportFrames(course + "_aiming", frames.aiming);
        ReportFrames(course + "_waiting", frames.waiting);
    }
});

/// The same frames without drawing: all that the game itself does in them, which is the physics steps, the
/// components' updates, routines and tweens, the interface's layout and the saving. In the main thread's own processor
/// time, which a busy machine hardly changes. The allocations count every step from the opponents' start on.
const Benchmark LOGIC("logic", [](const GameLaunch& launch) {
    Driver driver(launch);
    Timings all;
    std::uint64_t allocations = 0;
    std::uint64_t allocatingSteps = 0;
    std::uint64_t steps = 0;
    for (const std::string& course : CoursesToMeasure()) {
        const auto frame = [&driver] { driver.game.RunFrame(); };
        LoadWithOpponents(driver, course, frame);
        const StepAllocations counted;
        const Timings frames = TimePutts(driver, course, [&] { all.Time(frame); }).rolling;
        Report(course + "_logic_own_mean", frames.OwnMean(), "ms");
        Report(course + "_logic_own_p99", frames.OwnQuantile(0.99), "ms");
        Report(course + "_step_allocations", static_cast<double>(counted.allocations) / counted.steps, "allocations");
        allocations += counted.allocations;
        allocatingSteps += counted.allocatingSteps;
        steps += counted.steps;
    }
    Report("logic_own_mean", all.OwnMean(), "ms");
    Report("logic_own_max", all.OwnQuantile(1), "ms");
    Report("step_allocations", static_cast<double>(allocations) / steps, "allocations");
    Report("allocating_steps", 100.0 * static_cast<double>(allocatingSteps) / steps, "%");
});

}  // namespace
}  // namespace vantorel
