#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// Blows a moving ball along its object's forward direction, the harder the faster the ball is.
class WindController final : public ElementVolume {
public:
    void Describe(Fields& fields) override;

    Vec3 ForceAt(Vec3 velocity) const;

    float exponent = 1;
    float multiplier = 7;

    /// The force of the last physics step.
    float magnitude = 0;

private:
    void PlayerStayed(PlayerController& player) override;
};

}  // namespace vantorel
