#include <ranges>
#include <set>

#include "bench/Benchmark.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

// Runs the benchmarks that the arguments name, or all of them.
int main(int argc, char** argv) {
    using namespace vantorel;
    const std::set<std::string_view> wanted(argv + 1, argv + argc);
    for (const std::string_view name : wanted) {
        if (!Benchmark::All().contains(name)) {
            Log::Error("There is no benchmark \"{}\", only {}", name,
                       fmt::join(Benchmark::All() | std::views::keys, ", "));
            return EXIT_FAILURE;
        }
    }
    try {
        for (const auto& [name, run] : Benchmark::All()) {
            if (wanted.empty() || wanted.contains(name)) {
                const TempFolder folder;
                GameLaunch launch;
                launch.dataFolder = folder.path;
                launch.settings = {"developMenu=true"};
                launch.simulatedTime = FromLocal(*ParseLocalTime("2026-03-11T15:00:00"));
                run(launch);
            }
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
