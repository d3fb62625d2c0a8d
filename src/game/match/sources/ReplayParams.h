#pragma once

#include <string>

namespace vantorel {

/// What the older replay server is asked for, or told about a file.
struct ReplayParams {
    std::string playerId;
    int tour = 0;
    int levelId = 0;
    int currentTrophies = 0;
    int maxTrophies = 0;
    bool isTournament = false;
    int replayScore = 0;
    int scoreDeviation = 0;
    int currentTrophiesDeviation = 0;
    int maxTrophiesDeviation = 0;
};

}  // namespace vantorel
