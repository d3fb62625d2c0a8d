/*
 * Gives benchmarks their common tools: drawing frames until the game reaches a state, timing work,
 * and printing results as lines of name, value and unit. Timings keeps parallel lists with one
 * entry for each timed call, from which ReportFrames prints means, quantiles and maxima. Memory
 * and the age of the process are read from /proc, so they need Linux. Environment variables can
 * narrow the courses and add a listing of long frames.
 */
#include "bench/Benchmark.h"

#include <ctime>
#include <fstream>
#include <numeric>
#include <ranges>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "engine/core/Math.h"
#include "engine/platform/AppWindow.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/GameTime.h"
#include "game/course/round/SceneController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr double LONG_FRAME_MILLISECONDS = 1000.0 / 60;

// Counts the calling thread alone, so neither waiting nor the work of other threads shows up.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// A line "Name:   value kB" of /proc/self/status.
double StatusMiB(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, or a name would also match a longer one that starts with
        // it.
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            // stod skips the blanks in front and stops at the unit: "204800 kB" gives 200.
            return std::stod(line.substr(name.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error(fmt::format("the kernel does not tell {}", name));
}

// Takes the nearest rank in a sorted copy: of 150 values, a share of 0.99 gives rank 149, and 1
// gives the largest. The rank is at least 1, so a share of 0 gives the smallest. Without values,
// `at` throws.
double QuantileOf(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::max(1L, std::lround(std::ceil(share * static_cast<double>(values.size())))) - 1);
}

}  // namespace

// The map is built on first use, so code that runs during static initialisation can reach it in
// any order. The keys are views, so the names must outlive the map.
std::map<std::string_view, Benchmark::Run>& Benchmark::All() {
    static std::map<std::string_view, Run> all;
    return all;
}

GameLaunch InWindow(GameLaunch launch) {
    if (std::getenv("DISPLAY")) {
        launch.windowTitle = "Benchmark";
    }
    launch.waitsForWork = false;
    return launch;
}

void Show(Game& game) {
    game.Window().Present();
    Gpu::Finish();
}

void DrawFrame(Game& game) {
    game.RunFrame();
    game.PresentAndDraw();
}

bool DrawUntil(Driver& driver, const std::function<bool()>& condition, double seconds) {
    // The limit is a number of frames, not time on the clock, so a slow machine gets as many as a
    // fast one. The condition is tested before each frame and after the last: if it holds at once,
    // nothing is drawn.
    for (int framesLeft = RoundToEven(seconds / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        DrawFrame(driver.game);
    }
    return true;
}

void DrawFor(Driver& driver, double seconds) {
    for (int frame = RoundToEven(seconds / FRAME_SECONDS); frame > 0; --frame) {
        DrawFrame(driver.game);
    }
}

void DrawUntilHome(Driver& driver) {
    if (!DrawUntil(driver, Driver::IsHomeUp, Driver::LONGEST_LAUNCH)) {
        throw std::runtime_error("the home screen did not load");
    }
    // Frames are drawn both before and after the windows close, so that what either step sets off
    // can run its course before a measurement starts.
    DrawFor(driver, Driver::SETTLING);
    SharedWindowManager::CloseWindows();
    DrawFor(driver, Driver::SETTLING);
}

std::vector<std::string> CoursesToMeasure() {
    const char* named = std::getenv("VANTOREL_BENCH_COURSES");
    if (!named) {
        return SceneController::ListGameLevels();
    }
    std::vector<std::string> courses;
    // Names are taken as they stand: blanks beside a comma stay, and "a,,b" holds an empty name.
    for (const auto part : std::views::split(std::string_view(named), ',')) {
        courses.emplace_back(part.begin(), part.end());
    }
    return courses;
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.3f} {}\n", name, value, unit);
    // Flushed at once, so that results already printed survive a crash in a later benchmark.
    std::fflush(stdout);
}

// Needs at least one timed frame, as the quantiles throw on none. The "own" figures are processor
// time of the timing thread; "processor" is that of the whole process.
void ReportFrames(std::string_view name, const Timings& frames) {
    Report(fmt::format("{}_frame_mean", name), frames.Mean(), "ms");
    Report(fmt::format("{}_frame_p99", name), frames.Quantile(0.99), "ms");
    Report(fmt::format("{}_frame_max", name), frames.Quantile(1), "ms");
    Report(fmt::format("{}_frame_own_p99", name), frames.OwnQuantile(0.99), "ms");
    Report(fmt::format("{}_frame_own_max", name), frames.OwnQuantile(1), "ms");
    Report(fmt::format("{}_frame_processor", name), frames.ProcessorMean(), "ms");
    if (std::getenv("VANTOREL_LONG_FRAMES")) {
        frames.ReportLong(name);
    }
}

// std::clock adds up all threads, so this can run faster than the time on the wall.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double OwnProcessorSeconds() {
    return ThreadMilliseconds() / 1000;
}

double SecondsSinceStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat;
    std::getline(file, stat);
    // The name in brackets may hold spaces; the start is the 20th field after it, in ticks since the boot.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // Skips 19 fields, which leaves the 20th for the number below.
    for (int index = 1; index < 20; ++index) {
        fields >> field;
    }
    double startTicks = 0;
    fields >> startTicks;
    timespec now{};
    // This clock counts from the boot and includes time suspended, like the start ticks. At 100
    // ticks a second, a start of 250000 read at 2503.2 seconds gives 3.2.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The kernel keeps the highest resident size, so memory that has since been released still counts.
double PeakMemory() {
    return StatusMiB("VmHWM");
}

double ResidentMemory() {
    return StatusMiB("VmRSS");
}

// The clocks are read in mirrored order around the work, with the wall clock innermost, so that it
// takes in least of the measuring itself. `work` must not throw, or the lists fall out of step.
void Timings::Time(const std::function<void()>& work) {
    // Subtracting the clock here and adding it after the work leaves the sum of all timed spans.
    processorSeconds -= ProcessorSeconds();
    const double ownStart = ThreadMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    startSeconds.push_back(std::chrono::duration<double>(start.time_since_epoch()).count());
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ownMilliseconds.push_back(ThreadMilliseconds() - ownStart);
    processorSeconds += ProcessorSeconds();
}

// Covers all threads, so it can exceed Mean when several are busy.
double Timings::ProcessorMean() const {
    return processorSeconds * 1000 / static_cast<double>(milliseconds.size());
}

double Timings::Mean() const {
    return std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
}

double Timings::OwnMean() const {
    return std::reduce(ownMilliseconds.begin(), ownMilliseconds.end()) / static_cast<double>(ownMilliseconds.size());
}

void Timings::ReportLong(std::string_view name) const {
    for (std::size_t frame = 0; frame < milliseconds.size(); ++frame) {
        // Either measure alone can mark a frame as long.
        if (std::max(milliseconds[frame], ownMilliseconds[frame]) > LONG_FRAME_MILLISECONDS) {
            // The start is in seconds of the steady clock, so a line can be matched with other
            // records that use that clock.
            fmt::print("{}_long_frame {} {:.6f} {:.3f} {:.3f}\n", name, frame, startSeconds[frame], milliseconds[frame],
                       ownMilliseconds[frame]);
        }
    }
    std::fflush(stdout);
}

double Timings::Quantile(double share) const {
    return QuantileOf(milliseconds, share);
}

double Timings::OwnQuantile(double share) const {
    return QuantileOf(ownMilliseconds, share);
}

}  // namespace vantorel
