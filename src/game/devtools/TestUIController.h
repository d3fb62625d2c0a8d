#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Label;

/// Shows how far the ball has gone since the shot, while it travels.
class TestUIController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Create() override { ballTraveling = false; }
    void Start() override;
    void PhysicsStep() override;

    Ref<Label> distanceText;
    bool ballTraveling = false;
    Vec3 ballShotPosition{0};
};

}  // namespace vantorel
