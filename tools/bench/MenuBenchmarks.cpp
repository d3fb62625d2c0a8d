#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "drive/WholeMatch.h"
#include "engine/platform/SaveFile.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/home/HomeScreen.h"

namespace vantorel {
namespace {

constexpr int FLINGS = 12;
constexpr int STROKE_FRAMES = 6;
constexpr int COAST_FRAMES = 90;
constexpr int TROPHIES = 1200;
constexpr int ROAD_REWARDS = 200;

// In the driver's pixels, from the top left.
constexpr Vec2 STROKE_TOP{400, 250};
constexpr Vec2 STROKE_BOTTOM{400, 750};

GameLaunch OnTheRoad(GameLaunch launch) {
    launch = InWindow(WholeMatch::AfterLessons(launch));
    SaveFile save(launch.dataFolder);
    save.SetInt("trophies", TROPHIES);
    save.SetString("unlocked_elements", "ABCDE");
    // Everything claimed, so that no window stops a fling.
    for (int index = 0; index < ROAD_REWARDS; ++index) {
        save.SetInt("TrophyRoadClaimed_" + std::to_string(index), 1);
    }
    return launch;
}

void Draw(Game& game) {
    game.Draw();
    Show(game);
}

/// Flings the trophy road up and down while it draws every frame.
const Benchmark ROAD("road", [](const GameLaunch& launch) {
    Driver driver(OnTheRoad(launch));
    DrawUntilHome(driver);
    driver.Tap("Buttons/Tab0");
    DrawFor(driver, 3);
    Timings frames;
    for (int fling = 0; fling < FLINGS; ++fling) {
        const bool up = fling % 4 < 2;
        const Vec2 from = up ? STROKE_TOP : STROKE_BOTTOM;
        const Vec2 to = up ? STROKE_BOTTOM : STROKE_TOP;
        frames.Time([&] {
            driver.Press(from);
            Draw(driver.game);
        });
        for (int step = 1; step <= STROKE_FRAMES; ++step) {
            frames.Time([&] {
                driver.Move(Lerp(from, to, static_cast<float>(step) / STROKE_FRAMES));
                Draw(driver.game);
            });
        }
        frames.Time([&] {
            driver.Release();
            Draw(driver.game);
        });
        for (int frame = 0; frame < COAST_FRAMES; ++frame) {
            frames.Time([&] {
                driver.RunFrames(1);
                Draw(driver.game);
            });
        }
    }
    ReportFrames("road_fling", frames);
    Report("road_fling_frame_processor", frames.ProcessorMean(), "ms");
});

constexpr int BALL_FLINGS = 8;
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
    const auto menuLoaded = [] { return HomeScreen::I && HomeScreen::I->MenuLoaded; };
    if (!DrawUntil(driver, menuLoaded, MENU_LOAD)) {
        throw std::runtime_error("the menu did not load");
    }
    driver.Tap("Buttons/Tab1");
    DrawFor(driver, SETTLE);
    driver.Tap("Page1");
    DrawFor(driver, SETTLE);
    const Vec2 low = driver.CenterOf("BallsPage/List") + Vec2(0, 200);
    const Vec2 high = low - Vec2(0, 400);
    // The first flings also load the pages of the pictures, which the second half does not.
    for (const std::string_view pass : {"first", "again"}) {
        Timings frames;
        for (int fling = 0; fling < BALL_FLINGS; ++fling) {
            const bool upward = fling % 2 == 0;
            driver.Drag(upward ? low : high, upward ? high : low, false);
            for (int frame = 0; frame < FRAMES_A_FLING; ++frame) {
                frames.Time([&] { DrawFrame(driver.game); });
            }
        }
        ReportFrames(fmt::format("ball_list_{}", pass), frames);
    }
});

}  // namespace
}  // namespace vantorel
