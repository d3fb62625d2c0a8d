/*
 * Keeps one selection of faces and reuses it until the eye has moved too far from where it was
 * made. Moving by some length changes the distance to a plane by no more than that, so faces
 * turned away by up to the leeway are kept as well.
 */
#include "engine/render/world/SceneryChunk.h"

namespace vantorel {
namespace {

constexpr float LEEWAY_PER_DISTANCE = 0.04f;

}  // namespace

SceneryChunk::SceneryChunk(const std::vector<MeshVertex>& vertices, std::vector<Face> faces) : faces(std::move(faces)) {
    for (const MeshVertex& vertex : vertices) {
        bounds.Add(vertex.position);
    }
    buffer.Upload(vertices, {});
}

const TriangleBuffer& SceneryChunk::SeenFrom(Vec3 eye) {
    // The leeway starts at -1, below any distance, so the first call always selects.
    if (glm::distance(eye, selectedFor) > leeway) {
        Select(eye);
    }
    return buffer;
}

void SceneryChunk::Select(Vec3 eye) {
    const float distance = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
    selectedFor = eye;
    // An eye 100 away may move by 4; inside the bounds the leeway is 0, and any move selects
    // again.
    leeway = LEEWAY_PER_DISTANCE * distance;
    std::vector<std::uint32_t> selected;
    selected.reserve(3 * faces.size());
    for (const Face& face : faces) {
        if (distance < face.range && glm::dot(face.plane, Vec4(eye, 1)) >= -leeway) {
            selected.insert(selected.end(), face.corners.begin(), face.corners.end());
        }
    }
    buffer.UploadIndices(selected);
}

}  // namespace vantorel
