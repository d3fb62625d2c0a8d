#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"

namespace vantorel {

/// The device's date and the real time since launch: the machine's own, or simulated ones that only Advance moves.
class Clock final : public Service<Clock> {
public:
    /// Simulated when given the date at launch. A simulated one may still let work elsewhere take its own time.
    explicit Clock(std::optional<DateTime> simulatedLaunch = std::nullopt, bool waitsForWork = true);

    bool IsSimulated() const { return simulatedLaunch.has_value(); }

    /// Whether work on other threads and the network is waited for as if it took no time.
    bool WaitsForWork() const { return IsSimulated() && waitsForWork; }

    /// The device's date, which its owner may set back.
    DateTime Now() const;

    /// The time since launch. It never goes back and ignores the time scale.
    TimeSpan RealTime() const;
    double RealSeconds() const { return ToSeconds(RealTime()); }

    /// Moves both forward.
    void Advance(double seconds) { advanced += seconds; }

private:
    std::optional<DateTime> simulatedLaunch;
    bool waitsForWork;
    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    double advanced = 0;
};

/// Whether this run leaves the desktop alone and makes no sound.
inline bool IsTimeSimulated() {
    return Clock::I && Clock::I->IsSimulated();
}

/// Whether this run must repeat exactly, whatever the machine's speed.
inline bool MustRepeatExactly() {
    return Clock::I && Clock::I->WaitsForWork();
}

}  // namespace vantorel
