#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "drive/WholeMatch.h"
#include "engine/core/Math.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/GameTime.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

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
    if (!DrawUntil(driver, Driver::IsHomeUp, MENU_LOAD)) {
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

constexpr double SCREEN_SECONDS = 2;
constexpr double SPIN_SECONDS = 4;

/// What the player taps for each screen or window, and how long it is then watched for.
struct Screen {
    std::string_view name;
    std::string_view button;
    bool isWindow = false;
    double seconds = SCREEN_SECONDS;
};

// In the order the player meets them; the tabs come back to the home screen last, across the whole bar.
constexpr std::array SCREENS{
    Screen{"road", "Buttons/Tab0"},
    Screen{"equipment", "Buttons/Tab1"},
    Screen{"profile", "Buttons/Tab3"},
    Screen{"settings", "Buttons/Tab4"},
    Screen{"home", "Buttons/Tab2"},
    Screen{"pass", "PassButton", true},
    Screen{"shop", "TopBar/Coins", true},
    Screen{"chest", "Chest0", true},
    Screen{"level_machine", "PlayPlace/Play", true, SPIN_SECONDS},
};

/// A player with a chest waiting in the first slot and the pass open.
GameLaunch WithChest(const GameLaunch& launch) {
    GameLaunch player = WholeMatch::AfterLessons(launch);
    SaveFile(player.dataFolder).SetInt("pass_unlocked", 1);
    Driver first(player);
    first.RunFrames(1);
    TemporaryStorage::I->AddChest(Enums::Rarity::Rare);
    first.RunFrames(1);
    return InWindow(player);
}

/// Taps each screen's button and times every frame from the press on, the opening included, and then the screen at
/// rest. A window is closed again, untimed, before the next.
const Benchmark SCREENS_BENCHMARK("screens", [](const GameLaunch& launch) {
    Driver driver(WithChest(launch));
    DrawUntilHome(driver);
    for (const Screen& screen : SCREENS) {
        Timings frames;
        frames.Time([&] {
            driver.Press(Driver::CenterOf(screen.button));
            Draw(driver.game);
        });
        frames.Time([&] {
            driver.Release();
            Draw(driver.game);
        });
        if (screen.isWindow && SharedWindowManager::OpenedWindowNames().empty()) {
            throw std::runtime_error(fmt::format("{} opened no window", screen.button));
        }
        for (int frame = RoundToEven(screen.seconds / FRAME_SECONDS); frame > 0; --frame) {
            frames.Time([&] { DrawFrame(driver.game); });
        }
        ReportFrames(screen.name, frames);
        if (screen.isWindow) {
            SharedWindowManager::CloseWindows();
            DrawFor(driver, SETTLE);
        }
    }
});

}  // namespace
}  // namespace vantorel
