#include "golfer/NewPlayer.h"

namespace vantorel {
namespace {

constexpr char LAUNCH_TIME[] = "2026-03-11T15:00:00";

}  // namespace

GameLaunch NewPlayer(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "save.db");
    GameLaunch launch;
    launch.dataFolder = folder;
    launch.settings = {"developMenu=true"};
    launch.simulatedTime = FromLocal(*ParseLocalTime(LAUNCH_TIME));
    return launch;
}

}  // namespace vantorel
