#pragma once

#include "engine/render/effects/Effect.h"

namespace vantorel {

/// A soft round shadow on the ground below a moving thing, which the Renderer's `findGround` finds.
class BlobShadow final : public Effect {
public:
    BlobShadow() { order = -1; }

    void Describe(Fields& fields) override;
    void Emit(EffectBatch& batch, const View& view) const override;

    float radius = 0.32f;
    float opacity = 0.5f;

    /// The height at which it has faded away.
    float reach = 6;
};

}  // namespace vantorel
