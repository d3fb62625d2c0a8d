/*
 * Reports entering and leaving the sand, to the player's controller for the player's ball and to
 * the environment state for an opponent's. The braking is not worked out here.
 */
#include "game/course/elements/SandController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/match/OpponentEnvState.h"

namespace vantorel {

REGISTER_COMPONENT(SandController);

void SandController::PlayerEntered(PlayerController& player) {
    player.EnteredSand();
}

void SandController::PlayerLeft(PlayerController& player) {
    player.LeftSand();
}

void SandController::OpponentEntered(OpponentEnvState& opponent) {
    opponent.EnteredSand();
}

void SandController::OpponentLeft(OpponentEnvState& opponent) {
    opponent.LeftSand();
}

}  // namespace vantorel
