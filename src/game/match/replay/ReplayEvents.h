#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace vantorel {

/// The numbers are stored. The ghost is the gem magnet.
enum class ReplayEventType { Emote, PowerupJump, PowerupAim, PowerupGhost, Move, Shoot, Rewind, Idle };

/// Something that happened in a recorded round.
struct ReplayEvent {
    bool operator==(const ReplayEvent&) const = default;

    ReplayEventType type{};

    /// In round gameplay seconds.
    float time = 0;
};

/// A stretch in which the ball was not at rest. Its samples lie one physics step apart, or two in a frame-skipped
/// replay.
struct MoveEvent : ReplayEvent {
    MoveEvent() = default;
    explicit MoveEvent(float time) : ReplayEvent{ReplayEventType::Move, time} {}
    bool operator==(const MoveEvent&) const = default;

    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

struct EmoteEvent : ReplayEvent {
    EmoteEvent() = default;
    EmoteEvent(float time, int emote) : ReplayEvent{ReplayEventType::Emote, time}, emote(emote) {}
    bool operator==(const EmoteEvent&) const = default;

    int emote = 0;
};

struct PowerupEvent : ReplayEvent {
    PowerupEvent() = default;
    PowerupEvent(float time, ReplayEventType type, bool onOffState) : ReplayEvent{type, time}, onOffState(onOffState) {}
    bool operator==(const PowerupEvent&) const = default;

    bool onOffState = false;
};

struct ShootEvent : ReplayEvent {
    ShootEvent() = default;
    explicit ShootEvent(float time) : ReplayEvent{ReplayEventType::Shoot, time} {}
};

struct RewindEvent : ReplayEvent {
    RewindEvent() = default;
    explicit RewindEvent(float time) : ReplayEvent{ReplayEventType::Rewind, time} {}
};

struct IdleEvent : ReplayEvent {
    IdleEvent() = default;
    explicit IdleEvent(float time) : ReplayEvent{ReplayEventType::Idle, time} {}
};

}  // namespace vantorel
