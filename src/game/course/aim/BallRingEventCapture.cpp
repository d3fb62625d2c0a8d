/*
 * Passes the press, drag and release on the ring to the player's PullController, which keeps the
 * state of the aim.
 */
#include "game/course/aim/BallRingEventCapture.h"

#include "engine/scene/ComponentType.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(BallRingEventCapture);

void BallRingEventCapture::OnPointerDown(const PointerEvent&) {
    PlayerController::I->pullController->OnPointerDown();
}

void BallRingEventCapture::OnDrag(const PointerEvent&) {
    PlayerController::I->pullController->UpdateAim();
}

void BallRingEventCapture::OnPointerUp(const PointerEvent& event) {
    PullController& pull = *PlayerController::I->pullController;
    // A release the player did not make must not fire the ball, so it drops the aim instead.
    if (event.interrupted) {
        pull.CancelAim();
    } else {
        pull.EndAim();
    }
}

}  // namespace vantorel
