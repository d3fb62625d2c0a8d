#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/match/replay/ReplayEvents.h"

namespace vantorel {

/// What the versions of a replay have in common.
struct ReplayBase {
    virtual ~ReplayBase() = default;
    virtual std::string_view GetReplayClassVersion() const = 0;
    bool operator==(const ReplayBase&) const = default;
};

/// One player's round on one course: where the ball went, what happened on the way, and who played.
struct ReplayV1 final : ReplayBase {
    /// Travels with a stored or uploaded record as its data version.
    static constexpr char TYPE_NAME[] = "ReplayV1";

    std::string_view GetReplayClassVersion() const override { return "V1"; }
    bool operator==(const ReplayV1&) const = default;

    std::string levelName;

    /// The recorder leaves it 0 unless it uploads the record.
    int shots = 0;

    /// In round gameplay seconds.
    float timeToHole = 0;
    int spawnPositionIndex = 0;

    /// Only every second physics step was sampled.
    bool frameSkipped = false;

    // Each in the order of time.
    std::vector<MoveEvent> moveEvents;
    std::vector<EmoteEvent> emoteEvents;
    std::vector<ShootEvent> shootEvents;
    std::vector<RewindEvent> rewindEvents;
    std::vector<PowerupEvent> powerupEvents;
    std::vector<IdleEvent> idleEvents;

    // The club, the cosmetics and the avatar are indexes into their lists.
    int club = 0;
    int clubLevel = 0;
    int clubParts = 0;
    int ballSkin = 0;
    int trail = 0;
    int holeEffect = 0;
    int hat = 0;
    int avatar = 0;
    std::string playerName;
    bool passPurchased = false;
    int trophies = 0;
};

}  // namespace vantorel
