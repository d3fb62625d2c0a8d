/*
 * Connects the player's ball to its effects: Create clears the surface effects, then Start
 * subscribes to the PlayerController's idle, shot and rewind events, while sand, water and
 * power-ups arrive as direct calls.
 */
#include "game/course/ball/BallEffectsController.h"

#include "engine/render/effects/Particles.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(BallEffectsController);

void BallEffectsController::Describe(Fields& fields) {
    BallEffects::Describe(fields);
    fields.Require("overpowerEffect", overpowerEffect);
    fields.Require("plungeEffect", plungeEffect);
}

void BallEffectsController::Create() {
    LeaveSurfaces();
}

void BallEffectsController::Start() {
    PlayerController& player = *PlayerController::I;
    player.GetBallWentIdleEvent().Subscribe(this, [this] { OnBallWentIdle(); });
    player.GetShootBallEvent().Subscribe(this, &BallEffectsController::OnBallShot);
    player.ballRewound.Subscribe(this, [this] { rewindEffect->Play(); });
}

void BallEffectsController::EntreredSand() {
    // An idle ball raises no sand, in keeping with OnBallWentIdle, which stops the puffs.
    if (!PlayerController::I->IsIdle()) {
        PlaySand();
    }
}

void BallEffectsController::EnteredWater() {
    plungeEffect->Play();
}

void BallEffectsController::OnBallShot(int, bool overpower) {
    (overpower ? overpowerEffect : shotEffect)->Play();
    // The sand effects stop when the ball goes idle, so a shot out of sand needs a puff of its
    // own.
    if (PlayerController::I->inSand) {
        StartRoutine(KickUpSand());
    }
}

}  // namespace vantorel
