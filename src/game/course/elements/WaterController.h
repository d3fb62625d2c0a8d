#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// A pond. A fast ball skims across it and a slow one sinks.
class WaterController final : public ElementVolume {
public:
    void Describe(Fields& fields) override;

    /// Whether a ball that enters so fast skips off the surface.
    bool Bounces(Vec3 velocity) const { return glm::length(velocity) > BounceSpeedThreshold; }
    Vec3 LiftAt(Vec3 velocity) const { return UP * (StaticUpForce + glm::length(velocity) * SpeedMultiplier); }

    /// Less than the ball's weight, or it would float for ever.
    float StaticUpForce = 150;

    /// Upward force for each unit of speed.
    float SpeedMultiplier = 8;
    float BounceSpeedThreshold = 14;

    /// An impulse.
    float BounceForce = 50;

private:
    void PlayerEntered(PlayerController& player) override;
    void PlayerStayed(PlayerController& player) override;
    void PlayerLeft(PlayerController& player) override;
};

}  // namespace vantorel
