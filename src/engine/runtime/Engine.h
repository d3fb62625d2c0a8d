#pragma once

#include <chrono>
#include <memory>

#include "engine/render/gl/Bitmap.h"
#include "engine/runtime/Launch.h"

namespace vantorel {

class AppWindow;

/// Owns the engine's services for one run, and runs and draws its frames. There is one at a time.
class Engine {
public:
    /// Throws a std::runtime_error whose text is one line for the player.
    explicit Engine(const Launch& launch);
    ~Engine();

    /// Plays in the window, in real time, until the player quits.
    void Run();

    /// One frame without drawing: a sixtieth of a second under a simulated clock, else the time since the last one.
    void RunFrame();

    /// Draws the frame as it stands, opening a hidden window if there is none.
    void Draw();

    /// Shows the frame that the last call drew, then draws this one and hands it over. A software renderer's threads
    /// fill it in while the next frame runs, so that a frame takes the longer of the game's work and the drawing's,
    /// not the two together. The very first frame is shown at once, so that the window never opens empty. From the
    /// second on, a frame may build a shader ahead as well, while the threads are at work.
    void PresentAndDraw();
    Bitmap TakePicture();

    /// Opens a hidden one if there is none.
    AppWindow& Window();

    /// How many error lines this run has logged.
    int ErrorCount() const;

private:
    struct Services;

    /// After a frame, when the interface has asked for pictures of its parts.
    void TakeSnapshots();

    /// Builds one more of the shaders that the first frames to use them would otherwise wait for, in a frame that has
    /// room for it, which a software renderer's 10 ms or so would otherwise make too long. The frame's room leaves out
    /// the time `waited` to show the one before.
    /// Whether less than `room` of this frame has gone by, leaving out `waited`.
    bool HasRoom(std::chrono::steady_clock::duration waited, std::chrono::milliseconds room) const;
    void WarmUpShaders(glm::ivec2 size, std::chrono::steady_clock::duration waited);

    /// First of all: the allocator settles how many heaps it keeps as the first threads come, and the window's
    /// software renderer starts its own.
    struct LeanHeap {
        LeanHeap();
    } leanHeap;

    std::unique_ptr<AppWindow> window;
    std::unique_ptr<Services> services;
    double lastFrameSeconds = 0;
    bool isFrameUnshown = false;
    bool hasShownAny = false;
    std::chrono::steady_clock::time_point frameBegan;
};

}  // namespace vantorel
