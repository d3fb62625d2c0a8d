#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

/// Remembers how the player has done on each course.
class MatchmakingStats final : public Component {
public:
    static inline Ref<MatchmakingStats> I;

    void SaveRoundScore(const std::string& levelName, int shots) { roundScores[levelName].push_back(shots); }
    void ResetPlayerPositionsToLast() {}

    std::map<std::string, std::vector<int>> roundScores;

private:
    void Create() override;
};

}  // namespace vantorel
