/*
 * Advances the game frame by frame and feeds it pointer events. A press, a move and a release each
 * push one event and run one frame, and taps and drags are built from these. Points are turned
 * into the engine's y-up coordinates just before they are pushed.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/InterfaceNode.h"

namespace vantorel {
namespace {

constexpr int STROKE_FRAMES = 10;

}  // namespace

bool Driver::HasQuit() const {
    return Device::I->IsQuitRequested();
}

void Driver::Wait(double seconds) {
    RunFrames(RoundToEven(seconds / FRAME_SECONDS));
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        game.RunFrame();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> realLimit(seconds);
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame. The count may fall below zero while real time is left; where runs must
    // repeat exactly, only the frames count.
    for (int framesLeft = RoundToEven(seconds / FRAME_SECONDS); !condition(); --framesLeft) {
        // Frames that wait for no work run far faster than the work that they wait for on other threads.
        const bool isRealTimeUp = MustRepeatExactly() || std::chrono::steady_clock::now() - start > realLimit;
        if (framesLeft <= 0 && isRealTimeUp) {
            return false;
        }
        game.RunFrame();
    }
    return true;
}

void Driver::Press(Vec2 point) {
    Input::I->PushPress(Flip(point));
    game.RunFrame();
}

void Driver::Move(Vec2 point) {
    Input::I->PushMove(Flip(point));
    game.RunFrame();
}

void Driver::Release() {
    // The pointer's position is already the engine's, so it is not flipped.
    Input::I->PushRelease(Input::I->PointerPosition());
    game.RunFrame();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Tap(std::string_view pathEnding) {
    Tap(CenterOf(pathEnding));
}

void Driver::Drag(Vec2 from, Vec2 to, bool rests) {
    Press(from);
    for (int frame = 1; frame <= STROKE_FRAMES; ++frame) {
        // Starts at 1 because the press covered `from`, and ends exactly on `to`: from 0 to 100 it
        // goes 10, 20, up to 100. With the rest, a drag takes 1 + 10 + 10 + 1 = 22 frames.
        Move(Lerp(from, to, static_cast<float>(frame) / STROKE_FRAMES));
    }
    RunFrames(rests ? STROKE_FRAMES : 0);
    Release();
}

Vec2 Driver::CenterOf(std::string_view pathEnding) {
    return Flip(InterfaceNode::Find(pathEnding).rect.Center());
}

Vec2 Driver::Flip(Vec2 point) {
    return {point.x, static_cast<float>(Input::I->ScreenSize().y) - point.y};
}

void Driver::SavePicture(const std::filesystem::path& file) {
    if (!game.TakePicture().SavePng(file)) {
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    }
}

}  // namespace vantorel
