#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/course/elements/TransformBehaviour.h"

namespace vantorel {

/// Groups the moving parts of one obstacle, which stand still until the course is presented.
class MovingObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartBehaviours();

    std::vector<Ref<TransformBehaviour>> behaviours;

    /// Wakes a resting ball before the obstacle reaches it.
    Ref<Collider> trigger;
};

}  // namespace vantorel
