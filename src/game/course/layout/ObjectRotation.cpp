/*
 * Turns its object a little further each frame, in step with the time that has passed.
 */
#include "game/course/layout/ObjectRotation.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {

REGISTER_COMPONENT(ObjectRotation);

void ObjectRotation::Describe(Fields& fields) {
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("xRotation", xRotation);
    fields.Add("yRotation", yRotation);
    fields.Add("zRotation", zRotation);
}

void ObjectRotation::Update() {
    const Vec3 turn = Vec3(xRotation, yRotation, zRotation) * (rotationSpeed * GameTime::I->Delta());
    // Multiplying on the right turns about the object's own axes; normalizing stops rounding
    // errors from piling up.
    object->rotation = glm::normalize(object->rotation * FromEuler(turn));
}

}  // namespace vantorel
