#include "bench/Benchmark.h"
#include "drive/WholeMatch.h"
#include "engine/core/Math.h"
#include "engine/scene/GameTime.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// In seconds.
constexpr double LONGEST_LOAD = 60;
constexpr double HOME_FRAMES = 2;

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

bool IsHomeUp() {
    return HomeScreen::I && HomeScreen::I->MenuLoaded;
}

/// Every frame from the launch until the intro has handed its ball over to the home screen, which first draws as the
/// intro fades; then the home screen's until the menu has loaded and a little longer; then those from the home screen's
/// play button until the player may take the first shot, the course's introduction included.
const Benchmark LOADING("loading", [](const GameLaunch& launch) {
    Driver driver(InWindow(WholeMatch::AfterLessons(launch)));
    Timings launching;
    TimeUntil(
        driver, [] { return Loading::I && !Loading::I->IsIntroShown(); }, "the intro", launching);
    ReportFrames("launch", launching);
    Timings home;
    TimeUntil(driver, IsHomeUp, "the home screen", home);
    TimeFor(driver, HOME_FRAMES, home);
    ReportFrames("home", home);
    SharedWindowManager::CloseWindows();
    DrawFor(driver, HOME_FRAMES);
    HomeScreen::I->StartGame();
    Timings loading;
    TimeUntil(driver, Driver::CanShoot, "the first shot", loading);
    ReportFrames("match_load", loading);
});

}  // namespace
}  // namespace vantorel
