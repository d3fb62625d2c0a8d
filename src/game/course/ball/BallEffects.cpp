/*
 * Switches a ball's particles, ice trail and power-up objects on and off as calls report what the
 * ball meets. It keeps no record of the surfaces the ball is on, so an entry call has to be
 * matched by its leaving call, or by LeaveSurfaces, which ends them all. BallEffectsController
 * derives from it and supplies the events and the starting state.
 */
#include "game/course/ball/BallEffects.h"

#include "engine/render/effects/Particles.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/Fields.h"

namespace vantorel {

void BallEffects::Describe(Fields& fields) {
    fields.Require("shotEffect", shotEffect);
    fields.Require("rewindEffect", rewindEffect);
    fields.Require("waterRing", waterRing);
    fields.Require("waterSplash", waterSplash);
    fields.Require("sandPoof1", sandPoof1);
    fields.Require("sandPoof2", sandPoof2);
    fields.Require("iceEffect", iceEffect);
    fields.Require("iceTrail", iceTrail);
    fields.Require("chemicalEffect", chemicalEffect);
    fields.Require("jumpActivateEffect", jumpActivateEffect);
    fields.Require("ghostActivateEffect", ghostActivateEffect);
    fields.Require("superAimActivateEffect", superAimActivateEffect);
    fields.Require("jumpBallEffect", jumpBallEffect);
    fields.Require("ghostBallEffect", ghostBallEffect);
    fields.Require("superAimBallEffect", superAimBallEffect);
}

void BallEffects::EnteredRiver() {
    waterRing->GetObject().SetActive(true);
    waterRing->Play();
    waterSplash->Play();
}

void BallEffects::LeftRiver() {
    waterRing->GetObject().SetActive(false);
    waterSplash->Stop();
}

void BallEffects::LeftSand() {
    sandPoof1->Stop();
    sandPoof2->Stop();
}

void BallEffects::EnteredIce() {
    iceTrail->SetEnabled(true);
    iceEffect->Play();
}

void BallEffects::LeftIce() {
    iceTrail->SetEnabled(false);
    iceEffect->Stop();
}

void BallEffects::EnteredChemical() {
    // Entering again while the emitter runs changes nothing, so the effect is not restarted.
    if (!chemicalEffect->IsEmitting()) {
        chemicalEffect->Play();
    }
}

void BallEffects::LeftChemical() {
    chemicalEffect->Stop();
}

// Sand and ice particles stop with the ball, but the ice trail, the river and the chemical effects
// stay as they are until their own leaving calls.
void BallEffects::OnBallWentIdle() {
    LeftSand();
    iceEffect->Stop();
}

void BallEffects::LeaveSurfaces() {
    LeftRiver();
    LeftSand();
    LeftIce();
    LeftChemical();
}

void BallEffects::PlaySand() {
    sandPoof1->Play();
    sandPoof2->Play();
}

Routine BallEffects::KickUpSand() {
    PlaySand();
    // Waiting here keeps Play and Stop out of the same frame, which gives the puff a frame to
    // emit.
    co_await NextFrame();
    LeftSand();
}

void BallEffects::ShowJump(bool isOn) {
    jumpActivateEffect->SetActive(isOn);
    jumpBallEffect->SetActive(isOn);
}

void BallEffects::ShowGhost(bool isOn) {
    ghostActivateEffect->SetActive(isOn);
    ghostBallEffect->SetActive(isOn);
}

void BallEffects::ShowSuperAim(bool isOn) {
    superAimActivateEffect->SetActive(isOn);
    superAimBallEffect->SetActive(isOn);
}

}  // namespace vantorel
