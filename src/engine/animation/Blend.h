#pragma once

#include <optional>

#include "engine/animation/Channel.h"
#include "engine/animation/Playback.h"

namespace vantorel {

/// Takes one channel from a start value to a goal.
class Blend final : public Playback {
public:
    /// The channel is used only while the owner exists.
    Blend(const Tracked* owner, Channel channel, Vec4 goal, double seconds);

    /// Jumps to the goal at once and makes the value it had the new goal.
    void Reverse();

    /// Read from the channel after the delay, unless it is given.
    std::optional<Vec4> start;

    /// The goal is added to the start value.
    bool relative = false;

private:
    void Begin() override;
    void Show(double seconds) override;
    void Undo() override;
    void Write(float share) const;

    Channel channel;
    Vec4 goal;
    /// The start that Begin settles on, given or read.
    Vec4 from{};
    bool settled = false;
};

}  // namespace vantorel
