#pragma once

#include "game/course/elements/TransformBehaviour.h"

namespace vantorel {

/// Turns its object steadily about its own axes.
class Rotate final : public TransformBehaviour {
public:
    void Describe(Fields& fields) override;

    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;

    /// Degrees in each physics step.
    float speed = 1;

private:
    void Move() override;
};

}  // namespace vantorel
