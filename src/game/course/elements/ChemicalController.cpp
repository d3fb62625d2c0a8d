/*
 * Passes the entry and exit of the player's ball on to its controller; opponents' balls change
 * nothing here.
 */
#include "game/course/elements/ChemicalController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(ChemicalController);

void ChemicalController::PlayerEntered(PlayerController& player) {
    player.EnteredChemical();
}

void ChemicalController::PlayerLeft(PlayerController& player) {
    player.LeftChemical();
}

}  // namespace vantorel
