/*
 * Drives coroutines by polling: a wait leaves its test in the promise of the routine that awaits
 * it, and Advance resumes the routine once that test holds.
 */
#include "engine/scene/Routine.h"

#include "engine/platform/Clock.h"
#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

/// 0.1f is a little more than six frames; without this it would take seven.
constexpr double ROUNDING_SECONDS = 1e-5;

Wait UntilTime(double (*now)(), float seconds) {
    // The frame test holds a wait of zero seconds until the next frame too.
    return Wait([now, end = now() + seconds - ROUNDING_SECONDS, frame = GameTime::I->Frame()] {
        return GameTime::I->Frame() > frame && now() >= end;
    });
}

}  // namespace

Routine::~Routine() {
    if (coroutine) {
        coroutine.destroy();
    }
}

// Must not be called again after it has returned true, as an ended coroutine cannot be resumed.
bool Routine::Advance() {
    auto& mayResume = coroutine.promise().mayResume;
    // There is no test before the first wait, so the first call starts the body.
    if (mayResume && !mayResume()) {
        return false;
    }
    coroutine.resume();
    return coroutine.done();
}

void Routine::await_suspend(Coroutine parent) {
    // The parent's test advances this routine, so polling the outermost one reaches the innermost.
    parent.promise().mayResume = [this] { return Advance(); };
}

Wait NextFrame() {
    return Wait([frame = GameTime::I->Frame()] { return GameTime::I->Frame() > frame; });
}

Wait Seconds(float seconds) {
    return UntilTime([] { return GameTime::I->Now(); }, seconds);
}

Wait RealSeconds(float seconds) {
    return UntilTime([] { return Clock::I->RealSeconds(); }, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

}  // namespace vantorel
