#pragma once

#include "engine/render/effects/Effect.h"

namespace vantorel {

/// A veil of one colour over the whole course, below the interface and whatever is on top with a higher order.
class CameraOverlay final : public Effect {
public:
    CameraOverlay() { onTop = true; }

    void Emit(EffectBatch& batch, const View& view) const override;

    Color color = CLEAR;
};

}  // namespace vantorel
