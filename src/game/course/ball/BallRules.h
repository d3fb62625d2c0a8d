#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/SphereMotion.h"
#include "engine/scene/Layer.h"
#include "game/course/ball/BallTuning.h"

namespace vantorel {

/// The surfaces that a ball is in.
struct BallSurfaces {
    bool inSand = false;
    bool onIce = false;
    bool onChemical = false;
    bool inWater = false;
    bool inRiver = false;
};

/// How a ball has met the ground in its last steps.
struct BallFooting {
    static constexpr float NO_GROUND = -1;

    /// Looks below `position` and moves the history on by a step.
    void UpdateGrounded(Vec3 position, LayerMask ground);
    void UpdateDownhill(Vec3 position);

    /// A landing is dead; everything else rebounds.
    Combine BounceCombine() const;

    Vec3 lastFramePosition{0};

    /// Degrees from level, or NO_GROUND.
    float groundAngle = NO_GROUND;
    bool descending = false;
    bool grounded = false;
    bool groundedSecondFrame = false;
    bool groundedThirdFrame = false;
};

/// What the ball obeys, free of any state so that a shot can be rehearsed by the same rules.
namespace BallRules {

inline constexpr float PIPE_EXIT_IMPULSE = 50;

/// The size of a shot's impulse. `surfaceFactor` is 1 on ordinary ground and for a jump.
float ShotForce(const BallTuning& tuning, int strength, float clubMultiplier, float surfaceFactor);

/// Turns `direction` toward straight up, or away from it when `degrees` is negative, and never past either pole.
Vec3 TiltedUp(Vec3 direction, float degrees);

/// Sets the mass and both dampings.
void Resist(SphereMotion& motion, const BallTuning& tuning, const BallFooting& footing, const BallSurfaces& surfaces,
            float iceDrag);

float StopVelocity(const BallTuning& tuning, bool onIce);

/// The damping on ice one frame later: a slow ball grips more and more, so that it does come to rest.
float NextIceDrag(const BallTuning& tuning, float iceDrag, float speed);

Vec3 SpringImpulse(const BallTuning& tuning, Vec3 velocity);
Vec3 BoostImpulse(const BallTuning& tuning, Vec3 velocity);

}  // namespace BallRules

}  // namespace vantorel
