#pragma once

#include <span>

#include "engine/render/gl/Gpu.h"

namespace vantorel {

/// One member of a vertex. A layout lists them in order, without gaps, and a shader finds the nth at location n.
enum class Attribute { Float, Vec2, Vec3, Vec4, Pixel };

/// Indexed triangles on the GPU.
class TriangleBuffer {
public:
    TriangleBuffer() = default;
    explicit TriangleBuffer(std::initializer_list<Attribute> layout);

    bool IsLive() const { return array.IsLive(); }

    /// Replaces what it holds.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Makes other triangles of the same vertices.
    void UploadIndices(std::span<const std::uint32_t> indices);

    std::size_t TriangleCount() const { return indexCount / 3; }
    void Draw() const { Draw(0, indexCount); }
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    GlName array;
    GlName vertexBuffer;
    GlName indexBuffer;
    std::size_t indexCount = 0;
};

}  // namespace vantorel
