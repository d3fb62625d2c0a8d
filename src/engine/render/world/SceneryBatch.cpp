/*
 * Picks the indices to draw for each view, while the vertices are uploaded just once. SeenIn
 * orders the chunks in sight by distance, and Select drops each of their faces or puts it in one
 * of two lists, which are joined for the upload. The buffer returned is the batch's own, and the
 * next call refills it.
 */
#include "engine/render/world/SceneryBatch.h"

namespace vantorel {
namespace {

// Zero for an eye inside the bounds, which clamping leaves where it is.
float DistanceTo(const Bounds& bounds, Vec3 eye) {
    return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
}

}  // namespace

SceneryBatch::SceneryBatch(const std::vector<MeshVertex>& vertices, std::vector<Chunk> chunks,
                           std::shared_ptr<const FloorCover> floor, std::vector<UnderFloor> underFloor)
    : chunks(std::move(chunks)), floor(std::move(floor)), underFloor(std::move(underFloor)) {
    buffer.Upload(vertices, {});
}

const TriangleBuffer& SceneryBatch::SeenIn(const View& view) {
    std::vector<std::pair<float, const Chunk*>> inSight;
    for (const Chunk& chunk : chunks) {
        if (view.Sees(chunk.bounds)) {
            inSight.emplace_back(glm::distance(chunk.bounds.Center(), view.eye.position), &chunk);
        }
    }
    std::ranges::sort(inSight);

    whole.clear();
    clipped.clear();
    for (const auto& [distance, chunk] : inSight) {
        Select(*chunk, view);
    }
    whole.insert(whole.end(), clipped.begin(), clipped.end());
    buffer.UploadIndices(whole);
    return buffer;
}

void SceneryBatch::Select(const Chunk& chunk, const View& view) {
    const Vec4 eye(view.eye.position, 1);
    const float distance = DistanceTo(chunk.bounds, view.eye.position);
    for (const Face& face : chunk.faces) {
        // A two-sided face has a zero plane, so its product is 0 and it passes from either side.
        if (distance >= face.range || glm::dot(face.plane, eye) < 0) {
            continue;
        }
        const float inside = view.DistanceInside(face.center);
        if (inside > -face.radius && !IsHiddenByFloor(face, view.eye.position)) {
            // With a radius of 2, a face 3 inside is whole, one 1 inside may need clipping, and
            // one at -2 was dropped above.
            std::ranges::copy(face.corners, std::back_inserter(inside > face.radius ? whole : clipped));
        }
    }
}

bool SceneryBatch::IsHiddenByFloor(const Face& face, Vec3 eye) const {
    if (face.underFloor == NOT_UNDER_FLOOR) {
        return false;
    }
    const auto& [corners, near] = underFloor[face.underFloor];
    return floor->Hides(corners, near, eye);
}

}  // namespace vantorel
