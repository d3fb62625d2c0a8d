#include "engine/platform/Console.h"
#include "game/devtools/MultiTapDetector.h"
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

TEST_F(ConsoleGateTest, QuickTapsDoNothingWhereTheConsoleIsNotAllowed) {
    for (const char* environment : {"ReplaysEnv=Local", "ReplaysEnv=Prod"}) {
        launch.settings = {"developMenu=true", environment};
        if (std::string_view(environment).ends_with("Prod")) {
            launch.settings.emplace_back("debugConsole=true");
        }
        Start().RunFrames(2);
        TapAfter({0, 0.1, 0.1, 0.1});
        EXPECT_FALSE(Console::I->shown) << environment;
    }
}

}  // namespace
}  // namespace vantorel
