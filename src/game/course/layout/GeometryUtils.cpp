/*
 * Turns a ball's picture about the level axis across its move; a move without such an axis leaves
 * it alone.
 */
#include "game/course/layout/GeometryUtils.h"

#include "engine/scene/Object.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel::GeometryUtils {

void UpdateRotationBasedOnPositionChange(Vec3 oldPosition, Vec3 newPosition, Object& ball) {
    const Vec3 move = newPosition - oldPosition;
    const Vec3 axis = Normalized(glm::cross(move, UP));
    if (axis != Vec3(0)) {
        // Length over radius is the angle in radians: half a radius gives about 28.6 degrees.
        const float degrees = -glm::degrees(glm::length(move) / PlayerController::I->GetBallRadius());
        ball.SetWorldRotation(glm::normalize(AngleAxis(degrees, axis) * ball.WorldRotation()));
    }
}

}  // namespace vantorel::GeometryUtils
