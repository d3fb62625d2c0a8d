#pragma once

#include <functional>
#include <map>
#include <string>

#include "golfer/Finger.h"
#include "golfer/Planner.h"

namespace vantorel {

/// A computer player of whatever course is loaded. It only ever touches the game through the pointer, and draws from a
/// random stream of its own. Keep one for many rounds: it studies each course once.
class Golfer {
public:
    Golfer(Engine& engine, std::uint64_t seed) : engine(engine), finger([this] { RunFrame(); }), random(seed) {}
    Golfer(const Golfer&) = delete;
    Golfer& operator=(const Golfer&) = delete;

    /// Runs each of its frames with `run` rather than with the engine alone, as a benchmark does to draw and time
    /// them; an empty one gives the engine's back.
    void RunFramesWith(std::function<void()> run) { runFrame = std::move(run); }

    /// The ring is up and a shot would fire.
    static bool CanShoot();

    /// Runs frames until it has released one shot. False when none could be fired within a few seconds.
    bool Putt();

    /// Turns the camera toward the hole with strokes across the course, as a lesson asks before its shot. False when
    /// none asks for that.
    bool TurnAsAsked();

    /// Runs frames until the next shot can be played. False when the round is over instead, or that takes too long.
    bool AwaitTurn();

    /// Plays until the ball is holed, which makes it true, or `mostShots` more have been played.
    bool PlayRound(int mostShots);

    Skill skill;

private:
    void RunFrame() { runFrame ? runFrame() : engine.RunFrame(); }

    /// Runs frames until the ring can be pressed, turning the camera if a lesson asks for that.
    bool AwaitRing(double deadline);
    void Ponder();
    Shot Plan();
    void LearnFromLastShot();
    Shot Fumble(Shot shot);

    /// The way of playing the shot that best keeps to the skill's planned number.
    Shot Pace(const Shot& shot);

    Engine& engine;
    std::function<void()> runFrame;
    Finger finger;
    RandomStream random;

    /// By course, and by whether they shun its branches.
    std::map<std::pair<std::string, bool>, DistanceField> studies;
    const DistanceField* field = nullptr;

    // Of this round.
    std::optional<Attempt> lastAttempt;
    std::vector<Attempt> failures;
};

}  // namespace vantorel
