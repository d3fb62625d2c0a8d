#pragma once

#include "engine/render/world/Mesh.h"

namespace vantorel {

/// Neighbouring triangles of the static scenery. A software renderer pays for every triangle it is given, so
/// a chunk hands over only those faces that can be seen from about where the eye is.
class SceneryChunk {
public:
    struct Face {
        std::array<std::uint32_t, 3> corners;

        /// The normal and offset; zero when both sides show.
        Vec4 plane;

        /// From further away it is left out.
        float range;
    };

    SceneryChunk(const std::vector<MeshVertex>& vertices, std::vector<Face> faces);

    const Bounds& GetBounds() const { return bounds; }
    const TriangleBuffer& SeenFrom(Vec3 eye);

private:
    void Select(Vec3 eye);

    Bounds bounds;
    std::vector<Face> faces;
    TriangleBuffer buffer = MeshVertex::MakeBuffer();

    /// The selection holds for any eye within `leeway` of this.
    Vec3 selectedFor{0};
    float leeway = -1;
};

}  // namespace vantorel
