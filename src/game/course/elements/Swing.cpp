/*
 * Swings an object about its built pose in fixed steps. Create records that pose and turns to the
 * backward end, so the first swing goes forward. Each Move then either rests, turns a little
 * further or ends the swing and reverses.
 */
#include "game/course/elements/Swing.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {

REGISTER_COMPONENT(Swing);

void Swing::Describe(Fields& fields) {
    fields.Add("angle", angle);
    fields.Add("swingX", swingX);
    fields.Add("swingY", swingY);
    fields.Add("swingZ", swingZ);
    fields.Add("swingTime", swingTime);
    fields.Add("pause1", pause1);
    fields.Add("pause2", pause2);
}

void Swing::Create() {
    builtRotation = object->rotation;
    TurnBy(-angle);
}

void Swing::Move() {
    if (currentPause > 0) {
        currentPause -= STEP_SECONDS;
    } else if (currentTime < swingTime) {
        // With an angle of 30 and a swing of 1 second, half the time covers 30 of the 60 degrees,
        // which is the built pose.
        const float covered = glm::smoothstep(0.0f, swingTime, currentTime) * 2 * angle;
        currentTime += STEP_SECONDS;
        // Only the part added since the last step is turned, with its sign reversed on the way
        // back.
        TurnBy(goingForward ? covered - lastStep : lastStep - covered);
        lastStep = covered;
    } else {
        currentTime = lastStep = 0;
        // Read before the direction flips, so that pause1 follows a forward swing.
        currentPause = goingForward ? pause1 : pause2;
        goingForward = !goingForward;
    }
}

// Small turns about several axes do not undo each other, so the pose is always taken from the built one.
void Swing::TurnBy(float degrees) {
    currentAngle += degrees;
    object->rotation = builtRotation * FromEuler(Vec3(swingX, swingY, swingZ) * currentAngle);
}

}  // namespace vantorel
