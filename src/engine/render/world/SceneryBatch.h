#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/world/FloorCover.h"
#include "engine/render/world/Mesh.h"

namespace vantorel {

/// The static triangles that share one look. A software renderer pays for every call and every triangle it is given,
/// so a batch is drawn at once, and hands over only those faces that are in sight, turned to the eye and not hidden
/// under the floor.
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

        /// Into the batch's faces under the floor, or NOT_UNDER_FLOOR.
        std::uint32_t underFloor = NOT_UNDER_FLOOR;
    };

    static constexpr std::uint32_t NOT_UNDER_FLOOR = std::numeric_limits<std::uint32_t>::max();

    /// A face below the floor, which may hide it.
    struct UnderFloor {
        FloorCover::Triangle corners;

        /// The heights of the floor near it.
        FloorCover::Span near;
    };

    /// Neighbouring faces, which can be skipped whole.
    struct Chunk {
        Bounds bounds;
        std::vector<Face> faces;
    };

    /// `floor` may be null, and then `underFloor` is empty.
    SceneryBatch(const std::vector<MeshVertex>& vertices, std::vector<Chunk> chunks,
                 std::shared_ptr<const FloorCover> floor, std::vector<UnderFloor> underFloor);

    /// From near to far.
    const TriangleBuffer& SeenIn(const View& view);

private:
    void Select(const Chunk& chunk, const View& view);

    /// Whether the floor hides it from the eye.
    bool IsHiddenByFloor(const Face& face, Vec3 eye) const;

    std::vector<Chunk> chunks;
    std::shared_ptr<const FloorCover> floor;
    std::vector<UnderFloor> underFloor;
    TriangleBuffer buffer = MeshVertex::MakeBuffer();

    /// Faces that may need clipping go last: one of them sends all its neighbours down the renderer's slow path.
    std::vector<std::uint32_t> whole;
    std::vector<std::uint32_t> clipped;
};

}  // namespace vantorel
