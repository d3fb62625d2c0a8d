#include "game/course/elements/WindController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(WindController);

void WindController::Describe(Fields& fields) {
    fields.Add("exponent", exponent);
    fields.Add("multiplier", multiplier);
}

void WindController::PlayerStayed(PlayerController& player) {
    Body& ball = player.GetRigidbody();
    magnitude = std::pow(glm::length(ball.velocity), exponent) * multiplier;
    ball.AddForce(object->Forward() * magnitude);
}

}  // namespace vantorel
