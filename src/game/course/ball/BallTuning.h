#pragma once

namespace vantorel {

class Fields;

/// How the ball answers to the club and to each surface. Speeds are in units a second; forces are impulses.
struct BallTuning {
    void Describe(Fields& fields);

    float stopVelocity = 0.05f;
    float stopVelocityOnIce = 0.09f;

    float dragDefault = 1;
    float angularDragDefault = 1;
    float massDefault = 10;
    float dragDownhill = 0.6f;
    float angularDragDownhill = 0.6f;
    float massFlying = 10;
    float dragFlying = 0.5f;
    float angularDragFlying = 0.5f;
    float dragSand = 5;
    float angularDragSand = 5;
    float dragIce = 0.2f;
    float dragChemical = 2.5f;
    float angularDragChemical = 2.5f;
    float dragWater = 3;
    float angularDragWater = 3;
    float massRiver = 10;
    float dragRiver = 10;

    float sandForcePenalty = 0.3f;
    float chemicalForcePenalty = 0.5f;
    float springJumpForce = 200;
    float springSpeedBumpThr = 5;
    float springSpeedBumpForce = 30;
    float speedBoostForce = 100;
    float noFrictionStrengthModifier = 0.79f;

    /// A ball that stops on a slope of fewer degrees is held there.
    float groundAngleStopThreshold = 3;

    /// The ball slides and only seems to roll.
    bool noFrictionMovement = true;
};

}  // namespace vantorel
