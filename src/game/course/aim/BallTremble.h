#pragma once

#include "engine/core/Random.h"
#include "engine/render/world/Model.h"

namespace vantorel {

/// A copy of the player's ball that stands in for it during a pull, and trembles with the force.
class BallTremble final : public Component {
public:
    /// May be called again as the force changes.
    void StartShake(int force, bool overpower);
    void StopShake();

private:
    void PhysicsStep() override;

    /// The real ball's model while it is hidden.
    Ref<Model> ballRenderer;
    Vec3 restPosition{0};
    float amplitude = 0;
    bool movesEveryStep = false;
    bool skipShakeFrame = false;

    /// A stream of its own, so that the time spent aiming does not change the shot.
    RandomStream jitter{1};
};

}  // namespace vantorel
