#include "engine/render/world/SceneryChunk.h"

namespace vantorel {
namespace {

constexpr float LEEWAY_PER_DISTANCE = 0.04f;

}  // namespace

SceneryChunk::SceneryChunk(const std::vector<MeshVertex>& vertices, std::vector<std::uint32_t> corners, bool twoSided)
    : indices(std::move(corners)) {
    for (const MeshVertex& vertex : vertices) {
        bounds.Add(vertex.position);
    }
    for (std::size_t first = 0; first < indices.size() && !twoSided; first += 3) {
        const auto corner = [&](std::size_t step) { return vertices[indices[first + step]].position; };
        const Vec3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        planes.emplace_back(normal, -glm::dot(normal, corner(0)));
    }
    buffer.Upload(vertices, indices);
}

const TriangleBuffer& SceneryChunk::SeenFrom(Vec3 eye) {
    if (!planes.empty() && glm::distance(eye, selectedFor) > leeway) {
        Select(eye);
    }
    return buffer;
}

void SceneryChunk::Select(Vec3 eye) {
    selectedFor = eye;
    leeway = LEEWAY_PER_DISTANCE * glm::distance(eye, bounds.Center());
    std::vector<std::uint32_t> selected;
    selected.reserve(indices.size());
    for (std::size_t triangle = 0; triangle < planes.size(); ++triangle) {
        if (glm::dot(planes[triangle], Vec4(eye, 1)) > -leeway) {
            const std::uint32_t* corners = &indices[3 * triangle];
            selected.insert(selected.end(), corners, corners + 3);
        }
    }
    buffer.UploadIndices(selected);
}

}  // namespace vantorel
