/*
 * Bakes opponents' rounds for the pool courses, and plays whole matches through a Driver: a few at
 * skill 1 for their cost, many at skill 0 for the places reached. Both match benchmarks set the
 * skill and wait for the home screen before the first match, then play every match in that same
 * game.
 */
#include <fmt/format.h>

#include "bench/Benchmark.h"
#include "drive/WholeMatch.h"
#include "engine/platform/Clock.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/MatchController.h"
#include "opponents/Casting.h"
#include "opponents/ReplayTable.h"
#include "support/BakedRounds.h"

namespace vantorel {
namespace {

constexpr int BEGINNER_MATCHES = 100;
constexpr int TIMED_MATCHES = 3;

// The names are returned by value, so this game is already destroyed when the first Studio is
// built from the same launch.
std::vector<std::string> CoursesToBake(const GameLaunch& launch) {
    const Game game(launch);
    return PoolCourses();
}

const Benchmark OPPONENTS("opponents", [](const GameLaunch& launch) {
    for (const std::string& course : CoursesToBake(launch)) {
        const double before = ProcessorSeconds();
        Studio studio(launch, course);
        ReplayTable::Write(launch.dataFolder / "rounds.db", Casting::CourseRounds(studio));
        Report(course + "_opponents_bake", ProcessorSeconds() - before, "s");
    }
});

const Benchmark MATCH("match", [](const GameLaunch& launch) {
    Driver driver(WholeMatch::AfterLessons(launch));
    driver.golfer.skill = Skill::OfLevel(1);
    WholeMatch::AwaitHome(driver);
    const double clockBefore = Clock::I->RealSeconds();
    Timings matches;
    for (int match = 0; match < TIMED_MATCHES; ++match) {
        matches.Time([&driver] { WholeMatch::Play(driver); });
    }
    // How long a match lasts on the game's clock, whereas the two values below are what playing it
    // costs the machine.
    Report("match_played", (Clock::I->RealSeconds() - clockBefore) / TIMED_MATCHES, "s");
    Report("match_mean", matches.Mean(), "ms");
    Report("match_processor", matches.ProcessorMean(), "ms");
});

const Benchmark BEGINNER("beginner", [](const GameLaunch& launch) {
    Driver driver(WholeMatch::AfterLessons(launch));
    driver.golfer.skill = Skill::OfLevel(0);
    WholeMatch::AwaitHome(driver);
    std::array<int, MatchController::OPPONENT_COUNT + 1> places{};
    for (int match = 0; match < BEGINNER_MATCHES; ++match) {
        // `Play` counts places from 1: a third place raises places[2], which is printed as
        // beginner_place_3. A result outside the array throws.
        ++places.at(WholeMatch::Play(driver) - 1);
    }
    for (std::size_t index = 0; index < places.size(); ++index) {
        Report(fmt::format("beginner_place_{}", index + 1), places[index], "matches");
    }
    Report("beginner_trophies", TemporaryStorage::I->Trophies, "trophies");
});

}  // namespace
}  // namespace vantorel
