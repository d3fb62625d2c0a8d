#include <ranges>
#include <set>

#include "bench/Benchmark.h"
#include "engine/core/Log.h"
#include "golfer/NewPlayer.h"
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
                run(NewPlayer(folder.path));
            }
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
