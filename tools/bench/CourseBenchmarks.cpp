#include <ranges>

#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/SceneController.h"
#include "game/match/MatchController.h"
#include "game/match/OpponentController.h"
#include "game/ui/hud/UIController.h"
#include "support/BakedRounds.h"

namespace vantorel {
namespace {

constexpr double LONGEST_WARM_UP = 30;
constexpr int FRAMES_A_SHOT = 150;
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

/// The longest baked rounds, so that the opponents' balls keep rolling while frames are measured. Each opponent starts
/// on its own spawn, as in a match. A course outside the pool has no rounds and no opponents.
int SendOpponentsOff(const std::string& course) {
    std::vector<ReplayV1> rounds = BakedRounds(course);
    std::ranges::sort(rounds, std::greater{}, &ReplayV1::timeToHole);
    const LevelComponentsContainer& level = *SceneController::I->CurrentLevel();
    const std::vector<Ref<OpponentController>>& opponents = MatchController::I->opponents;
    for (std::size_t index = 0; index < opponents.size() && index < rounds.size(); ++index) {
        OpponentController& opponent = *opponents[index];
        opponent.PlayReplay(std::make_shared<ReplayV1>(rounds[index]));
        opponent.startPosition = level.spawnPositions.at(index + 1)->WorldPosition();
        opponent.UpdateStartingPosition();
        opponent.LoadCosmetics();
        opponent.ContinueReplay();
    }
    return static_cast<int>(std::min(opponents.size(), rounds.size()));
}

/// Draws every frame while the golfer putts and five opponents roll, after loading the course.
void MeasureCourse(Driver& driver, const std::string& course) {
    Timings load;
    load.Time([&] {
        driver.StartCourse(course);
        DrawFrame(driver.game);
    });
    Report(course + "_load", load.Mean(), "ms");
    Report(course + "_opponents", SendOpponentsOff(course), "balls");
    Timings frames;
    int drawn = 0;
    while (drawn < FRAMES_A_COURSE && driver.golfer.AwaitTurn() && driver.golfer.Putt()) {
        for (int frame = 0; frame < FRAMES_A_SHOT; ++frame, ++drawn) {
            frames.Time([&] { DrawFrame(driver.game); });
        }
    }
    if (drawn == 0) {
        throw std::runtime_error(fmt::format("no shot could be played on {}", course));
    }
    ReportFrames(course, frames);
}

/// Every course, or those named in VANTOREL_BENCH_COURSES (separated by commas).
std::vector<std::string> CoursesToMeasure() {
    const char* named = std::getenv("VANTOREL_BENCH_COURSES");
    if (!named) {
        return SceneController::ListGameLevels();
    }
    std::vector<std::string> courses;
    for (const auto part : std::views::split(std::string_view(named), ',')) {
        courses.emplace_back(part.begin(), part.end());
    }
    return courses;
}

const Benchmark COURSES("courses", [](const GameLaunch& launch) {
    Driver driver(InWindow(launch));
    // As the game does behind its intro, before a player can reach any course.
    if (!DrawUntil(
            driver, [] { return UIController::I != nullptr && Renderer::I->IsWarm(); }, LONGEST_WARM_UP)) {
        throw std::runtime_error("the game did not warm up");
    }
    for (const std::string& course : CoursesToMeasure()) {
        MeasureCourse(driver, course);
    }
});

}  // namespace
}  // namespace vantorel
