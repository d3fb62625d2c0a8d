#pragma once

namespace vantorel {

class Environment;
class Fields;

enum class Daytime { Noon, Morning, Evening };

/// What a course may change about its world's scenery.
struct SceneryVariation {
    void Describe(Fields& fields);

    /// Moves the sun and tints the sky of a world, which is described as it looks at noon.
    void ApplyDaytime(Environment& environment) const;

    /// Another number gives the same course another island.
    int seed = 0;

    /// Multiplies the number of props.
    float density = 1;
    Daytime daytime = Daytime::Noon;
};

}  // namespace vantorel
