/*
 * Starts all the listed behaviours of an obstacle in one call, in list order, so that its parts
 * set off together.
 */
#include "game/course/elements/MovingObstacle.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(MovingObstacle);

void MovingObstacle::Describe(Fields& fields) {
    fields.Require("behaviours", behaviours);
    fields.Add("trigger", trigger);
}

void MovingObstacle::StartBehaviours() {
    for (const Ref<TransformBehaviour>& behaviour : behaviours) {
        behaviour->StartBehaviour();
    }
}

}  // namespace vantorel
