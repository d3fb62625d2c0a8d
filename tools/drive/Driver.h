#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/Game.h"
#include "golfer/Finger.h"
#include "golfer/Golfer.h"

namespace vantorel {

/// Plays the real game without a window, on a simulated clock, through the same input path as a finger. Points are
/// pixels from the top left. An operation that cannot be done throws a std::runtime_error. docs/driving.md has the
/// rest.
class Driver {
public:
    /// In seconds: the longest that a launch may take to reach the home screen, and the pause in which a screen that
    /// has just opened settles before the next tap.
    static constexpr double LONGEST_LAUNCH = 30;
    static constexpr double SETTLING = 2;

    explicit Driver(const GameLaunch& launch) : game(launch), golfer(game, launch.seed) {}

    /// Runs one command line and gives its answer, which says so if it failed.
    nlohmann::ordered_json Run(std::string_view line);
    bool HasQuit() const;

    void Wait(double seconds);
    void RunFrames(int count);

    /// Runs frames until the condition holds. False when it still does not after `seconds`, and, where the clock
    /// does not wait for work, as long in real time too.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Tap(std::string_view pathEnding);

    /// Presses, moves in even steps and releases; with `rests` the finger holds still before it lifts.
    void Drag(Vec2 from, Vec2 to, bool rests = true);

    /// The home screen has loaded, and the menu answers taps.
    static bool IsHomeUp();

    /// Starts a course as the developers' level list does, and runs frames until it has loaded.
    void StartCourse(const std::string& name);

    /// The ring is up and a shot would fire: nothing, such as a tooltip's catcher, covers the ball.
    static bool CanShoot() { return Golfer::CanShoot() && Finger::CanReachRing(); }

    /// Has the golfer shoot once, and runs frames until the release.
    void Putt();

    /// The middle of the visible label or control whose path ends so.
    static Vec2 CenterOf(std::string_view pathEnding);

    /// Turns a point of the engine, whose y is up, into one of the driver, and back.
    static Vec2 Flip(Vec2 point);

    void SavePicture(const std::filesystem::path& file);

    Game game;
    Golfer golfer;
};

}  // namespace vantorel
