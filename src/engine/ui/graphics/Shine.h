#pragma once

#include "engine/ui/graphics/GraphicEffect.h"

namespace vantorel {

/// A band of light that sweeps across its object's picture again and again, within the picture's own shape.
class Shine final : public GraphicEffect {
public:
    void Describe(Fields& fields) override;
    void Apply(FlatMesh& mesh, const Rect& rect) override;

    /// Begins with a sweep.
    void Play();
    void Stop() { playing = false; }

    bool playing = true;
    Color color = WHITE.WithAlpha(0.7f);

    /// As a share of the way across.
    float width = 0.4f;

    /// The direction of travel, counter-clockwise from the right.
    float angle = -25;
    float sweepSeconds = 0.8f;
    float restSeconds = 1.6f;

private:
    void SwitchedOn() override { elapsed = 0; }
    void Update() override;
    void AddFlank(FlatMesh& mesh, const FlatMesh::Layer& lit, Vec2 crest, Vec2 toFoot) const;

    float elapsed = 0;
};

}  // namespace vantorel
