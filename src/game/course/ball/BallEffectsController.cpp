#include "game/course/ball/BallEffectsController.h"

#include "engine/render/effects/Particles.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(BallEffectsController);

void BallEffectsController::Describe(Fields& fields) {
    fields.Require("shotEffect", shotEffect);
    fields.Require("overpowerEffect", overpowerEffect);
    fields.Require("rewindEffect", rewindEffect);
    fields.Require("plungeEffect", plungeEffect);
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

void BallEffectsController::Create() {
    LeftRiver();
    LeftSand();
    LeftIce();
    LeftChemical();
}

void BallEffectsController::Start() {
    PlayerController& player = *PlayerController::I;
    player.GetBallWentIdleEvent().Subscribe(this, &BallEffectsController::OnBallWentIdle);
    player.GetShootBallEvent().Subscribe(this, &BallEffectsController::OnBallShot);
    player.ballRewound.Subscribe(this, [this] { rewindEffect->Play(); });
}

void BallEffectsController::EnteredRiver() {
    waterRing->GetObject().SetActive(true);
    waterRing->Play();
    waterSplash->Play();
}

void BallEffectsController::LeftRiver() {
    waterRing->GetObject().SetActive(false);
    waterSplash->Stop();
}

void BallEffectsController::EntreredSand() {
    if (!PlayerController::I->IsIdle()) {
        PlaySand();
    }
}

void BallEffectsController::PlaySand() {
    sandPoof1->Play();
    sandPoof2->Play();
}

void BallEffectsController::LeftSand() {
    sandPoof1->Stop();
    sandPoof2->Stop();
}

void BallEffectsController::EnteredIce() {
    iceTrail->SetEnabled(true);
    iceEffect->Play();
}

void BallEffectsController::LeftIce() {
    iceTrail->SetEnabled(false);
    iceEffect->Stop();
}

void BallEffectsController::EnteredChemical() {
    if (!chemicalEffect->IsEmitting()) {
        chemicalEffect->Play();
    }
}

void BallEffectsController::LeftChemical() {
    chemicalEffect->Stop();
}

void BallEffectsController::EnteredWater() {
    plungeEffect->Play();
}

void BallEffectsController::ShowJump(bool isOn) {
    jumpActivateEffect->SetActive(isOn);
    jumpBallEffect->SetActive(isOn);
}

void BallEffectsController::ShowGhost(bool isOn) {
    ghostActivateEffect->SetActive(isOn);
    ghostBallEffect->SetActive(isOn);
}

void BallEffectsController::ShowSuperAim(bool isOn) {
    superAimActivateEffect->SetActive(isOn);
    superAimBallEffect->SetActive(isOn);
}

void BallEffectsController::OnBallShot(int, bool overpower) {
    (overpower ? overpowerEffect : shotEffect)->Play();
    if (PlayerController::I->inSand) {
        StartRoutine(KickUpSand());
    }
}

void BallEffectsController::OnBallWentIdle() {
    LeftSand();
    iceEffect->Stop();
}

Routine BallEffectsController::KickUpSand() {
    PlaySand();
    co_await NextFrame();
    LeftSand();
}

}  // namespace vantorel
