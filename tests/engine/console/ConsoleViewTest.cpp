/*
 * Drives the developer console through queued keys, text and pointer events, and checks what
 * reaches the game, what commands run and what is drawn. Events pile up in the input until Press
 * delivers them together, so a test can put a whole typed line into one frame. The drawing test
 * needs a real but hidden window and reads its pixels back.
 */
#include <GLES3/gl3.h>

#include "engine/console/ConsoleView.h"
#include "engine/platform/AppWindow.h"
#include "engine/platform/Console.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

class ConsoleViewTest : public WorldTest {
protected:
    ConsoleViewTest() { console.enabled = true; }

    void Press(Key key) {
        input.PushKey(key);
        input.Deliver();
    }

    Input input;
    Console console;
    ConsoleView view;
};

TEST_F(ConsoleViewTest, OpensOnlyWhenEnabledAndThenKeepsInputFromTheGame) {
    console.enabled = false;
    Press(Key::Console);
    EXPECT_FALSE(console.shown);

    console.enabled = true;
    input.PushPress({10, 10});
    Press(Key::Console);
    ASSERT_TRUE(console.IsOpen());
    // The pointer went down before the console opened, so it must be reported as up, and a new
    // press must stay hidden from the game.
    input.PushRelease({10, 10});
    input.PushPress({20, 20});
    Press(Key::Space);
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_FALSE(input.WasPressed(Key::Space));

    Press(Key::Back);
    EXPECT_FALSE(console.IsOpen());
    // The Back that closes the console is used up by it; only the next one reaches the game.
    EXPECT_FALSE(input.WasPressed(Key::Back));
    Press(Key::Back);
    EXPECT_TRUE(input.WasPressed(Key::Back));
}

TEST_F(ConsoleViewTest, RunsWhatIsTypedEditedAndRecalledWithinOneFrame) {
    std::vector<int> amounts;
    console.Register(this, "add", "Add", {"amount"}, [&](int amount) { amounts.push_back(amount); });
    input.PushKey(Key::Console);
    input.PushText("add 1234");
    // Two Backspaces leave "add 12", which Enter runs. Up brings that line back, and the 5 makes
    // it "add 125".
    for (const Key key : {Key::Backspace, Key::Backspace, Key::Enter, Key::Up}) {
        input.PushKey(key);
    }
    input.PushText("5");
    Press(Key::Enter);
    EXPECT_THAT(amounts, testing::ElementsAre(12, 125));
}

TEST_F(ConsoleViewTest, DrawsTheLogOverTheTopOfTheFrame) {
    const AppWindow window("Test", {540, 960}, AppWindow::Mode::Hidden);
    const Gpu gpu;
    const LogCapture log;
    input.PushKey(Key::Console);
    input.PushText("nonsense");
    Press(Key::Enter);

    // Pure green makes the console's cover measurable: the green must nearly vanish near the top
    // and stay at 255 below it.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    view.Draw();
    const Bitmap frame = Gpu::ReadFrame(window.PixelSize());
    EXPECT_LT(frame.At(270, 300).g, 64);
    EXPECT_EQ(frame.At(270, 900).g, 255);
    // The unknown command above leaves an error in the log, whose text supplies these reddish
    // pixels.
    const auto isErrorRed = [](Pixel pixel) { return pixel.r > 240 && pixel.g < 140; };
    EXPECT_GT(std::ranges::count_if(frame.pixels, isErrorRed), 200);
}

}  // namespace
}  // namespace vantorel
