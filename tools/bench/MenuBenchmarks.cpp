#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/home/HomeScreen.h"

namespace vantorel {
namespace {

constexpr int FLINGS = 8;
constexpr int FRAMES_A_FLING = 90;

// In seconds.
constexpr double MENU_LOAD = 60;
constexpr double SETTLE = 1;

/// Flings the list of every ball up and down, drawing each frame while it coasts.
const Benchmark BALL_LIST("ball_list", [](const GameLaunch& launch) {
    {
        // The developers' start menu lets the lessons count as done.
        Driver first(launch);
        first.RunFrames(1);
        OnboardingController::I->SetLastStage(OnboardingStage::OnboardingFinished);
        first.RunFrames(1);
    }
    GameLaunch asPlayer = launch;
    asPlayer.settings.clear();
    Driver driver(InWindow(asPlayer));
    if (!driver.WaitUntil([] { return HomeScreen::I && HomeScreen::I->MenuLoaded; }, MENU_LOAD)) {
        throw std::runtime_error("the menu did not load");
    }
    driver.Tap("Buttons/Tab1");
    driver.Wait(SETTLE);
    driver.Tap("Page1");
    driver.Wait(SETTLE);
    const Vec2 low = driver.CenterOf("BallsPage/List") + Vec2(0, 200);
    const Vec2 high = low - Vec2(0, 400);
    // The first flings also load the pages of the pictures, which the second half does not.
    for (const std::string_view pass : {"first", "again"}) {
        Timings frames;
        for (int fling = 0; fling < FLINGS; ++fling) {
            const bool upward = fling % 2 == 0;
            driver.Drag(upward ? low : high, upward ? high : low, false);
            for (int frame = 0; frame < FRAMES_A_FLING; ++frame) {
                frames.Time([&] { DrawFrame(driver.game); });
            }
        }
        Report(fmt::format("ball_list_{}_frame_mean", pass), frames.Mean(), "ms");
        Report(fmt::format("ball_list_{}_frame_p99", pass), frames.Quantile(0.99), "ms");
    }
});

}  // namespace
}  // namespace vantorel
