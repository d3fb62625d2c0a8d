#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/world/Mesh.h"

namespace vantorel {

/// The static triangles that share one look. A software renderer pays for every call and every triangle it is given,
/// so a batch is drawn at once, and hands over only those faces that are in sight and turned to the eye.
class SceneryBatch {
public:
    struct Face {
        std::array<std::uint32_t, 3> corners;

        /// From further away it is left out.
        float range;

        /// The normal and offset; zero when both sides show.
        Vec4 plane;

        /// Of a sphere that holds it.
        Vec3 center;
        float radius;
    };

    /// Neighbouring faces, which can be skipped whole.
    struct Chunk {
        Bounds bounds;
        std::vector<Face> faces;
    };

    SceneryBatch(const std::vector<MeshVertex>& vertices, std::vector<Chunk> chunks);

    /// From near to far.
    const TriangleBuffer& SeenIn(const View& view);

private:
    void Select(const Chunk& chunk, const View& view);

    std::vector<Chunk> chunks;
    TriangleBuffer buffer = MeshVertex::MakeBuffer();

    /// Faces that may need clipping go last: one of them sends all its neighbours down the renderer's slow path.
    std::vector<std::uint32_t> whole;
    std::vector<std::uint32_t> clipped;
};

}  // namespace vantorel
