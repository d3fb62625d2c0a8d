#pragma once

#include "engine/core/Math.h"

namespace vantorel {

/// How a sphere moves and what resists it.
struct SphereMotion {
    Vec3 velocity{0};

    /// Radians a second. Only friction makes a sphere spin.
    Vec3 spin{0};
    float mass = 1;

    /// Each step multiplies the velocity by max(0, 1 - damping * step).
    float damping = 0;
    float spinDamping = 0;

    /// The sum of the forces for the next step.
    Vec3 force{0};

    void AddForce(Vec3 amount) { force += amount; }

    /// Changes the velocity at once.
    void AddImpulse(Vec3 amount) { velocity += amount / mass; }
};

}  // namespace vantorel
