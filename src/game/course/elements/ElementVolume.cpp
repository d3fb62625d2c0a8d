/*
 * Sorts trigger events by the other collider's tag and hands them to virtual hooks, which do
 * nothing unless overridden. The player comes from the controller's single instance, an opponent
 * from the touching collider's parents.
 */
#include "game/course/elements/ElementVolume.h"

#include "game/course/ball/PlayerController.h"
#include "game/data/Constants.h"
#include "game/match/OpponentEnvState.h"

namespace vantorel {
namespace {

// Null without the tag or without such a parent, and the callers then drop the event.
OpponentEnvState* OpponentOf(const Collider& collider) {
    return collider.HasTag(Constants::OPPONENT_TAG) ? collider.GetObject().GetInParents<OpponentEnvState>() : nullptr;
}

}  // namespace

void ElementVolume::OnTriggerEntered(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        PlayerEntered(*PlayerController::I);
    } else if (OpponentEnvState* opponent = OpponentOf(other)) {
        OpponentEntered(*opponent);
    }
}

void ElementVolume::OnTriggerStayed(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        PlayerStayed(*PlayerController::I);
    }
}

void ElementVolume::OnTriggerLeft(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        PlayerLeft(*PlayerController::I);
    } else if (OpponentEnvState* opponent = OpponentOf(other)) {
        OpponentLeft(*opponent);
    }
}

}  // namespace vantorel
