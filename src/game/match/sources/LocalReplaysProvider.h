#pragma once

#include <filesystem>

#include "engine/scene/Component.h"
#include "game/match/sources/ReplaysProvider.h"

namespace vantorel {

/// Picks opponents from the database of rounds that comes with the game, and dresses them as players.
class LocalReplaysProvider final : public Component, public ReplaysProvider {
public:
    /// In the content folder. The rounds are in its table `replays2`.
    static constexpr char DATABASE_ADDRESS[] = "replays/localReplays.db";

    Routine DownloadReplaysForLevel(std::string levelName, ShotTargets opponentShots, int playerSpawnPosition,
                                    int trophies, OnLoaded onReplaysLoaded, OnFailed onNoReplaysFound) override;

    /// The same work on the main thread, which reports a failure only to the log.
    Routine DownloadReplaysForLevelOld(std::string levelName, ShotTargets opponentShots, int playerSpawnPosition,
                                       int trophies, OnLoaded onReplaysLoaded, OnFailed onNoReplaysFound);

    std::filesystem::path database;

private:
    void Create() override;
};

}  // namespace vantorel
