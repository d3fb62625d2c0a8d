#pragma once

#include <cstdint>
#include <utility>

#include "engine/scene/World.h"

namespace vantorel {

/// How many times the calling thread has called the global operator new. Only a program that links Allocations.cpp,
/// which replaces it, counts them.
std::uint64_t AllocationsSoFar();

/// Counts what the calling thread allocates in the physics steps of the frames: from the delivery of the frame's input
/// to the end of each step's simulation. In a steady round nothing starts in between, so that is the step alone.
class StepAllocations final : public Tracked {
public:
    StepAllocations() {
        World::I->FrameBegan.Subscribe(this, [this] { mark = AllocationsSoFar(); });
        World::I->Simulate.Subscribe(this, [this] {
            const std::uint64_t now = AllocationsSoFar();
            const std::uint64_t made = now - std::exchange(mark, now);
            allocations += made;
            allocatingSteps += made > 0 ? 1 : 0;
            ++steps;
        });
    }

    std::uint64_t allocations = 0;
    std::uint64_t allocatingSteps = 0;
    std::uint64_t steps = 0;

private:
    std::uint64_t mark = 0;
};

}  // namespace vantorel
