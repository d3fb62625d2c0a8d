/*
 * Starts the game with different launch settings and taps an empty spot to see when the console
 * opens. Settings have to be in place before Start, while the list of allowed devices is changed
 * in the running game and then applied by hand.
 */
#include "engine/platform/Console.h"
#include "game/devtools/MultiTapDetector.h"
#include "game/startup/CloudAssetsConfig.h"
#include "game/startup/PFManager.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

class ConsoleGateTest : public GameTest {
protected:
    /// Taps at an empty spot `gaps` seconds apart; the first comes at once.
    void TapAfter(std::initializer_list<double> gaps) {
        for (const double gap : gaps) {
            driver->Wait(gap);
            driver->Tap(Vec2(20, 940));
        }
    }
};

// Three taps are too few. The tap after 0.5 seconds comes too late to be the fourth, but it counts
// as the first of a new row, so the seventh tap is the fourth of that row and opens the console.
TEST_F(ConsoleGateTest, FourQuickTapsToggleTheConsoleAndALateTapStartsAFreshCount) {
    launch.settings = {"developMenu=true", "debugConsole=true"};
    Start().RunFrames(2);
    TapAfter({0, 0.3, 0.3});
    EXPECT_FALSE(Console::I->IsOpen());
    TapAfter({0.5, 0.3, 0.3});
    EXPECT_FALSE(Console::I->IsOpen());
    TapAfter({0.3});
    EXPECT_TRUE(Console::I->IsOpen()) << "after the seventh tap";
    Console::I->shown = false;
    TapAfter({1, 0.1, 0.1, 0.1});
    EXPECT_TRUE(Console::I->IsOpen());
}

TEST_F(ConsoleGateTest, WhereQuickTapsMayOpenTheConsole) {
    // In Prod the debugConsole setting alone is not enough, while a listed player gets in even
    // without it.
    const struct {
        const char* environment;
        bool debugConsole;
        bool listed;
        bool opens;
    } cases[] = {
        {"Local", true, false, true},
        {"Local", false, false, false},
        {"Prod", true, false, false},
        {"Prod", false, true, true},
    };
    for (const auto& [environment, debugConsole, listed, opens] : cases) {
        launch.settings = {"developMenu=true", fmt::format("ReplaysEnv={}", environment),
                           fmt::format("debugConsole={}", debugConsole)};
        Start().RunFrames(2);
        if (listed) {
            // The player's own ID comes second, so the whole list has to be searched.
            CloudAssetsConfig::I->consoleDeviceIds.ids = {"someone else", PFManager::PlayerID()};
            Find("Services").Get<MultiTapDetector>()->UpdateConsoleAllowed();
        }
        TapAfter({0, 0.1, 0.1, 0.1});
        EXPECT_EQ(Console::I->shown, opens) << environment << debugConsole << listed;
    }
}

}  // namespace
}  // namespace vantorel
