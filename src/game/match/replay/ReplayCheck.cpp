#include "game/match/replay/ReplayCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/match/GameController.h"
#include "game/match/MatchController.h"

namespace vantorel {
namespace {

/// In units from the origin; no course comes near it.
constexpr float FARTHEST_SAMPLE = 10'000;
constexpr float ROTATION_LENGTH_TOLERANCE = 0.1f;
constexpr std::size_t LONGEST_NAME_BYTES = 128;

void Require(bool holds, std::string_view fault) {
    if (!holds) {
        throw ReplayError(fmt::format("a replay has {}", fault));
    }
}

// Both fail for what is not a number, as every comparison with it does.
bool IsPlace(Vec3 position) {
    return glm::length(position) < FARTHEST_SAMPLE;
}

bool IsRotation(Quat rotation) {
    return std::abs(glm::length(rotation) - 1) < ROTATION_LENGTH_TOLERANCE;
}

bool AreTimed(const auto&... lists) {
    return (std::ranges::all_of(lists, [](const ReplayEvent& event) { return std::isfinite(event.time); }) && ...);
}

// Playback takes a list's next event once its time has come, one a step: an event whose time goes back would come
// late, right behind the one before it, and the record would no longer be the round that was played.
bool AreInOrder(const auto&... lists) {
    return (std::ranges::is_sorted(lists, {}, &ReplayEvent::time) && ...);
}

void CheckMove(const MoveEvent& move) {
    Require(!move.positions.empty(), "a move without samples");
    Require(move.positions.size() == move.rotations.size(), "a move with unequal sample lists");
    Require(std::ranges::all_of(move.positions, IsPlace), "a position that is nowhere on a course");
    Require(std::ranges::all_of(move.rotations, IsRotation), "a rotation that is none");
}

}  // namespace

void CheckReplay(const ReplayV1& replay) {
    Require(replay.spawnPositionIndex >= 0 && replay.spawnPositionIndex < MatchController::SPAWN_COUNT,
            "a spawn that does not exist");
    Require(replay.shots >= 0 && replay.shots <= GameController::MAX_SHOTS, "an impossible number of shots");
    Require(std::min({replay.club, replay.ballSkin, replay.trail, replay.holeEffect, replay.hat, replay.avatar}) >= 0,
            "a negative index");
    Require(replay.playerName.size() <= LONGEST_NAME_BYTES, "too long a name");
    Require(std::isfinite(replay.timeToHole) && replay.timeToHole >= 0, "no time to the hole");
    Require(AreTimed(replay.moveEvents, replay.emoteEvents, replay.shootEvents, replay.rewindEvents,
                     replay.powerupEvents, replay.idleEvents),
            "an event without a time");
    Require(AreInOrder(replay.moveEvents, replay.emoteEvents, replay.shootEvents, replay.rewindEvents,
                       replay.powerupEvents, replay.idleEvents),
            "events out of the order of their times");
    Require(!replay.moveEvents.empty(), "no move");
    std::ranges::for_each(replay.moveEvents, CheckMove);
}

}  // namespace vantorel
