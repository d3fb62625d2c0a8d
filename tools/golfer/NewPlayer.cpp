/*
 * Prepares a launch from an empty save, with the clock set to a constant time so that runs start
 * alike.
 */
#include "golfer/NewPlayer.h"

namespace vantorel {
namespace {

constexpr LocalTime LAUNCH_TIME = std::chrono::local_days{std::chrono::year{2026} / 3 / 11} + std::chrono::hours{15};

}  // namespace

GameLaunch NewPlayer(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Other files in the folder stay; a missing save is no error.
    std::filesystem::remove(folder / "save.db");
    GameLaunch launch;
    launch.dataFolder = folder;
    launch.settings = {"developMenu=true"};
    launch.simulatedTime = FromLocal(LAUNCH_TIME);
    return launch;
}

}  // namespace vantorel
