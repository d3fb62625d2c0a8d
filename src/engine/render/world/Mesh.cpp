/*
 * Holds triangles with the bounds taken at construction, and makes their GPU buffer when first
 * asked.
 */
#include "engine/render/world/Mesh.h"

namespace vantorel {

TriangleBuffer MeshVertex::MakeBuffer() {
    // The order follows the members of MeshVertex, whose bytes are uploaded as they lie.
    return TriangleBuffer({Attribute::Vec3, Attribute::Vec3, Attribute::Pixel, Attribute::Vec2});
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)) {
    // Goes through the accessor because the bare name is the parameter, which has been moved from.
    for (const MeshVertex& vertex : Vertices()) {
        bounds.Add(vertex.position);
    }
}

const TriangleBuffer& Mesh::Buffer() const {
    if (!buffer.IsLive()) {
        buffer = MeshVertex::MakeBuffer();
        buffer.Upload(vertices, indices);
    }
    return buffer;
}

}  // namespace vantorel
