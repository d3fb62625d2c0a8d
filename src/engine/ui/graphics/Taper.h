#pragma once

#include "engine/ui/graphics/GraphicEffect.h"

namespace vantorel {

/// Scales a graphic about its centre by one factor at its top edge and another at its bottom edge.
class Taper final : public VertexEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyVertices(Triangles& triangles, const Rect& rect) override;

    Vec2 topFactor{1};
    Vec2 bottomFactor{1};
};

}  // namespace vantorel
