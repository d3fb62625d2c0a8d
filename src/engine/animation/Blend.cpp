/*
 * Moves a channel between two values by writing an interpolated value for each moment shown. Begin
 * settles the start and the final goal once, and Show and Undo then write shares of the way
 * between them.
 */
#include "engine/animation/Blend.h"

#include "engine/core/Guarded.h"

namespace vantorel {

Blend::Blend(const Tracked* owner, Channel channel, Vec4 goal, double seconds)
    : Playback(owner, seconds), channel(std::move(channel)), goal(goal) {
    ease = Ease::OutQuad;
}

void Blend::Reverse() {
    // The start must be settled before the swap; the later Begin then changes nothing.
    Begin();
    std::swap(from, goal);
    Write(0);
}

void Blend::Begin() {
    // A reversed blend has begun before it runs.
    if (std::exchange(settled, true)) {
        return;
    }
    const bool turnsShortestWay = channel.holdsAngles && !start && !relative;
    from = start ? *start : channel.read();
    if (relative) {
        goal += from;
    }
    for (int axis = 0; turnsShortestWay && axis < Vec3::length(); ++axis) {
        // The goal may leave the usual range: from 350 to 10 it becomes 370, a turn of 20 rather
        // than -340.
        goal[axis] = from[axis] + DeltaAngle(from[axis], goal[axis]);
    }
}

void Blend::Show(double seconds) {
    // Incremental rounds build on each other: from 0 to 10, a share of 0.5 in round 2 gives 2.5,
    // and so 25.
    Write(EasedShare(seconds) + (loop == Loop::Incremental ? static_cast<float>(round) : 0));
}

void Blend::Undo() {
    // Between its own rounds the next value follows at once.
    if (round == 0) {
        Write(0);
    }
}

void Blend::Write(float share) const {
    Vec4 value;
    for (int axis = 0; axis < Vec4::length(); ++axis) {
        value[axis] = std::lerp(from[axis], goal[axis], share);
    }
    Guarded([&] { channel.write(value); });
}

}  // namespace vantorel
