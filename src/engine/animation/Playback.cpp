/*
 * Turns passing time into delay, rounds and callbacks, and leaves the showing to virtual methods.
 * Advance and Complete both lead to Seek, which rewinds, or enters the running phase, shows the
 * rounds and raises the events. Handlers may kill or pause the playback at any of these points, so
 * IsHalted is asked again after each.
 */
#include "engine/animation/Playback.h"

#include "engine/core/Guarded.h"
#include "engine/core/Math.h"

namespace vantorel {
namespace {

/// 0.1f is a little more than six frames; without this it would take seven.
constexpr double ROUNDING_SECONDS = 1e-5;

}  // namespace

Playback::Playback(const Tracked* owner, double seconds) : roundSeconds(seconds > 0 ? seconds : 0), owner(owner) {}

bool Playback::IsAlive() const {
    // A part that has run may run again in its sequence's next round, so it does not end by itself.
    return !ended && owner && phase != Phase::After && (!parent || parent->IsAlive());
}

bool Playback::IsPlaying() const {
    return IsAlive() && !IsHalted();
}

bool Playback::IsHalted() const {
    if (ended || !owner) {
        return true;
    }
    // Completing overrides a pause, here or in the sequence around it.
    return !completing && (paused || (parent && parent->IsHalted()));
}

double Playback::RoundsLength() const {
    // Covers endless rounds too: without any length they are over at once, and nothing divides by
    // roundSeconds.
    if (roundSeconds < ROUNDING_SECONDS) {
        return 0;
    }
    return rounds == FOREVER ? NEVER : roundSeconds * std::max(rounds, 1);
}

float Playback::Progress() const {
    if (RoundsLength() == 0 || phase != Phase::Running) {
        return phase == Phase::After ? 1 : 0;
    }
    const double seconds = elapsed - delay;
    // After 0.5 s, two rounds of 1 s give 0.25; an endless one at 2.25 s, in round 2, also gives
    // 0.25.
    return Clamp01(static_cast<float>(rounds == FOREVER ? seconds / roundSeconds - round : seconds / RoundsLength()));
}

float Playback::EasedShare(double seconds) const {
    const float share = seconds == NEVER ? 1 : seconds <= 0 ? 0 : static_cast<float>(seconds / roundSeconds);
    return easeCurve.keys.empty() ? Eased(ease, share) : easeCurve.Evaluate(share);
}

void Playback::Advance(double seconds) {
    if (!IsHalted()) {
        Seek(elapsed + seconds * (speed ? std::max(*speed, 0.0f) : 1));
    }
}

void Playback::Complete() {
    // The exchange stops a handler that calls Complete again from starting a second run.
    if (IsAlive() && !std::exchange(completing, true)) {
        Seek(NEVER);
        ended = true;
    }
}

void Playback::KillOwnedBy(const Tracked* target) {
    ended = ended || owner.Get() == target;
}

void Playback::Seek(double seconds) {
    if (IsHalted()) {
        return;
    }
    elapsed = seconds;
    const double running = seconds - delay;
    if (running < -ROUNDING_SECONDS) {
        Rewind();
        return;
    }
    const bool isOver = running >= RoundsLength() - ROUNDING_SECONDS;
    // A sequence keeps seeking parts that are over; without this they would raise Updated and
    // Completed every time.
    if (isOver && phase == Phase::After) {
        return;
    }
    Enter();
    ShowRounds(std::max(running, 0.0), isOver);
    if (!IsHalted()) {
        RaiseGuarded(Updated);
    }
    // If Updated pauses this, the phase stays Running and a later Seek completes it.
    if (isOver && !IsHalted()) {
        phase = Phase::After;
        RaiseGuarded(Completed);
    }
}

void Playback::Enter() {
    // Coming back from After raises nothing. After a rewind Started is raised again, but Begin
    // still runs only once.
    if (std::exchange(phase, Phase::Running) != Phase::Before) {
        return;
    }
    RaiseGuarded(Started);
    if (!ended && owner && !std::exchange(begun, true)) {
        Begin();
    }
}

void Playback::ShowRounds(double seconds, bool isOver) {
    const int lastRound = rounds == FOREVER ? round : std::max(rounds, 1) - 1;
    const int wanted = isOver ? lastRound : static_cast<int>(seconds / roundSeconds);
    // A long step shows the end of every round it passes: from round 0 to 2.5 s, with rounds of 1
    // s, it ends rounds 0 and 1, then shows 0.5 s of round 2.
    while (round < wanted && !IsHalted()) {
        ShowInDirection(NEVER);
        if (IsHalted()) {
            return;
        }
        ++round;
        if (loop != Loop::BackAndForth) {
            Undo();
        }
    }
    if (!IsHalted()) {
        round = wanted;
        // A round that holds an endless part is itself infinite, and 0 times infinity would be
        // NaN.
        ShowInDirection(isOver ? NEVER : round == 0 ? seconds : seconds - round * roundSeconds);
    }
}

void Playback::ShowInDirection(double seconds) {
    const bool isWayBack = loop == Loop::BackAndForth && round % 2 == 1;
    // With rounds of 2 s, 0.5 s into a way back shows 1.5 s, and NEVER shows 0.
    Show(isWayBack ? std::max(roundSeconds - seconds, 0.0) : seconds);
}

void Playback::Rewind() {
    if (phase != Phase::Before && !IsHalted()) {
        phase = Phase::Before;
        round = 0;
        Undo();
    }
}

}  // namespace vantorel
