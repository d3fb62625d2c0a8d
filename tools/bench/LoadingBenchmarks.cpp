#include "bench/Benchmark.h"
#include "drive/WholeMatch.h"
#include "engine/core/Math.h"
#include "engine/scene/GameTime.h"
#include "game/match/GameController.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

using GameState = GameController::GameState;

// In seconds.
constexpr double LONGEST_LOAD = 60;
constexpr double LONGEST_MATCH = 600;

/// Times each frame into `frames` until the condition holds, which must come about within LONGEST_LOAD.
void TimeUntil(Driver& driver, const std::function<bool()>& condition, std::string_view what, Timings& frames) {
    for (int framesLeft = RoundToEven(LONGEST_LOAD / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
        frames.Time([&driver] { DrawFrame(driver.game); });
    }
}

/// Adds to `frames`.
void TimeFor(Driver& driver, double seconds, Timings& frames) {
    for (int frame = RoundToEven(seconds / FRAME_SECONDS); frame > 0; --frame) {
        frames.Time([&driver] { DrawFrame(driver.game); });
    }
}

bool IsIn(GameState state) {
    return GameController::I->gameState == state;
}

/// Plays the rounds, drawing every frame, and times those from the end of a round until the next one's first shot.
void PlayRounds(Driver& driver, Timings& between) {
    bool isBetween = false;
    for (int framesLeft = RoundToEven(LONGEST_MATCH / FRAME_SECONDS); !IsIn(GameState::Results); --framesLeft) {
        if (framesLeft <= 0) {
            throw std::runtime_error("waited in vain for the podium");
        }
        isBetween =
            (isBetween || IsIn(GameState::LoadingSecond) || IsIn(GameState::LoadingThird)) && !Driver::CanShoot();
        if (isBetween) {
            between.Time([&driver] { DrawFrame(driver.game); });
        } else if (Driver::CanShoot()) {
            driver.golfer.Putt();
        } else {
            DrawFrame(driver.game);
        }
    }
}

/// From the podium, through its rewards, until the home screen has loaded and settled.
void TimeBackHome(Driver& driver, Timings& frames) {
    for (int taps = 0; !IsIn(GameState::Menu); ++taps) {
        if (taps >= WholeMatch::MOST_TAPS) {
            throw std::runtime_error("waited in vain for the rewards");
        }
        TimeFor(driver, Driver::SETTLING, frames);
        WholeMatch::TapOnward(driver);
    }
    TimeUntil(driver, Driver::IsHomeUp, "the home screen", frames);
    TimeFor(driver, Driver::SETTLING, frames);
}

/// The first frame, timed from the start of the process; every frame from then until the intro has handed its ball
/// over to the home screen, which first draws as the intro fades; then the home screen's until the menu has loaded and
/// a little longer. Then a whole match: from the home screen's play button until the player may take the first shot,
/// the course's introduction included; from the end of each round until the next one's first shot; and from the podium
/// back to the home screen. Last the most memory that all of it held.
const Benchmark LOADING("loading", [](const GameLaunch& launch) {
    Driver driver(InWindow(WholeMatch::AfterLessons(launch)));
    Timings launching;
    launching.Time([&driver] { DrawFrame(driver.game); });
    Report("launch_first_frame", SecondsSinceStart() * 1000, "ms");
    Report("launch_first_frame_processor", ProcessorSeconds() * 1000, "ms");
    Report("launch_first_frame_own", OwnProcessorSeconds() * 1000, "ms");
    TimeUntil(
        driver, [] { return Loading::I && !Loading::I->IsIntroShown(); }, "the intro", launching);
    ReportFrames("launch", launching);
    Timings home;
    TimeUntil(driver, Driver::IsHomeUp, "the home screen", home);
    TimeFor(driver, Driver::SETTLING, home);
    ReportFrames("home", home);
    Report("home_memory", ResidentMemory(), "MiB");
    SharedWindowManager::CloseWindows();
    DrawFor(driver, Driver::SETTLING);
    HomeScreen::I->StartGame();
    Timings loading;
    TimeUntil(driver, Driver::CanShoot, "the first shot", loading);
    ReportFrames("match_load", loading);
    Timings between;
    PlayRounds(driver, between);
    ReportFrames("between_rounds", between);
    Timings backHome;
    TimeBackHome(driver, backHome);
    ReportFrames("results_home", backHome);
    Report("home_after_match_memory", ResidentMemory(), "MiB");
    Report("peak_memory", PeakMemory(), "MiB");
});

}  // namespace
}  // namespace vantorel
