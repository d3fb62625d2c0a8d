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

    /// As a Material's. At equal order, effects are drawn after models.
    int order = 0;
    bool onTop = false;

protected:
    void Describe(Fields& fields) override;
};

}  // namespace vantorel
