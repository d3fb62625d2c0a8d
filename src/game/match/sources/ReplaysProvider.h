#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace vantorel {

struct ReplayV1;

/// The opponents of one round, in their order.
using ReplayList = std::vector<std::shared_ptr<ReplayV1>>;

/// From a source's compressed text. Throws a ReplayError also for a round without its shots, which nobody could beat.
std::shared_ptr<ReplayV1> DecodeOpponent(std::string_view body);

/// Somewhere to get the opponents of a round from. It must outlive its routines.
class ReplaysProvider {
public:
    static constexpr int OPPONENT_COUNT = 5;
    static constexpr int SPAWN_COUNT = OPPONENT_COUNT + 1;

    /// The shots that each opponent should need.
    using ShotTargets = std::array<int, OPPONENT_COUNT>;
    using OnLoaded = std::function<void(ReplayList)>;
    using OnFailed = std::function<void()>;

    virtual ~ReplaysProvider() = default;

    /// Ends with exactly one of the two calls. What is loaded is a checked replay for each opponent.
    virtual Routine DownloadReplaysForLevel(std::string levelName, ShotTargets opponentShots, int playerSpawnPosition,
                                            int trophies, OnLoaded onReplaysLoaded, OnFailed onNoReplaysFound) = 0;
};

}  // namespace vantorel
