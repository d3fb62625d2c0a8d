#pragma once

#include "engine/render/Roster.h"
#include "engine/render/camera/View.h"
#include "engine/render/effects/EffectBatch.h"

namespace vantorel {

/// Base of the see-through things whose triangles are made for each drawn frame.
class Effect : public Roster<Effect> {
public:
    virtual void Emit(EffectBatch& batch, const View& view) const = 0;

    /// Loads the pictures that Emit will need, so that the frame in which the effect first shows need not wait.
    virtual void LoadAhead() const {}

    /// The colour of a veil over the whole world, if the effect is one, its alpha saying how much it covers. Such an
    /// effect is not emitted: the world is drawn as seen through it, up to its place in the order.
    virtual std::optional<Color> Veil() const { return std::nullopt; }

    /// As a Material's. At equal order, effects are drawn after models.
    int order = 0;
    bool onTop = false;

protected:
    void Describe(Fields& fields) override;
};

}  // namespace vantorel
