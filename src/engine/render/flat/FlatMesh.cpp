/*
 * Builds and reshapes triangle lists on the CPU before they are drawn. The lists have no indices,
 * so corners repeat, and the functions walk them in threes or, for quads, in sixes. SubdivideQuads
 * must therefore run while the list still holds the quads that Append writes, before KeepSide
 * leaves loose triangles or FeatherEdges adds its rims. FeatherEdges measures the bounds of
 * whatever the earlier steps left.
 */
#include "engine/render/flat/FlatMesh.h"

#include <array>
#include <utility>

namespace vantorel {
namespace {

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<FlatVertex, 4>;

constexpr std::size_t QUAD_VERTICES = 6;

FlatVertex Blend(const FlatVertex& from, const FlatVertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

// SubdivideQuads reads the four corners back from places 0, 1, 2 and 4, so it depends on this
// order.
void Append(Triangles& triangles, const Quad& quad) {
    triangles.insert(triangles.end(), {quad[0], quad[1], quad[2], quad[2], quad[3], quad[0]});
}

// Counts the columns along the top edge and the rows along the left one: a quad of 100 by 30 with
// a `longestSide` of 40 gives 3 columns and 1 row. `longestSide` must be above zero.
void AppendSubdivided(Triangles& triangles, const Quad& quad, float longestSide) {
    const auto piecesOf = [longestSide](const FlatVertex& from, const FlatVertex& to) {
        return std::max(1.0f, std::ceil(glm::distance(from.position, to.position) / longestSide));
    };
    const float columns = piecesOf(quad[1], quad[2]);
    const float rows = piecesOf(quad[0], quad[1]);
    const auto at = [&](int column, int row) {
        return Blend(Blend(quad[0], quad[3], column / columns), Blend(quad[1], quad[2], column / columns), row / rows);
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            Append(triangles, {at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row)});
        }
    }
}

// Clips one triangle. A line that crosses it leaves one corner and two cut points, or two of each,
// so `kept` never needs more than four places.
void AppendSide(Triangles& triangles, const FlatVertex* corners, Vec2 point, Vec2 normal) {
    Quad kept;
    std::size_t count = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const FlatVertex& from = corners[corner];
        const FlatVertex& to = corners[(corner + 1) % 3];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide > 0) {
            kept[count++] = from;
        }
        // One distance is above zero and the other is not, so the divisor cannot be zero.
        // Distances of 3 and -1 cut the edge at 3/4 of its length.
        if ((fromSide > 0) != (toSide > 0)) {
            kept[count++] = Blend(from, to, fromSide / (fromSide - toSide));
        }
    }
    for (std::size_t last = 2; last < count; ++last) {
        triangles.insert(triangles.end(), {kept[0], kept[last - 1], kept[last]});
    }
}

Rect BoundsOf(const Triangles& triangles) {
    Rect bounds{triangles.front().position, triangles.front().position};
    for (const FlatVertex& vertex : triangles) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

/// Zero for an edge inside the bounds.
Vec2 Outward(Vec2 from, Vec2 to, const Rect& bounds) {
    // Exact comparison works because the bounds are copied from these same positions.
    const auto lieOn = [from, to](Vec2 side) { return Vec2(glm::equal(from, side) && glm::equal(to, side)); };
    return lieOn(bounds.max) - lieOn(bounds.min);
}

}  // namespace

void AddQuad(Triangles& triangles, const Rect& rect, const Rect& uv, const Color& color) {
    Append(triangles, {{{rect.min, uv.min, color},
                        {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                        {rect.max, uv.max, color},
                        {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}}});
}

void SubdivideQuads(Triangles& triangles, float longestSide) {
    // The pieces go to the end of the same list, so the count of the old vertices is fixed first
    // and they are erased last.
    const std::size_t wholeCount = triangles.size();
    for (std::size_t first = 0; first + QUAD_VERTICES <= wholeCount; first += QUAD_VERTICES) {
        const Quad quad{triangles[first], triangles[first + 1], triangles[first + 2], triangles[first + 4]};
        AppendSubdivided(triangles, quad, longestSide);
    }
    triangles.erase(triangles.begin(), triangles.begin() + wholeCount);
}

void KeepSide(Triangles& triangles, Vec2 point, Vec2 normal) {
    const Triangles whole = triangles;
    triangles.clear();
    for (std::size_t first = 0; first + 3 <= whole.size(); first += 3) {
        AppendSide(triangles, &whole[first], point, normal);
    }
}

void FeatherEdges(Triangles& triangles, Vec2 width) {
    if (triangles.empty()) {
        return;
    }
    const Rect bounds = BoundsOf(triangles);
    // Fixed before the loop, so that the rims added below get no rims of their own.
    const std::size_t count = triangles.size() / 3 * 3;
    for (std::size_t index = 0; index < count; ++index) {
        // Copies, since Append may move the vertices in memory.
        const FlatVertex from = triangles[index];
        const FlatVertex to = triangles[index % 3 == 2 ? index - 2 : index + 1];
        const Vec2 outward = Outward(from.position, to.position, bounds) * width;
        if (outward != Vec2(0)) {
            Append(triangles, {from, to, FlatVertex{to.position + outward, to.uv, CLEAR},
                               FlatVertex{from.position + outward, from.uv, CLEAR}});
        }
    }
}

Triangles& FlatMesh::AddLayer(const Brush& brush) {
    // Layers past `count` remain from before a Clear and are used again, with the memory of their
    // triangles.
    if (count == std::ssize(layers)) {
        layers.emplace_back();
    }
    Layer& layer = layers[count++];
    layer.brush = brush;
    layer.triangles.clear();
    return layer.triangles;
}

}  // namespace vantorel
