/*
 * Measures play on the courses in two ways. One benchmark draws: it warms up, times each course's
 * load and then sets its frames against a plain reference quad. The other plays rounds at several
 * skill levels and reports the shots needed, along with how much faster than the game's clock the
 * frames run. Both drive the golfer through a single Driver that lasts for all courses.
 */
#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "engine/platform/AppWindow.h"
#include "engine/platform/Clock.h"
#include "engine/render/gl/ReferenceQuad.h"
#include "engine/scene/World.h"
#include "game/course/round/SceneController.h"
#include "game/match/GameController.h"

namespace vantorel {
namespace {

constexpr int WARM_UP_FRAMES = 10;
constexpr int FRAMES_A_COURSE = 300;
constexpr int ROUNDS_A_LEVEL = 10;
constexpr std::array SKILL_LEVELS{0.0f, 0.3f, 0.6f, 1.0f};

/// The two kinds of frame take turns, so that a busy machine slows both alike. Each is drawn and shown whole, for
/// the world's frame would else be filled in while the quad's is timed.
void MeasureDrawing(Driver& driver, const std::string& course, const ReferenceQuad& quad) {
    Timings frames;
    Timings references;
    int drawn = 0;
    // The count is checked only between putts, and each putt adds 150 frames, so 300 are reached
    // after two. The loop ends sooner when no turn comes or the putt fails, and the means then
    // rest on fewer frames.
    while (drawn < FRAMES_A_COURSE && driver.golfer.AwaitTurn() && driver.golfer.Putt()) {
        DrawFrame(driver.game);
        for (int frame = 0; frame < FRAMES_A_SHOT; ++frame, ++drawn) {
            frames.Time([&] {
                driver.game.RunFrame();
                driver.game.Draw();
                Show(driver.game);
            });
            references.Time([&] {
                quad.Draw(driver.game.Window().PixelSize());
                Show(driver.game);
            });
        }
    }
    if (drawn == 0) {
        throw std::runtime_error(fmt::format("no shot could be played on {}", course));
    }
    Report(course + "_frame_mean", frames.Mean(), "ms");
    Report(course + "_frame_p99", frames.Quantile(0.99), "ms");
    Report(course + "_frame_processor", frames.ProcessorMean(), "ms");
    // A ratio carries over between machines better than milliseconds do: 6 ms against a quad's 2
    // ms gives 3.
    Report(course + "_frame_to_quad", frames.Mean() / references.Mean(), "x");
    Report(course + "_frame_to_quad_processor", frames.ProcessorMean() / references.ProcessorMean(), "x");
}

const Benchmark FRAMES("frames", [](const GameLaunch& launch) {
    Driver driver(InWindow(launch));
    // The first load and the first frames happen here, before anything is timed, so their one-off
    // costs are not charged to the first course measured.
    driver.StartCourse(SceneController::ListGameLevels().back());
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        DrawFrame(driver.game);
    }
    const ReferenceQuad quad;
    for (const std::string& course : CoursesToMeasure()) {
        Timings load;
        load.Time([&] {
            driver.StartCourse(course);
            DrawFrame(driver.game);
        });
        Report(course + "_load", load.Mean(), "ms");
        Report(course + "_load_processor", load.ProcessorMean(), "ms");
        MeasureDrawing(driver, course, quad);
    }
});

/// Adds up the time spent inside frames, which leaves out the golfer's thinking.
struct FrameMeter final : Tracked {
    // Subtracting at the start and adding at the end leaves the difference: a frame from 5.0 to
    // 5.2 adds 0.2. Between the two events the sum is off by a whole reading, so read it only
    // outside a frame.
    FrameMeter() {
        World::I->FrameBegan.Subscribe(this, [this] { seconds -= ProcessorSeconds(); });
        World::I->FrameEnded.Subscribe(this, [this] { seconds += ProcessorSeconds(); });
    }

    double seconds = 0;
};

double MeanShots(Driver& driver, const std::string& course) {
    int shots = 0;
    for (int round = 0; round < ROUNDS_A_LEVEL; ++round) {
        driver.StartCourse(course);
        driver.golfer.PlayRound(GameController::MAX_SHOTS);
        shots += GameController::I->GetRoundShots();
    }
    return static_cast<double>(shots) / ROUNDS_A_LEVEL;
}

const Benchmark ROUNDS("rounds", [](const GameLaunch& launch) {
    Driver driver(launch);
    for (const std::string& course : SceneController::ListGameLevels()) {
        const double processorBefore = ProcessorSeconds();
        const double clockBefore = Clock::I->RealSeconds();
        FrameMeter frames;
        for (const float level : SKILL_LEVELS) {
            driver.golfer.skill = Skill::OfLevel(level);
            Report(fmt::format("{}_skill_{}", course, RoundToEven(level * 100)), MeanShots(driver, course), "shots");
        }
        // Game clock seconds per processor second spent in frames: 600 s played in 3 s gives 200.
        Report(course + "_round_speed", (Clock::I->RealSeconds() - clockBefore) / frames.seconds, "x");
        // The whole cost for this course, the golfer's thinking included. Ten rounds at four
        // levels make the name end in _40_rounds.
        Report(fmt::format("{}_{}_rounds", course, ROUNDS_A_LEVEL * SKILL_LEVELS.size()),
               ProcessorSeconds() - processorBefore, "s");
    }
});

}  // namespace
}  // namespace vantorel
