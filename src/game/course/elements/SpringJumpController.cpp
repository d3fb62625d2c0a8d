#include "game/course/elements/SpringJumpController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(SpringJumpController);

void SpringJumpController::PlayerEntered(PlayerController& player) {
    player.EnteredSpringJump();
}

}  // namespace vantorel
