/*
 * Merges the friction and bounciness of two touching surfaces, giving the same result whichever of
 * them asks.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

float Combined(float first, float second, Combine mode) {
    if (mode == Combine::Average) {
        return (first + second) / 2;
    }
    return mode == Combine::Minimum ? std::min(first, second) : std::max(first, second);
}

}  // namespace

void PhysicsMaterial::Describe(Fields& fields) {
    fields.Add("friction", friction);
    fields.Add("bounciness", bounciness);
    fields.Add("frictionCombine", frictionCombine);
    fields.Add("bounceCombine", bounceCombine);
}

// The larger enumerator wins: friction 0.6 with Average against 0.2 with Minimum gives 0.2, not
// 0.4. Reordering Combine would change how surfaces behave.
float PhysicsMaterial::FrictionWith(const PhysicsMaterial& other) const {
    return Combined(friction, other.friction, std::max(frictionCombine, other.frictionCombine));
}

float PhysicsMaterial::BouncinessWith(const PhysicsMaterial& other) const {
    return Combined(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine));
}

}  // namespace vantorel
