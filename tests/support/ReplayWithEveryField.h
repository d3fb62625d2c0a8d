#pragma once

#include <tuple>

#include "game/match/replay/ReplayV1.h"

namespace vantorel {

/// A short round in which every field and every kind of event has a value that is not its default.
inline ReplayV1 ReplayWithEveryField() {
    ReplayV1 replay;
    replay.levelName = "forest_e1";
    replay.shots = 2;
    replay.timeToHole = 7.1f;
    replay.spawnPositionIndex = 5;
    replay.frameSkipped = true;
    MoveEvent& move = replay.moveEvents.emplace_back(0.5f);
    move.positions = {{1, 0.2f, -3}};
    move.rotations = {Quat(0.8f, 0.6f, 0, 0)};
    replay.emoteEvents.emplace_back(1.5f, 4);
    replay.shootEvents.emplace_back(0.25f);
    replay.powerupEvents.emplace_back(2.5f, ReplayEventType::PowerupGhost, true);
    replay.idleEvents.emplace_back(3.5f);
    std::tie(replay.club, replay.clubLevel, replay.clubParts, replay.ballSkin) = std::tuple(1, 2, 3, 4);
    std::tie(replay.trail, replay.holeEffect, replay.hat, replay.avatar) = std::tuple(5, 6, 7, 8);
    replay.playerName = "Zoë";
    replay.passPurchased = true;
    replay.trophies = 9;
    return replay;
}

}  // namespace vantorel
