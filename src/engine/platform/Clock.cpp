/*
 * Gives the date and the time since launch as a base, the machine's clock or a simulated launch,
 * plus the seconds that Advance has added.
 */
#include "engine/platform/Clock.h"

namespace vantorel {

Clock::Clock(std::optional<DateTime> simulatedLaunch, bool waitsForWork)
    : Service(this), simulatedLaunch(simulatedLaunch), waitsForWork(waitsForWork) {}

DateTime Clock::Now() const {
    const DateTime base = simulatedLaunch ? *simulatedLaunch : floor<TimeSpan>(std::chrono::system_clock::now());
    return base + FromSeconds(advanced);
}

TimeSpan Clock::RealTime() const {
    // Unlike the system's date, the steady clock cannot be set back.
    const TimeSpan passed = simulatedLaunch ? TimeSpan() : floor<TimeSpan>(std::chrono::steady_clock::now() - launch);
    return passed + FromSeconds(advanced);
}

}  // namespace vantorel
