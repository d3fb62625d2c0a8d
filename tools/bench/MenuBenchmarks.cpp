#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "drive/WholeMatch.h"
#include "engine/platform/AppWindow.h"
#include "engine/platform/SaveFile.h"
#include "engine/render/gl/Gpu.h"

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
    launch = WholeMatch::AfterLessons(launch);
    if (std::getenv("DISPLAY")) {
        launch.windowTitle = "Benchmark";
    }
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
    game.Window().PresentAtOnce();
    Gpu::Finish();
}

/// Flings the trophy road up and down while it draws every frame.
const Benchmark ROAD("road", [](const GameLaunch& launch) {
    Driver driver(OnTheRoad(launch));
    WholeMatch::AwaitHome(driver);
    driver.Tap("Buttons/Tab0");
    driver.Wait(3);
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
    Report("road_fling_frame_mean", frames.Mean(), "ms");
    Report("road_fling_frame_p99", frames.Quantile(0.99), "ms");
    Report("road_fling_frame_processor", frames.ProcessorMean(), "ms");
});

}  // namespace
}  // namespace vantorel
