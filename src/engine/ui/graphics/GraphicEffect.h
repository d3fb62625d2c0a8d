#pragma once

#include "engine/render/flat/FlatMesh.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Changes what the graphic on its object draws. Effects apply in every drawn frame, in the order of the components.
class GraphicEffect : public Component {
public:
    virtual void Apply(FlatMesh& mesh, const Rect& rect) = 0;
};

/// An effect that rewrites vertices. SubdivideQuads gives it enough of them to bend.
class VertexEffect : public GraphicEffect {
public:
    void Apply(FlatMesh& mesh, const Rect& rect) final {
        for (FlatMesh::Layer& layer : mesh) {
            ModifyVertices(layer.triangles, rect);
        }
    }

    /// In the object's space, where the graphic fills `rect`.
    virtual void ModifyVertices(Triangles& triangles, const Rect& rect) = 0;
};

}  // namespace vantorel
