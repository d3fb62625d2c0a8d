#pragma once

#include "engine/ui/graphics/GraphicEffect.h"
#include "game/course/aim/CurlShape.h"

namespace vantorel {

/// Bends the graphic on its object so that it lies between two curves.
class UICurl final : public VertexEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyVertices(Triangles& triangles, const Rect& rect) override;

    /// Takes the bend that `refCurl`, on the parent object, has where this graphic lies.
    void ReferenceCurlForCurves(const UICurl& refCurl);

    CurlShape shape;

    /// Off, the graphic is only cut up.
    bool isCurved = true;

    /// Cuts in every 100 canvas units.
    float resolution = 5;
};

}  // namespace vantorel
