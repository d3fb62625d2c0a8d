/*
 * Sends a ball that enters one portal on to the paired one. Entry starts the portal animation and
 * hands the player the pair's exit position, whether to reverse, and the delay. A flag then
 * ignores further entries until the player's teleported event clears it.
 */
#include "game/course/elements/TeleportController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

constexpr float RIGHT_ANGLE = 90;

}  // namespace

REGISTER_COMPONENT(TeleportController);

void TeleportController::Describe(Fields& fields) {
    fields.Require("teleportPair", teleportPair);
    fields.Add("teleportDelay", teleportDelay);
    fields.Require("exisPosition", exisPosition);
}

bool TeleportController::Reverses(Vec3 velocity) const {
    // A ball moving 60 degrees off the parent's forward reverses, one at 120 does not, and exactly
    // 90 still does.
    return Angle(velocity, teleportForward) <= RIGHT_ANGLE;
}

Vec3 TeleportController::GetExitPosition() const {
    return exisPosition->WorldPosition();
}

void TeleportController::Create() {
    // Read once, so a portal turned after creation is still judged by its first heading.
    teleportForward = object->Parent()->Forward();
}

void TeleportController::Start() {
    if (PlayerController::I) {
        PlayerController::I->GetTeleportedEvent().Subscribe(this, [this] { ballEnteredMsgReceived = false; });
    }
}

void TeleportController::PlayerEntered(PlayerController& player) {
    if (std::exchange(ballEnteredMsgReceived, true)) {
        return;
    }
    UIController::I->TriggerPortalAnimation(teleportDelay);
    player.EnteredTeleport(teleportPair->GetExitPosition(), Reverses(player.GetBallVelocity()), teleportDelay);
}

}  // namespace vantorel
