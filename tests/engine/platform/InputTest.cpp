/*
 * Pushes events into the input queue and checks what listeners hear once Deliver runs. The fixture
 * writes each call down as a word, so one list shows both which listeners ran and in what order.
 * Later tests feed the queue through a hidden window and SDL, and check how opening a window fails
 * without a display.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/AppWindow.h"
#include "engine/platform/Input.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test, public Tracked {
protected:
    InputTest() {
        input.PointerPressed.Subscribe(this,
                                       [this](Vec2 at) { heard.push_back(fmt::format("press {} {}", at.x, at.y)); });
        // A release heard without focus is one that losing the focus forced, so it is noted as a
        // cancel.
        input.PointerReleased.Subscribe(this, [this] { heard.push_back(input.HasFocus() ? "release" : "cancel"); });
        input.KeyPressed.Subscribe(this, [this] { heard.push_back("key"); });
        input.FocusChanged.Subscribe(this, [this] { heard.push_back("focus"); });
    }

    Input input;
    std::vector<std::string> heard;
};

TEST_F(InputTest, EventsWaitForTheFrameKeepTheirOrderAndLastOneFrame) {
    input.PushPress({1, 2});
    input.PushKey(Key::Space);
    input.PushRelease({1, 2});
    EXPECT_THAT(heard, ElementsAre());
    input.Deliver();
    EXPECT_THAT(heard, ElementsAre("press 1 2", "key", "release"));
    EXPECT_TRUE(input.WasPressed(Key::Space) && input.WasPointerPressed());
    input.Deliver();
    // The second Deliver had nothing queued, so it only ends the frame in which the presses
    // counted.
    EXPECT_FALSE(input.WasPressed(Key::Space) || input.WasPointerPressed());
}

TEST_F(InputTest, AListenerThatThrowsCostsOnlyItsOwnCall) {
    const LogCapture log;
    // Stands between the fixture's own key listener and the next one, so the list shows that both
    // neighbours still ran.
    input.KeyPressed.Subscribe(this, [] { throw std::logic_error("broken"); });
    input.KeyPressed.Subscribe(this, [this] { heard.push_back("after"); });
    input.PushPress({1, 2});
    input.PushKey(Key::Back);
    input.PushRelease({1, 2});
    input.Deliver();
    EXPECT_THAT(heard, ElementsAre("press 1 2", "key", "after", "release"));
    EXPECT_THAT(log.errors, ElementsAre("broken"));
}

TEST_F(InputTest, LosingFocusEndsAHeldPressOnce) {
    input.PushPress({1, 2});
    input.PushFocus(false);
    input.PushFocus(false);
    input.PushRelease({1, 2});
    input.Deliver();
    // The press ends before the focus change is announced. The repeated focus loss and the late
    // release then add nothing.
    EXPECT_THAT(heard, ElementsAre("press 1 2", "cancel", "focus"));
}

TEST_F(InputTest, TheWindowFlipsTheMouseAndTakesEscapeAsBackWithoutRepeats) {
    AppWindow window("Test", {300, 2000}, AppWindow::Mode::Hidden);
    // The right button and the repeated escape must leave no trace.
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : events) {
        SDL_PushEvent(&event);
    }
    window.PumpEvents();
    input.Deliver();
    // Positions are pixel centres counted from the bottom: x is 10 + 0.5, and y is 2000 - 0 - 0.5
    // = 1999.5.
    EXPECT_THAT(heard, ElementsAre("press 10.5 1999.5", "key"));
    EXPECT_TRUE(input.WasPressed(Key::Back));
    EXPECT_TRUE(window.IsQuitRequested());
}

TEST(AppWindow, SaysSoWhenThereIsNoDisplay) {
    // These changes to the environment stay in force for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("WAYLAND_DISPLAY", "/nowhere", 1);
    const auto open = [] { AppWindow window("Test", {540, 960}, AppWindow::Mode::Shown); };
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    // This driver needs no display, so the same call must now succeed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_NO_THROW(open());
}

}  // namespace
}  // namespace vantorel
