#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace vantorel {

/// Remembers how the player has done lately, so that opponents can be chosen to suit.
class MatchmakingStats final : public Component {
public:
    /// Oldest first.
    using History = std::deque<int>;

    static constexpr std::size_t HISTORY_LENTHG = 5;

    static inline Ref<MatchmakingStats> I;

    /// What a course is designed to take.
    static float GetDefaultShots(std::string_view levelName);

    void SaveRoundScore(const std::string& levelName, int shots);

    /// The winner's is 0.
    void SavePlayerPosition(int playerPosition);
    void ResetPlayerPositionsToLast();

    /// From 1 to 6. A beginner counts as hardly ever better than last.
    float GetPositionAverage() const;
    float GetRoundAverage(const std::string& levelName) const;

    /// Shots, by course.
    std::map<std::string, History> roundsStats;

    /// Places, from 1.
    History matchResults;

private:
    void Create() override;

    void Save() const;
};

}  // namespace vantorel
