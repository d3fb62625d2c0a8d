#pragma once

#include <cstdint>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

namespace vantorel {

class Environment;
class Fields;

enum class Daytime { Noon, Morning, Evening };

/// How a time of day changes a world that is described as it looks at noon.
struct Mood {
    void Describe(Fields& fields);

    /// Degrees.
    float sunDrop = 0;
    float sunTurn = 0;

    /// Multiply the light.
    Color sun{1, 1, 1};
    Color shade{1, 1, 1};

    /// Laid over the sky; their opacity says how strongly.
    Color zenith{0, 0, 0, 0};
    Color horizon{0, 0, 0, 0};
};

/// A world's morning and evening. A warm dusk suits most, but would turn snow to sand.
struct Moods {
    Mood morning{8, -130, {1, 0.98f, 0.95f}, {1, 0.98f, 1.04f}, {0.4f, 0.5f, 1, 0.6f}, {0.8f, 0.86f, 1, 0.7f}};
    Mood evening{
        12, 10, {1.04f, 0.92f, 0.8f}, {1.02f, 0.88f, 0.98f}, {0.42f, 0.33f, 0.78f, 0.6f}, {1, 0.76f, 0.5f, 0.95f}};
};

/// What a course may change about its world's scenery.
struct SceneryVariation {
    void Describe(Fields& fields);

    /// Moves the sun and tints the sky as the world's mood for the daytime says.
    void ApplyDaytime(Environment& environment, const Moods& moods) const;

    /// What the island and the rails of a course are drawn from: the seed, mixed with where the hole is and how large
    /// the floor, so that courses differ without a seed of their own.
    std::uint64_t SeedFor(const Bounds& floor, Vec3 hole) const;

    /// Another number gives the same course another island.
    int seed = 0;

    /// Multiplies the number of props.
    float density = 1;
    Daytime daytime = Daytime::Noon;
};

}  // namespace vantorel
