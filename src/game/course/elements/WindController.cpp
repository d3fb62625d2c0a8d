/*
 * Pushes the ball while it stays in the volume, with a force drawn from a power of its speed.
 */
#include "game/course/elements/WindController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(WindController);

void WindController::Describe(Fields& fields) {
    fields.Add("exponent", exponent);
    fields.Add("multiplier", multiplier);
}

Vec3 WindController::ForceAt(Vec3 velocity) const {
    // With the default values, speed 4 gives 4 * 7 = 28. A ball at rest gets no push while the
    // exponent is positive.
    return object->Forward() * (std::pow(glm::length(velocity), exponent) * multiplier);
}

void WindController::PlayerStayed(PlayerController& player) {
    Body& ball = player.GetRigidbody();
    const Vec3 force = ForceAt(ball.velocity);
    magnitude = glm::length(force);
    ball.AddForce(force);
}

}  // namespace vantorel
