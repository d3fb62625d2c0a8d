/*
 * Passes the entries and exits of colliders with the player's tag on to AnchorsController, which
 * chooses among the anchors entered.
 */
#include "game/course/camera/CameraAnchor.h"

#include "engine/scene/Fields.h"
#include "game/course/camera/AnchorsController.h"
#include "game/data/Constants.h"

namespace vantorel {

REGISTER_COMPONENT(CameraAnchor);

void CameraAnchor::Describe(Fields& fields) {
    // GetTargetPosition dereferences the target without a check, so an anchor must have one.
    fields.Require("target", target);
    fields.Add("holeAnchor", holeAnchor);
}

void CameraAnchor::ActivateCollider() {
    object->Get<Collider>()->SetEnabled(true);
}

void CameraAnchor::DeactivateCollider() {
    // A hole anchor ignores this call, so callers may switch off a whole course's anchors without
    // sparing it themselves.
    if (!holeAnchor) {
        object->Get<Collider>()->SetEnabled(false);
    }
}

void CameraAnchor::OnTriggerEntered(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        AnchorsController::I->EntredAnchorTrigger(*this);
    }
}

void CameraAnchor::OnTriggerLeft(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        AnchorsController::I->LeftAnchorTrigger(*this);
    }
}

}  // namespace vantorel
