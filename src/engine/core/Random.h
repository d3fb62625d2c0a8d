#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace vantorel {

/// Random numbers that are the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();

    /// From `from` up to but not including `below`; `from` when there is nothing between them.
    int Int(int from, int below);

    /// From `from` to `to`, both included.
    float Float(float from, float to);

    Vec3 OnUnitSphere();

    /// One entry of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Int(0, last + 1)]);
        }
    }

private:
    std::uint64_t state;
};

/// The stream that the game's rules draw from. Whatever only happens when there is a window keeps a stream of its own,
/// so that drawing never changes a run.
class Random final : public RandomStream, public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : RandomStream(seed), Service(this) {}
};

}  // namespace vantorel
