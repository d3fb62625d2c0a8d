#pragma once

#include "game/course/elements/TransformBehaviour.h"

namespace vantorel {

/// Swings its object to and fro about its own axes, easing in and out of each end.
class Swing final : public TransformBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Degrees to either side of the built pose.
    float angle = 30;
    bool swingX = false;
    bool swingY = false;
    bool swingZ = false;

    // Seconds for one swing, and of rest after a forward and after a backward one.
    float swingTime = 1;
    float pause1 = 0;
    float pause2 = 0;

private:
    void Create() override;
    void Move() override;

    void TurnBy(float degrees);

    Quat builtRotation;

    /// From the built pose.
    float currentAngle = 0;
    bool goingForward = true;
    float currentTime = 0;
    float currentPause = 0;

    /// Degrees covered in this swing.
    float lastStep = 0;
};

}  // namespace vantorel
