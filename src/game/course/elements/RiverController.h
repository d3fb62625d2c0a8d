#pragma once

#include <vector>

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// A current that takes hold of the ball and carries it off ever faster.
class RiverController final : public ElementVolume {
public:
    void Describe(Fields& fields) override;

    float GetRiverForce() const { return riverForceCurrent; }
    void SetRiverForce(float force) { riverForceCurrent = force; }

    /// The way the water runs at a point of the world.
    Vec3 FlowAt(Vec3 point) const;

    float riverForceStart = 700;
    float riverForceMax = 1200;
    float horizontalSlow = 0.5f;

    /// The middle of a winding river from its source on, in the object's space. Without it the river runs forward.
    std::vector<Vec3> centerLine;

private:
    void PlayerEntered(PlayerController& player) override;
    void PlayerStayed(PlayerController& player) override;
    void PlayerLeft(PlayerController& player) override;
    void OpponentEntered(OpponentEnvState& opponent) override;
    void OpponentLeft(OpponentEnvState& opponent) override;

    void Push(PlayerController& player) const;

    float riverForceCurrent = 0;

    /// Growth in each physics step.
    float riverForceRate = 1;
};

}  // namespace vantorel
