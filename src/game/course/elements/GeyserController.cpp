/*
 * Alternates a jet between rest and blowing on a single clock, and pushes the player's ball while
 * it is in the volume during a blow. Update advances the clock and switches phase, and the
 * volume's handlers read that phase to decide whether to act. The cycle starts afresh whenever the
 * level is presented.
 */
#include "game/course/elements/GeyserController.h"

#include "engine/render/effects/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/NearbySound.h"
#include "game/startup/Loading.h"

namespace vantorel {
namespace {

constexpr float WARNING_SECONDS = 1.2f;

}  // namespace

REGISTER_COMPONENT(GeyserController);

void GeyserController::Describe(Fields& fields) {
    fields.Add("geyserUpForce", geyserUpForce);
    fields.Add("geyserFwdForce", geyserFwdForce);
    fields.Add("impulseForce", impulseForce);
    fields.Add("blowingDuration", blowingDuration);
    fields.Add("pauseDuration", pauseDuration);
    fields.Add("horizontalSlow", horizontalSlow);
    fields.Require("particles", particles);
    fields.Require("warning", warning);
    fields.Require("sound", sound);
}

// A loading screen lasts as long as it must, but the opponents' recorded rounds count on the jets' times.
void GeyserController::Start() {
    Loading::I->levelPresented.Subscribe(this, &GeyserController::RestartCycle);
}

void GeyserController::Update() {
    currentTime += GameTime::I->Delta();
    if (blowing) {
        if (currentTime > blowingDuration) {
            StopBlowing();
        }
    } else if (currentTime > pauseDuration) {
        StartBlowing();
    } else if (currentTime > pauseDuration - WARNING_SECONDS && !warning->IsEmitting()) {
        // With a pause of 4 seconds this begins once the clock passes 2.8. The emitting check
        // keeps it from being started again in each frame.
        warning->Play();
    }
}

void GeyserController::RestartCycle() {
    StopBlowing();
    warning->Stop();
    // Must follow StopBlowing, which has just taken blowingDuration off the clock.
    currentTime = 0;
}

// What is left of a frame counts toward the next phase, so that the cycle is the same at any frame rate.
void GeyserController::StartBlowing() {
    // With a pause of 4 and the clock at 4.01, the blow starts at 0.01.
    currentTime -= pauseDuration;
    blowing = true;
    impulseAppliedThisCycle = false;
    warning->Stop();
    particles->Play();
    sound->sounding = true;
}

void GeyserController::StopBlowing() {
    currentTime -= blowingDuration;
    blowing = false;
    particles->Stop();
    sound->sounding = false;
}

void GeyserController::PlayerEntered(PlayerController& player) {
    // Noted even while the jet rests, because a ball that waits inside is later pushed along the
    // way it came in.
    ballDirectionOnEnter = Normalized(Flat(player.GetBallVelocity()));
    if (blowing) {
        player.EnteredGeyser(*this);
    }
}

void GeyserController::PlayerStayed(PlayerController& player) {
    if (!blowing) {
        return;
    }
    player.OutsideForceWillApply();
    Body& ball = player.GetRigidbody();
    ball.AddForce(ForceAlong(ballDirectionOnEnter));
    // The exchange returns the old flag and sets it, so the kick and the braking come once, while
    // the force above is applied in every call during a blow.
    if (!std::exchange(impulseAppliedThisCycle, true)) {
        ball.AddImpulse(UP * impulseForce);
        ball.AddForce(-Flat(ball.velocity) * horizontalSlow);
    }
}

void GeyserController::PlayerLeft(PlayerController& player) {
    // A ball that comes back during the same blow is kicked again.
    impulseAppliedThisCycle = false;
    player.LeftGeyser();
}

}  // namespace vantorel
