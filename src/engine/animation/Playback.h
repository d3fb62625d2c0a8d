#pragma once

#include <limits>
#include <utility>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/core/Event.h"

namespace vantorel {

/// How each further round goes: from the start again, the way back, or on from where the last one ended.
enum class Loop { Restart, BackAndForth, Incremental };

/// As a number of rounds.
inline constexpr int FOREVER = -1;

/// What a Tween refers to: the delay, rounds, ease and callbacks that every kind of animation shares. On its own it
/// only lets time pass.
class Playback {
public:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    Playback(const Tracked* owner, double seconds);
    virtual ~Playback() = default;

    /// Neither killed nor over, and its owner still exists.
    bool IsAlive() const;
    bool IsPlaying() const;
    bool IsNested() const { return parent != nullptr; }

    /// In seconds, with the delay and all rounds.
    double Length() const { return delay + RoundsLength(); }

    /// From 0 to 1 over all rounds, or over the present one if they never end.
    float Progress() const;

    void Advance(double seconds);

    /// Runs to the end at once, with all callbacks. An endless one ends with its present round.
    void Complete();
    void Kill() { ended = true; }

    /// Kills this, or else its parts, where they belong to `target`.
    virtual void KillOwnedBy(const Tracked* target);

    double delay = 0;
    int rounds = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::Linear;

    /// Takes the place of `ease` when it has keys.
    Curve easeCurve;
    bool unscaled = false;
    bool paused = false;

    /// A field of the owner that multiplies the passing time.
    const float* speed = nullptr;

    Event<> Started;
    Event<> Updated;
    Event<> Completed;

protected:
    /// Once, when the delay is over.
    virtual void Begin() {}

    /// Shows the moment `seconds` into a round, before easing; NEVER is the round's very end.
    virtual void Show(double /*seconds*/) {}

    /// Goes back to before the start of a round.
    virtual void Undo() {}

    /// The eased share of a round that is done after `seconds`.
    float EasedShare(double seconds) const;

    /// Whether a callback has stopped this, or a sequence around it, from going any further.
    bool IsHalted() const;

    double roundSeconds;
    int round = 0;

private:
    friend class Timeline;

    enum class Phase { Before, Running, After };

    double RoundsLength() const;

    /// Goes to a time that counts the delay, forward or back. Callbacks run only on the way forward.
    void Seek(double seconds);
    void Enter();
    void ShowRounds(double seconds, bool isOver);
    void ShowInDirection(double seconds);
    void Rewind();

    Ref<const Tracked> owner;
    Playback* parent = nullptr;
    double elapsed = 0;
    Phase phase = Phase::Before;
    bool begun = false;
    bool completing = false;
    bool ended = false;
};

}  // namespace vantorel
