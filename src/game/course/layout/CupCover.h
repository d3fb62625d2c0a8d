#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class Collider;

/// Carries a ball that is too fast to drop across the cup, whose far rim would otherwise throw it off the course.
class CupCover final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void PhysicsStep() override;

    /// Flush with the floor.
    Ref<Collider> cover;

    /// Units a second.
    float fastestPutt = 9;
};

}  // namespace vantorel
