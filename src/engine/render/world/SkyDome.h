#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Mesh.h"

namespace vantorel {

/// A unit sphere seen from inside, and the clouds in front of it, to be drawn in that order.
struct SkyDome {
    static SkyDome Of(const SkyLook& look);

    /// In degrees, how low the sky can show in a view: a line of sight that falls more steeply meets the floor, which
    /// lies `height / sin` away along it and `height / tan` across the plane, before it leaves the floor or the range.
    /// Every pixel that the sky leaves out must be covered, or it would keep what the last frame had there.
    static float LowestShown(const View& view, const std::optional<SkyFloor>& floor);

    /// The first of the sphere's indices that still covers every height from `lowest` degrees up, to leave out what
    /// lies lower.
    std::size_t FirstIndexReaching(float lowest) const;

    SharedMesh sphere;

    /// From the bottom up, the height in degrees at which each band of the sphere begins, and its first index.
    std::vector<std::pair<float, std::size_t>> bands;

    /// In pieces, each of the clouds in one part of the sky.
    std::vector<SharedMesh> clouds;
};

}  // namespace vantorel
