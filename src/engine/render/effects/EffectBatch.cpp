/*
 * Gathers the strips of many effects into one list of triangles, split into runs of equal look, so
 * that a flush uploads once and draws once per run. SetLook has to come before the first strip
 * after a flush, since AddStrip extends the latest run.
 */
#include "engine/render/effects/EffectBatch.h"

#include "engine/render/world/SurfacePainter.h"

namespace vantorel {

void EffectBatch::SetLook(const Look& look) {
    if (runs.empty() || runs.back().look != look) {
        runs.push_back({look, indices.size()});
    }
}

void EffectBatch::AddStrip(std::span<const MeshVertex> pairs) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), pairs.begin(), pairs.end());
    // Two pairs give the triangles 0 1 2 and 2 1 3; a single pair gives none.
    for (std::uint32_t at = first; at + 3 < vertices.size(); at += 2) {
        indices.insert(indices.end(), {at, at + 1, at + 2, at + 2, at + 1, at + 3});
    }
    // Counted from the run's start, so that further strips of the same look add up.
    runs.back().count = indices.size() - runs.back().firstIndex;
}

void EffectBatch::Flush(SurfacePainter& painter) {
    if (!indices.empty()) {
        if (!buffer.IsLive()) {
            buffer = MeshVertex::MakeBuffer();
        }
        buffer.Upload(vertices, indices);
        for (const auto& [look, firstIndex, count] : runs) {
            painter.PrepareEffect(look.texture, look.blend, look.onTop);
            buffer.Draw(firstIndex, count);
        }
    }
    runs.clear();
    vertices.clear();
    indices.clear();
}

}  // namespace vantorel
