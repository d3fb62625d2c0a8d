/*
 * Adds one fixed turn to the object's rotation in each Move.
 */
#include "game/course/elements/Rotate.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(Rotate);

void Rotate::Describe(Fields& fields) {
    fields.Add("rotateX", rotateX);
    fields.Add("rotateY", rotateY);
    fields.Add("rotateZ", rotateZ);
    fields.Add("speed", speed);
}

void Rotate::Move() {
    // The flags count as 0 or 1 and pick the axes. Normalizing keeps rounding errors from building
    // up over many steps.
    object->rotation = glm::normalize(object->rotation * FromEuler(Vec3(rotateX, rotateY, rotateZ) * speed));
}

}  // namespace vantorel
