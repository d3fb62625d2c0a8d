/*
 * Tells the player's controller that its ball has reached the pad, then plays the pad's sound;
 * leaving the pad is not handled here.
 */
#include "game/course/elements/SpeedBoostController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {

REGISTER_COMPONENT(SpeedBoostController);

void SpeedBoostController::Describe(Fields& fields) {
    fields.Require("sound", sound);
}

void SpeedBoostController::PlayerEntered(PlayerController& player) {
    player.EnteredSpeedBoost();
    SoundController::I->PlayEffect(sound);
}

}  // namespace vantorel
