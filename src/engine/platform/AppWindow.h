#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace vantorel {

/// The game's window and its OpenGL ES 3 context, which is current while the window lives.
class AppWindow {
public:
    enum class Mode {
        Shown,

        /// For pictures and tests: needs no display, and keeps exactly the size asked for.
        Hidden
    };

    /// Sets the screen size of the Input, if there is one. Throws a std::runtime_error that says what is missing.
    AppWindow(const std::string& title, glm::ivec2 size, Mode mode);

    /// Rows of red, green, blue and opacity bytes, from the top.
    void SetIcon(std::span<const std::uint8_t> pixels, glm::ivec2 size);

    /// Hands what the player did, and the screen's size, to the Input. Call before each frame.
    void PumpEvents();

    /// Shows what was drawn.
    void Present();

    /// In a shown window, waits until the next frame is due.
    void WaitForNextFrame();

    glm::ivec2 PixelSize() const;
    bool IsMinimized() const;
    bool IsQuitRequested() const { return isQuitRequested; }

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;

    Mode mode;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::chrono::steady_clock::time_point frameDue;
    bool isQuitRequested = false;
};

}  // namespace vantorel
