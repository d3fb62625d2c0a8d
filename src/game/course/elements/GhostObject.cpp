/*
 * Switches an object between solid and passable by changing its material and its collider's
 * trigger flag together. UpdateGhost derives both from the requested state and from whether the
 * ball is inside. The ball coming to rest withdraws the request.
 */
#include "game/course/elements/GhostObject.h"

#include "engine/core/Log.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(GhostObject);

void GhostObject::Describe(Fields& fields) {
    fields.Require("meshRenderer", meshRenderer);
    fields.Require("transparentMaterial", transparentMaterial);
}

void GhostObject::UpdateGhost(bool enable) {
    ghostEnabled = enable;
    // A ball still inside keeps the object passable after the request ends, or it would be caught
    // in a solid.
    const bool isPassable = ghostEnabled || ballInside;
    meshRenderer->material = isPassable ? transparentMaterial : objectMaterial;
    if (collider) {
        collider->isTrigger = isPassable;
    }
}

void GhostObject::Create() {
    collider = object->Get<Collider>();
    // Taken before UpdateGhost can replace it, since this is the look to go back to.
    objectMaterial = meshRenderer->material;
}

void GhostObject::Start() {
    if (PlayerController::I) {
        PlayerController::I->GetBallWentIdleEvent().Subscribe(this, &GhostObject::OnBallWentIdle);
    }
}

void GhostObject::PlayerEntered(PlayerController&) {
    Log::Info("GHOST trigger enter ");
    ballInside = true;
}

void GhostObject::PlayerLeft(PlayerController& player) {
    // An exit reported for a kinematic or idle ball is ignored, so ballInside stays set.
    if (player.IsKinematic() || player.IsIdle()) {
        return;
    }
    Log::Info("GHOST trigger exit ");
    ballInside = false;
    // If the request ended while the ball was inside, the object turns solid here.
    UpdateGhost(ghostEnabled);
}

void GhostObject::OnBallWentIdle() {
    if (ghostEnabled) {
        UpdateGhost(false);
    }
}

}  // namespace vantorel
