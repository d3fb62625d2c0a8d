/*
 * Turns entering and leaving surfaces into calls on the effect controller. Sand alone keeps state
 * here, a flag and a counter, while river, ice and chemical pass straight through.
 */
#include "game/match/OpponentEnvState.h"

#include "engine/scene/Fields.h"
#include "game/match/OpponentEffectController.h"

namespace vantorel {

REGISTER_COMPONENT(OpponentEnvState);

void OpponentEnvState::Describe(Fields& fields) {
    fields.Require("effectController", effectController);
}

void OpponentEnvState::EnteredSand() {
    ++inSandCounter;
    // A second overlapping patch raises the counter but does not start the puffs again.
    if (!std::exchange(inSand, true)) {
        effectController->StartSand();
    }
}

void OpponentEnvState::LeftSand() {
    // After two entries the first leave gives 1 and changes nothing; the second gives 0 and
    // resets. Leaves after a reset are ignored.
    if (inSand && --inSandCounter == 0) {
        ResetSand();
    }
}

void OpponentEnvState::ResetSand() {
    ResetEnvState();
    effectController->StopSand();
}

void OpponentEnvState::ResetEnvState() {
    inSand = false;
    inSandCounter = 0;
}

void OpponentEnvState::EnteredRiver() {
    effectController->StartRiver();
}

void OpponentEnvState::LeftRiver() {
    effectController->StopRiver();
}

void OpponentEnvState::EnteredIce() {
    effectController->EnteredIce();
}

void OpponentEnvState::LeftIce() {
    effectController->LeftIce();
}

void OpponentEnvState::EnteredChemical() {
    effectController->EnteredChemical();
}

void OpponentEnvState::LeftChemical() {
    effectController->LeftChemical();
}

}  // namespace vantorel
