#pragma once

#include "engine/render/world/Material.h"
#include "engine/render/world/Mesh.h"

namespace vantorel {

class SurfacePainter;

/// The triangles that effects make anew for each frame, drawn in the order they came.
class EffectBatch {
public:
    struct Look {
        /// Premultiplied; null for plain colour.
        const Texture* texture = nullptr;
        Blending blend = Blending::Blended;
        bool onTop = false;

        bool operator==(const Look&) const = default;
    };

    /// For the strips that follow.
    void SetLook(const Look& look);

    /// A band through pairs of vertices, one from each of its edges; two pairs make a quad.
    void AddStrip(std::span<const MeshVertex> pairs);

    /// Draws everything and starts afresh.
    void Flush(SurfacePainter& painter);

private:
    struct Run {
        Look look;
        std::size_t firstIndex;
        std::size_t count = 0;
    };

    std::vector<Run> runs;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    TriangleBuffer buffer;
};

}  // namespace vantorel
