#include <ranges>
#include <set>

#include <spawn.h>
#include <sys/wait.h>

#include "bench/Benchmark.h"
#include "engine/core/Log.h"
#include "golfer/NewPlayer.h"
#include "support/TempFolder.h"

extern char** environ;

namespace vantorel {
namespace {

int RunHere(const Benchmark::Run run) {
    try {
        const TempFolder folder;
        run(NewPlayer(folder.path));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// In a process of its own, so that the launch is timed from a process's start and the peak memory is this one's.
bool RunApart(const char* program, std::string_view name) {
    std::string argument(name);
    std::array<char*, 3> arguments{const_cast<char*>(program), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Error("The benchmark \"{}\" could not be started", name);
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace
}  // namespace vantorel

// Runs the benchmarks that the arguments name, or all of them. A single one runs in this process.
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
    if (wanted.size() == 1) {
        return RunHere(Benchmark::All().at(*wanted.begin()));
    }
    bool succeeded = true;
    for (const std::string_view name : Benchmark::All() | std::views::keys) {
        if (wanted.empty() || wanted.contains(name)) {
            succeeded = RunApart(argv[0], name) && succeeded;
        }
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
