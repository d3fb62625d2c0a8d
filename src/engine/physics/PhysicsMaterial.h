#pragma once

namespace vantorel {

class Fields;

/// How the values of two touching materials become one. Where their modes differ, the later of these holds.
enum class Combine { Average, Minimum, Maximum };

/// How a surface grips and rebounds.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    void Describe(Fields& fields);
    float FrictionWith(const PhysicsMaterial& other) const;
    float BouncinessWith(const PhysicsMaterial& other) const;
};

}  // namespace vantorel
