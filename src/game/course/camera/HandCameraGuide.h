#pragma once

#include "engine/physics/Collider.h"

namespace vantorel {

/// A region of a course in which the tutorial's hand shows how to turn the camera, until the hole is in view.
class HandCameraGuide final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Create() override;
    void Update() override;
    void Destroyed() override;

    void UpdateHand();
    void StopHand();

    Ref<Collider> trigger;
    bool animating = false;
    float timer = 0;

    /// Seconds between two looks at the ball.
    float interval = 0.1f;
};

}  // namespace vantorel
