/*
 * Turns a program's command line into a GameLaunch and runs the program with it. RunProgram
 * registers options that refer to its own launch object, parsing then checks the values and fills
 * that object, and only after that does the callback receive it. Defaults are written before
 * parsing, so a flag that is given replaces them. A bad value surfaces as an exception, which
 * RunProgram turns into a logged line and a failing exit code.
 */
#include "app/Flags.h"

#include <filesystem>
#include <limits>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "game/Version.h"

namespace vantorel {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    // Text without an x gives one side that is both front and back, so "540" would read as 540x540
    // if the count of sides were not checked. A side that is not a number becomes 0, which
    // clamping raises to 64. The comparison then fails, just as it does for 32x960.
    const std::vector<std::string_view> sides = Split(text, 'x');
    const glm::ivec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE) != size) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WxH with sides from {} to {}, such as 540x960",
                                                         text, SMALLEST_SIDE, LARGEST_SIDE));
    }
    return size;
}

DateTime ParseClock(const std::string& text) {
    const std::optional<LocalTime> time = ParseLocalTime(text);
    if (!time) {
        throw CLI::ValidationError("--clock", fmt::format("\"{}\" is not a time such as 2026-03-11T15:00:00", text));
    }
    return FromLocal(*time);
}

std::uint64_t ParseSeed(const std::string& text) {
    const std::optional<std::uint64_t> seed = ParseNumber<std::uint64_t>(text);
    if (!seed) {
        throw CLI::ValidationError("--seed", fmt::format("\"{}\" is not a whole number from 0 to {}", text,
                                                         std::numeric_limits<std::uint64_t>::max()));
    }
    return *seed;
}

/// A folder that is not there yet is made; one that cannot be written to is played from without saving.
std::string CheckDataFolder(const std::string& path) {
    if (path.empty()) {
        return "expected a folder";
    }
    std::error_code unknown;
    // The overload with an error code does not throw. A path whose status cannot be read does not
    // count as existing, so it passes this check, as a missing folder does.
    const auto status = std::filesystem::status(path, unknown);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status)
               ? fmt::format("\"{}\" is a file, not a folder", path)
               : "";
}

/// The value may be a secret, so the complaint does not repeat it.
std::string CheckSetting(const std::string& pair) {
    // Only the key is required: "a=" and "a=b=c" pass, while "=b" and "a" do not.
    return pair.find('=') == pair.npos || pair.starts_with('=') ? "expected KEY=VALUE" : "";
}

void AddCommonFlags(CLI::App& flags, GameLaunch& launch) {
    launch.dataFolder = Device::DefaultDataFolder();
    const auto setSize = [&launch](const std::string& text) { launch.size = ParseSize(text); };
    flags.set_version_flag("--version", fmt::format("{} {}", GAME_NAME, GAME_VERSION));
    flags.add_option("--data", launch.dataFolder, "The player's folder")->option_text("DIR")->check(CheckDataFolder);
    flags.add_option_function<std::string>("--size", setSize, "In pixels; default 540x960")->option_text("WxH");
    // Each --set takes a single value, so several settings need the flag repeated.
    flags.add_option("--set", launch.settings, "A setting, over DIR/settings.json")
        ->option_text("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(CheckSetting);
}

void AddDriverFlags(CLI::App& flags, GameLaunch& launch) {
    // Without --clock the run starts at the present time, cut down to whole seconds.
    launch.simulatedTime = floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto setClock = [&launch](const std::string& text) { launch.simulatedTime = ParseClock(text); };
    const auto setSeed = [&launch](const std::string& text) { launch.seed = ParseSeed(text); };
    flags.add_option_function<std::string>("--seed", setSeed, "The random source")->option_text("N");
    flags.add_option_function<std::string>("--clock", setClock, "The device's local time at launch")
        ->option_text("2026-03-11T15:00:00");
    flags.add_option("--scene", launch.firstScene, "Starts this scene instead of the game")->option_text("ADDRESS");
}

}  // namespace

int RunProgram(int argc, const char* const* argv, Front front, const std::function<void(const GameLaunch&)>& run) {
    CLI::App flags(fmt::format("{}: mini golf against five rivals", GAME_NAME));
    GameLaunch launch;
    try {
        AddCommonFlags(flags, launch);
        if (front == Front::Driver) {
            AddDriverFlags(flags, launch);
        } else {
            // A windowed run has no --seed flag and draws a new seed at each launch. A driver run
            // keeps the launch's default unless the flag is given.
            launch.seed = std::random_device()();
            launch.windowTitle = GAME_NAME;
        }
        flags.parse(argc, argv);
        run(launch);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answer) {
        // Requests for help and the version arrive as exceptions too. Their handler has to stand
        // before the one for std::exception, from which CLI::Success derives, or they would be
        // logged as errors.
        return flags.exit(answer);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace vantorel
