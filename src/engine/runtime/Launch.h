#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace vantorel {

/// How a run begins.
struct Launch {
    std::filesystem::path dataFolder;

    /// In pixels.
    glm::ivec2 size{540, 960};

    /// "KEY=VALUE", over the folder's settings.json.
    std::vector<std::string> settings;
    std::uint64_t seed = 1;

    /// Given, every clock follows the frames from this moment on and no sound leaves the game.
    std::optional<DateTime> simulatedTime;

    /// Under a simulated clock, work on other threads and the network is waited for as if it took no time, so that a
    /// run repeats exactly. Off, it takes the time it takes, as it does for a player: a benchmark's frames are then
    /// the player's.
    bool waitsForWork = true;

    /// The title of the window to show. Without one nothing is drawn until a picture is asked for.
    std::optional<std::string> windowTitle;
};

}  // namespace vantorel
