#pragma once

#include "engine/render/world/Mesh.h"

namespace vantorel {

/// Neighbouring triangles of the static scenery. A software renderer pays for every vertex before it culls a face, so
/// a chunk hands over only those faces that can be seen from about where the eye is.
class SceneryChunk {
public:
    SceneryChunk(const std::vector<MeshVertex>& vertices, std::vector<std::uint32_t> corners, bool twoSided);

    const Bounds& GetBounds() const { return bounds; }
    const TriangleBuffer& SeenFrom(Vec3 eye);

private:
    void Select(Vec3 eye);

    Bounds bounds;
    std::vector<std::uint32_t> indices;

    /// Each triangle's normal and offset; empty when both sides show.
    std::vector<Vec4> planes;
    TriangleBuffer buffer = MeshVertex::MakeBuffer();

    /// The selection holds for any eye within `leeway` of this.
    Vec3 selectedFor{0};
    float leeway = -1;
};

}  // namespace vantorel
