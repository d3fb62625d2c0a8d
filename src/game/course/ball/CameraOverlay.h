#pragma once

#include "engine/render/effects/Effect.h"

namespace vantorel {

/// A veil of one colour over the whole course, below the interface and whatever is on top with a higher order.
class CameraOverlay final : public Effect {
public:
    CameraOverlay() { onTop = true; }

    /// The world is drawn as seen through it: it has no triangles of its own.
    void Emit(EffectBatch&, const View&) const override {}

    std::optional<Color> Veil() const override;

    Color color = CLEAR;
};

}  // namespace vantorel
