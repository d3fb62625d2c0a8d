/*
 * Asks PlayerController to rewind when the player's ball enters the volume; it ignores the request
 * while already rewinding.
 */
#include "game/course/ball/RewindPlayer.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/data/Constants.h"

namespace vantorel {

REGISTER_COMPONENT(RewindPlayer);

void RewindPlayer::OnTriggerEntered(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        PlayerController::I->RewindBall();
    }
}

}  // namespace vantorel
