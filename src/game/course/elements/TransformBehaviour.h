#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Moves one part of an obstacle in every physics step, once it has been started.
class TransformBehaviour : public Component {
public:
    void StartBehaviour() { running = true; }

    bool running = false;

private:
    void PhysicsStep() final {
        if (running) {
            Move();
        }
    }

    virtual void Move() = 0;
};

}  // namespace vantorel
