#include "bench/Benchmark.h"
#include "drive/WholeMatch.h"
#include "engine/platform/SaveFile.h"
#include "game/ui/menus/home/HomeScreen.h"

namespace vantorel {
namespace {

constexpr int FLINGS = 6;
constexpr int FLING_FRAMES = 8;
constexpr int COASTING_FRAMES = 60;

// In pixels of the default window.
constexpr float FLING_LENGTH = 360;

/// `step` runs the frame, which is then drawn.
void DrawFrame(Driver& driver, Timings& frames, const std::function<void()>& step) {
    frames.Time([&driver, &step] {
        step();
        driver.game.PresentAndDraw();
    });
}

/// The pass's rows are flung down and up again, and each frame is drawn, the list coasting in between.
const Benchmark PASS("pass", [](const GameLaunch& launch) {
    GameLaunch player = WholeMatch::AfterLessons(launch);
    if (std::getenv("DISPLAY")) {
        player.windowTitle = "Benchmark";
    }
    SaveFile(player.dataFolder).SetInt("pass_unlocked", 1);
    Driver driver(player);
    DrawUntilHome(driver);
    driver.Tap(std::string_view("PassButton"));
    DrawFor(driver, 3);
    const Vec2 middle = Driver::CenterOf("Pass/Panel/Body/Well/Rows");
    Timings frames;
    for (int fling = 0; fling < FLINGS; ++fling) {
        const float direction = fling % 2 == 0 ? 1.f : -1.f;
        const Vec2 from = middle + Vec2(0, direction * FLING_LENGTH / 2);
        driver.Press(from);
        for (int frame = 1; frame <= FLING_FRAMES; ++frame) {
            const Vec2 to = from - Vec2(0, direction * FLING_LENGTH * static_cast<float>(frame) / FLING_FRAMES);
            DrawFrame(driver, frames, [&driver, to] { driver.Move(to); });
        }
        driver.Release();
        for (int frame = 0; frame < COASTING_FRAMES; ++frame) {
            DrawFrame(driver, frames, [&driver] { driver.RunFrames(1); });
        }
    }
    ReportFrames("pass_fling", frames);
    Report("pass_fling_frame_processor", frames.ProcessorMean(), "ms");
});

}  // namespace
}  // namespace vantorel
