#pragma once

#include "engine/core/Rect.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/world/Environment.h"

namespace vantorel {

/// A triangle of the scenery, in the world's space.
struct SceneryFace {
    /// Whether the face takes the light map.
    bool IsFloor() const;

    std::array<Vec3, 3> corners;
    Vec3 normal;
    bool isGround;
    bool castsShadow;
};

/// Soft shadows and darkened corners, laid on the ground from above. Where floors lie over each other, the highest
/// decides.
struct LightMap {
    /// None when no shadow could fall on any ground.
    static std::optional<LightMap> Bake(const std::vector<SceneryFace>& faces, const Daylight& light);

    /// On the x-z plane. The picture's rim is clear, so the ground beyond lies in the sun.
    Rect area;

    /// Each texel holds the depth of the shade at its four corners, so that one plain fetch gives a smooth blend.
    Bitmap picture;

    /// What the deepest shade takes from the light.
    Color dimming;
};

}  // namespace vantorel
