#include "engine/platform/AppWindow.h"

#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/Input.h"

namespace vantorel {
namespace {

constexpr std::chrono::nanoseconds FRAME_TIME = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
constexpr int SMALLEST_WIDTH = 180;
constexpr int SMALLEST_HEIGHT = 320;

/// Of the desktop's free height; the rest is room for the title bar.
constexpr float TALLEST_SHARE = 0.95f;

constexpr std::pair<SDL_GLattr, int> CONTEXT_ATTRIBUTES[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 0},
};

/// A software renderer starts a drawing thread for each processor and shares out the frame's tiles, 135 at 540x960,
/// among them. The more threads, the more processor time a frame takes in all: a match frame took 18.7 ms on average
/// over the courses with four, 22.3 with six, and with fifteen 6-8% more than with six. Fewer than four made the
/// full-screen frames of menus and loadings too long, although the threads fill a frame in while the next one runs.
constexpr char SOFTWARE_DRAWING_THREADS[] = "4";

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool repeats = false;
};

constexpr KeyBinding KEY_BINDINGS[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F1, Key::Console},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_UP, Key::Up, true},
    {SDLK_DOWN, Key::Down, true},
};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL quietly takes a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || driver != wanted);
}

glm::ivec2 FitOnDesktop(glm::ivec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h) {
        return size;
    }
    return glm::round(Vec2(size) * (TALLEST_SHARE * desktop.h / size.y));
}

void PushKey(const SDL_KeyboardEvent& event) {
    for (const KeyBinding& binding : KEY_BINDINGS) {
        if (binding.code == event.keysym.sym && (binding.repeats || !event.repeat)) {
            Input::I->PushKey(binding.key);
        }
    }
}

}  // namespace

AppWindow::Video::Video(Mode mode) {
    const bool isHidden = mode == Mode::Hidden;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isHidden) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // There can be no Wayland here, and looking for it would print a confusing line of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    }
    // A shown window turns an interrupt into a quit request; nobody would read that from a hidden one.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, isHidden ? "1" : "0", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
    if (!isHidden && FellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    }
}

AppWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

AppWindow::AppWindow(const std::string& title, glm::ivec2 size, Mode mode)
    : mode(mode), video(mode), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // Read once, when the first window loads the driver; a count set from outside stands.
    SDL_setenv("LP_NUM_THREADS", SOFTWARE_DRAWING_THREADS, 0);
    for (const auto& [attribute, value] : CONTEXT_ATTRIBUTES) {
        SDL_GL_SetAttribute(attribute, value);
    }
    const bool isShown = mode == Mode::Shown;
    const glm::ivec2 fitted = isShown ? FitOnDesktop(size) : size;
    const Uint32 flags = isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y,
                                  flags | SDL_WINDOW_OPENGL));
    if (!window) {
        Fail("The window cannot be opened");
    }
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        Fail("OpenGL ES 3 is not available");
    }
    if (isShown) {
        SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
        SDL_GL_SetSwapInterval(1);
    }
    if (Input::I) {
        Input::I->SetScreenSize(PixelSize());
    }
}

void AppWindow::SetIcon(std::span<const std::uint8_t> pixels, glm::ivec2 size) {
    constexpr SDL_PixelFormatEnum FORMAT = SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y,
                                           SDL_BITSPERPIXEL(FORMAT), std::ssize(pixels) / size.y, FORMAT);
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
}

void AppWindow::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
    Input::I->SetScreenSize(PixelSize());
}

void AppWindow::Present() {
    SDL_GL_SwapWindow(window.get());
}

glm::ivec2 AppWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

bool AppWindow::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void AppWindow::Handle(const SDL_Event& event) {
    Input& input = *Input::I;
    switch (event.type) {
    case SDL_QUIT:
        isQuitRequested = true;
        break;
    case SDL_MOUSEMOTION:
        input.PushMove(ToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.PushPress(ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.PushRelease(ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        input.PushWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        PushKey(event.key);
        break;
    case SDL_TEXTINPUT:
        input.PushText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.PushFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
    }
}

Vec2 AppWindow::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    constexpr float TO_CENTER = 0.5f;
    return Vec2(x + TO_CENTER, points.y - y - TO_CENTER) * (Vec2(PixelSize()) / Vec2(points));
}

void AppWindow::WaitForNextFrame() {
    if (mode != Mode::Shown) {
        return;
    }
    // A late frame starts the count anew, so that the following ones don't race to catch up.
    frameDue = std::max(frameDue + FRAME_TIME, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameDue);
}

}  // namespace vantorel
