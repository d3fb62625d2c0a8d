#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace vantorel {

/// Clockwise seen from above.
using Facet = std::array<Vec3, 3>;

/// The height of a facet's plane over a point.
float HeightOn(const Facet& facet, Vec2 point);

/// Says how high the floor is at an x and z. Where lanes cross there is more than one answer.
class FloorMap {
public:
    void Add(const Facet& facet);

    /// From the lowest up; empty off the floor.
    std::vector<float> HeightsAt(Vec2 point) const;

    /// The floor straight above or below a point that is nearest to it.
    std::optional<float> HeightNear(Vec3 point) const;

    /// Whether a ball could roll straight from the one point to the other without leaving the floor.
    bool Connects(Vec3 from, Vec3 to) const;

private:
    std::map<std::pair<int, int>, std::vector<Facet>> cells;
};

}  // namespace vantorel
