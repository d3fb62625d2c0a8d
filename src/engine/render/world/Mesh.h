#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/gl/TriangleBuffer.h"

namespace vantorel {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Pixel color;
    Vec2 uv;

    static TriangleBuffer MakeBuffer();
};

/// Triangles that never change. Their corners run clockwise seen from the front.
class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& GetBounds() const { return bounds; }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    /// Uploads the mesh at the first call.
    const TriangleBuffer& Buffer() const;

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    mutable TriangleBuffer buffer;
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace vantorel
