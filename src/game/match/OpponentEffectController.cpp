/*
 * Turns events and calls about an opponent's ball into effects. Start subscribes to the opponent's
 * shots and rewinds, whereas surfaces and power-ups are switched through calls from outside.
 * Create clears all of them, so the ball begins plain.
 */
#include "game/match/OpponentEffectController.h"

#include "engine/render/effects/Particles.h"
#include "engine/scene/Fields.h"
#include "game/match/OpponentController.h"
#include "game/match/OpponentEnvState.h"

namespace vantorel {

REGISTER_COMPONENT(OpponentEffectController);

void OpponentEffectController::Describe(Fields& fields) {
    BallEffects::Describe(fields);
    fields.Require("envState", envState);
    fields.Add("sandEffectDuration", sandEffectDuration);
}

void OpponentEffectController::StartSand() {
    PlaySand();
    // Ends the puffs but leaves envState->inSand set, so a later shot from the same patch still
    // kicks up sand.
    Delay(sandEffectDuration, [this] { StopSand(); });
}

void OpponentEffectController::StopAllEnvEffectsAndPowerups() {
    LeaveSurfaces();
    JumpDeactivated();
    SuperAimDeactivated();
    GhostDeactivated();
    // GhostDeactivated has cleared just the flag; this call hides the effect.
    DeactivateGhostEffect();
}

void OpponentEffectController::Create() {
    StopAllEnvEffectsAndPowerups();
}

void OpponentEffectController::Start() {
    OpponentController& opponent = *object->Get<OpponentController>();
    opponent.opponentShot.Subscribe(this, &OpponentEffectController::OnShot);
    opponent.opponentRewound.Subscribe(this, [this] { rewindEffect->Play(); });
}

void OpponentEffectController::OnShot() {
    shotEffect->Play();
    if (envState->inSand) {
        StartRoutine(KickUpSand());
    }
}

}  // namespace vantorel
