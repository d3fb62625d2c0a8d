/*
 * Tells the player's controller when its ball comes onto the ice and when it leaves; the gliding
 * is not worked out here.
 */
#include "game/course/elements/IceController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(IceController);

void IceController::PlayerEntered(PlayerController& player) {
    player.EnteredIce();
}

void IceController::PlayerLeft(PlayerController& player) {
    player.LeftIce();
}

}  // namespace vantorel
