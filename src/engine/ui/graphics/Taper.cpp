#include "engine/ui/graphics/Taper.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

/// In canvas units. A picture on one large trapezium would kink along the diagonal.
constexpr float LONGEST_SIDE = 32;

}  // namespace

REGISTER_COMPONENT(Taper);

void Taper::Describe(Fields& fields) {
    fields.Add("topFactor", topFactor);
    fields.Add("bottomFactor", bottomFactor);
}

void Taper::ModifyVertices(Triangles& triangles, const Rect& rect) {
    if (topFactor != bottomFactor) {
        SubdivideQuads(triangles, LONGEST_SIDE);
    }
    for (FlatVertex& vertex : triangles) {
        const Vec2 factor = Lerp(bottomFactor, topFactor, InverseLerp(rect.min.y, rect.max.y, vertex.position.y));
        vertex.position = rect.Center() + (vertex.position - rect.Center()) * factor;
    }
}

}  // namespace vantorel
