#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/core/Math.h"

namespace vantorel {

class Fields;

/// The span from which each particle draws its own value. In XML: "least most", or one number.
struct Spread {
    float least = 0;
    float most = 0;
};

void ReadField(Spread& value, const FieldSource& source);

/// Where particles are born and which way they leave. Up is the emitter's y.
enum class EmitterShape {
    /// Within `radius` on the x-z plane, upward within `angle`.
    Cone,
    /// Within `radius`, outward.
    Sphere,
    /// At `radius` on the x-z plane, outward and raised by `angle`.
    Ring,
    /// Within `box`, upward within `angle`.
    Box,
    /// For a canvas: at `radius` on the x-y plane, outward.
    Circle,
    /// For a canvas: within `box`, upward within `angle` on the x-y plane.
    Fan
};

/// What an emitter throws out, in units, seconds and degrees.
struct ParticleSettings {
    void Describe(Fields& fields);

    /// Particles a second.
    float rate = 0;

    /// Particles for each unit that the emitter moves.
    float rateOverDistance = 0;

    /// Particles at the start of each cycle.
    int burst = 0;
    float delay = 0;
    float duration = 1;
    bool loops = false;

    /// Starts as though it had been running for a lifetime.
    bool prewarm = false;
    int maxParticles = 300;

    /// Whether particles move with the emitter, or stay behind.
    bool local = false;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;
    Vec3 box{0};

    Spread lifetime{1, 1};
    Spread speed{1, 1};
    Spread startSize{1, 1};
    Spread startRotation;
    Spread spin;
    Vec3 gravity{0};

    /// Speed falls by the factor e in the inverse of this time.
    float drag = 0;

    /// Each particle takes one of these.
    std::vector<Color> colors{WHITE};

    // Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife;
};

}  // namespace vantorel
