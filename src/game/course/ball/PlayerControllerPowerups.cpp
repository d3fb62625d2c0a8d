/*
 * Switches the jump, super aim and magnet on and off. Switching on starts Activate, which sets the
 * power-up's flag but waits for the ball to be idle before the matching TookEffect method tells
 * sounds, effects and replay. Switching off clears the flag straight away, which also ends a wait
 * that is still going.
 */
#include "game/course/ball/BallEffectsController.h"
#include "game/course/ball/BallSounds.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/LevelController.h"
#include "game/match/CaptureReplay.h"

namespace vantorel {

void PlayerController::SetJumpActive(bool active) {
    if (active) {
        StartRoutine(Activate(&PlayerController::jumpActive, &PlayerController::JumpTookEffect));
        return;
    }
    // Raised and passed on even if no jump was active: OnBallShot comes here on each shot.
    jumpActive = false;
    jumpChanged.Raise(false);
    effectsController->JumpDeactivated();
    captureReplay->OnJumpActiveChanged(false);
}

void PlayerController::SetSuperAimActive(bool active) {
    if (active) {
        StartRoutine(Activate(&PlayerController::superAimActive, &PlayerController::SuperAimTookEffect));
        return;
    }
    superAimActive = false;
    superAimChanged.Raise(false);
    effectsController->SuperAimDeactivated();
    captureReplay->OnSuperAimActiveChanged(false);
}

void PlayerController::SetGhostActive(bool active) {
    if (active) {
        StartRoutine(Activate(&PlayerController::ghostActive, &PlayerController::GhostTookEffect));
        return;
    }
    DeactivateGhost();
    effectsController->GhostDeactivated();
    captureReplay->OnGhostActiveChanged(false);
}

void PlayerController::DeactivateGhost() {
    ghostActive = magneting = false;
}

// A magnet that was asked for during the roll is meant for the next shot.
void PlayerController::SpendGhost() {
    if (magneting) {
        DeactivateGhost();
        effectsController->GhostDeactivated();
    }
}

Routine PlayerController::Activate(bool PlayerController::*flag, void (PlayerController::*takeEffect)()) {
    this->*flag = true;
    // Clearing the flag or ending the round breaks the wait. With a ball already idle the power-up
    // takes effect without a frame's delay; if the ball is still rolling when the round ends, the
    // flag is cleared again below.
    while (this->*flag && !IsIdle() && LevelController::I->playingRound) {
        co_await NextFrame();
    }
    if (this->*flag && IsIdle()) {
        (this->*takeEffect)();
    } else {
        this->*flag = false;
    }
}

void PlayerController::JumpTookEffect() {
    ballSounds->ActivateJump();
    jumpChanged.Raise(true);
    effectsController->JumpActivated();
    captureReplay->OnJumpActiveChanged(true);
}

void PlayerController::SuperAimTookEffect() {
    ballSounds->ActivateSuperAim();
    superAimChanged.Raise(true);
    effectsController->SuperAimActivated();
    captureReplay->OnSuperAimActiveChanged(true);
}

void PlayerController::GhostTookEffect() {
    ballSounds->ActivateGhost();
    // MagnetPowerUp reads magneting for the player's ball, so ghostActive alone draws in no gems.
    magneting = true;
    effectsController->GhostActivated();
    captureReplay->OnGhostActiveChanged(true);
}

}  // namespace vantorel
