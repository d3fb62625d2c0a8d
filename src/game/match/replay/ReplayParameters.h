#pragma once

#include <string>

namespace vantorel {

/// What the replay server is told about an uploaded round.
struct ReplayParameters {
    std::string levelName;
    int shots = 0;
    int spawnPosition = 0;
    int club = 0;
    int clubLevel = 0;
    int trophies = 0;
    bool passPurchased = false;
    std::string playerName;

    /// The name of the record's type.
    std::string dataType;
};

}  // namespace vantorel
