#pragma once

#include "engine/core/Rect.h"
#include "engine/render/gl/TriangleBuffer.h"
#include "engine/render/world/Material.h"

namespace vantorel {

/// A LightMap on the GPU.
struct GroundLight {
    Rect area;
    Texture texture;
    Color dimming;
};

/// Triangles that are in sight in this frame.
struct Surface {
    const TriangleBuffer* triangles;
    const Material* material;

    /// From the camera. The scenery lies all about it, and counts as furthest.
    float distance;

    /// None for triangles in the world's space whose colours are final.
    std::optional<Mat4> placement;
    const GroundLight* groundLight = nullptr;
};

}  // namespace vantorel
