#pragma once

#include "engine/core/Rect.h"
#include "engine/render/world/Material.h"
#include "engine/render/world/Mesh.h"

namespace vantorel {

/// A LightMap on the GPU.
struct GroundLight {
    Rect area;
    Texture texture;
};

/// A mesh that is in sight in this frame.
struct Surface {
    const Mesh* mesh;
    const Material* material;

    /// From the camera.
    float distance;

    /// None for a mesh in the world's space whose colours are final.
    std::optional<Mat4> placement;
    const GroundLight* groundLight = nullptr;
};

}  // namespace vantorel
