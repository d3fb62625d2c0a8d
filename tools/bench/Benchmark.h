#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"

namespace vantorel {

class Driver;

/// Frames timed after each putt: long enough for the ball to roll out and the camera to follow it.
inline constexpr int FRAMES_A_SHOT = 150;

/// A benchmark, which registers itself by being a global. It starts the games it needs from `launch`, each of which has
/// an empty player's folder and a simulated clock.
struct Benchmark {
    using Run = void (*)(const GameLaunch& launch);

    Benchmark(std::string_view name, Run run) { All().emplace(name, run); }

    static std::map<std::string_view, Run>& All();
};

/// Without a display the window stays hidden, which leaves out what showing a frame costs. Work on other threads
/// takes the time it takes, so that the frames are timed as a player would have them, although the game's clock
/// still moves a frame's length at a time.
GameLaunch InWindow(GameLaunch launch);

/// Shows what has been drawn, and waits until all of it is.
void Show(Game& game);

/// One turn of the game's own loop, without its wait: runs a frame, shows the last one and draws this one
/// (`Engine::PresentAndDraw`), which the software renderer's threads fill in during the next turn.
void DrawFrame(Game& game);

/// Runs and draws frames until the condition holds, as the game draws behind its loading screen while it warms up
/// its shaders and loads its pages. False when it still does not after `seconds`.
bool DrawUntil(Driver& driver, const std::function<bool()>& condition, double seconds);

/// Runs and draws frames for this long, in seconds.
void DrawFor(Driver& driver, double seconds);

/// Waits for the home screen and closes the windows that open on it, drawing every frame.
void DrawUntilHome(Driver& driver);

/// Every course, or those named in VANTOREL_BENCH_COURSES (separated by commas).
std::vector<std::string> CoursesToMeasure();

/// Prints "name value unit".
void Report(std::string_view name, double value, std::string_view unit);

/// The processor time that the program has used so far.
double ProcessorSeconds();

/// The same for the calling thread alone.
double OwnProcessorSeconds();

/// Since the process began, loading its libraries included. The kernel counts that start in ticks of 10 ms, so this may
/// come out up to one tick long, never short.
double SecondsSinceStart();

/// The most resident memory that the process has held so far, and what it holds now, in MiB.
double PeakMemory();
double ResidentMemory();

/// Durations of repeated work, in milliseconds.
class Timings {
public:
    void Time(const std::function<void()>& work);

    double Mean() const;

    /// The same in processor time, summed over all threads, which a busy machine distorts far less.
    double ProcessorMean() const;

    /// The duration that this share of all do not exceed: 0.5 is the median and 1 the longest.
    double Quantile(double share) const;

    /// The same in the processor time of the calling thread alone, which shows its stalls also on a busy machine.
    double OwnQuantile(double share) const;

    /// The mean in the calling thread's processor time.
    double OwnMean() const;

    /// Prints "<name>_long_frame index start wall own" for each that took longer than a frame at 60 Hz, in wall-clock
    /// or own processor time, with its start in seconds of the monotonic clock, so that a profile can be cut to it.
    void ReportLong(std::string_view name) const;

private:
    std::vector<double> startSeconds;
    std::vector<double> milliseconds;
    std::vector<double> ownMilliseconds;
    double processorSeconds = 0;
};

/// Prints the mean, the 99th percentile and the longest of these frames as "<name>_frame_mean" and so on, the latter
/// two in the calling thread's processor time as "<name>_frame_own_p99" and "<name>_frame_own_max", and the mean
/// processor time of all threads, the renderer's included, as "<name>_frame_processor". With VANTOREL_LONG_FRAMES set,
/// also each long frame.
void ReportFrames(std::string_view name, const Timings& frames);

}  // namespace vantorel
