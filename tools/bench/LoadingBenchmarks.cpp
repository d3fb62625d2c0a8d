#include "bench/Benchmark.h"
#include "drive/WholeMatch.h"
#include "engine/core/Math.h"
#include "engine/scene/GameTime.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// In seconds.
constexpr double LONGEST_LOAD = 60;
constexpr double HOME_FRAMES = 2;

/// Times each frame until the condition holds, which must come about within LONGEST_LOAD.
Timings TimeUntil(Driver& driver, const std::function<bool()>& condition, std::string_view what) {
    Timings frames;
    for (int framesLeft = RoundToEven(LONGEST_LOAD / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
        frames.Time([&driver] { DrawFrame(driver.game); });
    }
    return frames;
}

Timings TimeFor(Driver& driver, double seconds) {
    Timings frames;
    for (int frame = RoundToEven(seconds / FRAME_SECONDS); frame > 0; --frame) {
        frames.Time([&driver] { DrawFrame(driver.game); });
    }
    return frames;
}

bool IsHomeUp() {
    return HomeScreen::I && HomeScreen::I->MenuLoaded;
}

/// Every frame from the launch through the home screen's first seconds, and then from the home screen's play button
/// until the player may take the first shot, the course's introduction included.
const Benchmark LOADING("loading", [](const GameLaunch& launch) {
    Driver driver(InWindow(WholeMatch::AfterLessons(launch)));
    ReportFrames("launch", TimeUntil(driver, IsHomeUp, "the home screen"));
    ReportFrames("home", TimeFor(driver, HOME_FRAMES));
    SharedWindowManager::CloseWindows();
    DrawFor(driver, HOME_FRAMES);
    HomeScreen::I->StartGame();
    ReportFrames("match_load", TimeUntil(driver, Driver::CanShoot, "the first shot"));
});

}  // namespace
}  // namespace vantorel
