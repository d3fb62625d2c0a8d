#pragma once

#include <deque>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/effects/Effect.h"

namespace vantorel {

/// A band that trails its object and faces the camera. Switching it off clears it.
class Ribbon final : public Effect {
public:
    void Describe(Fields& fields) override;
    void Emit(EffectBatch& batch, const View& view) const override;
    void LoadAhead() const override;

    void Clear() { marks.clear(); }

    /// How long the trail lingers.
    float seconds = 0.5f;
    float width = 0.3f;

    // From 0 at the head to 1 at the tail.
    Curve widthOverLength{{{0, 1}, {1, 0}}};
    Gradient colorOverLength;

    /// Its u runs from head to tail, `tiling` times.
    SurfaceTexture texture;
    float tiling = 1;
    Blending blend = Blending::Blended;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void SwitchedOff() override;
    void LateUpdate() override;

    /// The newest first, up to the trail's end.
    std::vector<Mark> Shown() const;

    /// The newest first. A straight run has a corner at each end only, and the last lies beyond the trail's end.
    std::deque<Mark> marks;
};

}  // namespace vantorel
