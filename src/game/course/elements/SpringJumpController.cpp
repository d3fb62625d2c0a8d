/*
 * Tells the player's controller that its ball has hit the pad, then logs the ball's speed as it
 * stands after that call.
 */
#include "game/course/elements/SpringJumpController.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(SpringJumpController);

void SpringJumpController::PlayerEntered(PlayerController& player) {
    player.EnteredSpringJump();
    Log::Info("Velocity: {}", glm::length(player.GetBallVelocity()));
}

}  // namespace vantorel
