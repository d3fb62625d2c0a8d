/*
 * Turns a pull into an impulse on the ball. Shoot first checks the player's limits, then works out
 * the force from the club and the surface, bends the aim by the accuracy penalty, tilts it for a
 * jump or sand, and fires against it. Short routines keep the jump and sand flags set for the
 * first frames, in which UpdateDragAndMass leaves out the sand.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/course/ball/BallController.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"

namespace vantorel {
namespace {

constexpr int JUMP_FRAMES = 2;
constexpr int SAND_FRAMES = 4;
constexpr int TEST_STRENGTH = 50;

/// The lesson's forced miss goes to the right when the aim's x is below this.
constexpr float FORCED_MISS_DIVIDE = -0.07f;

/// The SuperAim lesson begins by showing what happens without it.
bool MustMiss() {
    return OnboardingController::I->Stage() == OnboardingStage::PowerupSuperAim && GameController::I->shots[0] == 0;
}

}  // namespace

bool BallController::Shoot(int strength, bool overpower, Vec3 aimPoint) {
    const PlayerController& player = *PlayerController::I;
    const bool overpowerShot = overpower && clubController->overpowerLevel > 0;
    // Refused before anything has changed, so the ball stays ready for another try.
    if ((player.fireOnlyWithOverpower && !overpowerShot) || strength < player.fireOnlyWithPercentage) {
        return false;
    }

    shotWithJump = player.jumpActive;
    shotFromSand = player.inSand;
    StartRoutine(ClearAfterFrames(&BallController::shotWithJump, JUMP_FRAMES));
    StartRoutine(ClearAfterFrames(&BallController::shotFromSand, SAND_FRAMES));

    const float multiplier = clubController->GetShotMultiplier(overpowerShot);
    // A jump ignores the surface's penalty.
    const float force = BallRules::ShotForce(*this, strength, multiplier, player.jumpActive ? 1 : forcePenalty);
    // The miss turns about the vertical, so it is applied before the tilt.
    Vec3 aim = ApplyAccuracyPenalty(strength, overpowerShot, Normalized(aimPoint - object->WorldPosition()));
    if (player.jumpActive || player.inSand) {
        aim = BallRules::TiltedUp(aim, player.jumpAngle);
    }
    Log::Info("Dir: ({:.2f}, {:.2f}, {:.2f}) ,strength: {}", aim.x, aim.y, aim.z, force);

    rigidbody->SetKinematic(false);
    // The aim runs from the ball to the pulled point, and the shot goes the other way. `idle` is
    // still set here; UpdateIdle clears it once it sees the speed.
    rigidbody->AddImpulse(-aim * force);
    shootBall.Raise(strength, overpowerShot);
    return true;
}

void BallController::TestShoot() {
    rigidbody->SetKinematic(false);
    rigidbody->AddImpulse(FORWARD * testShotForce);
    shootBall.Raise(TEST_STRENGTH, false);
}

Vec3 BallController::ApplyAccuracyPenalty(int strength, bool overpower, Vec3 direction) const {
    if (PlayerController::I->superAimActive) {
        return direction;
    }
    const float penalty = clubController->GetAccuracyPenalty(strength, overpower);
    float degrees = Random::I->Float(-penalty, penalty);
    if (MustMiss()) {
        Log::Info("Apply onboarding penalty");
        // The full penalty in place of a random share: with a penalty of 3, exactly 3 or -3
        // degrees.
        degrees = direction.x < FORCED_MISS_DIVIDE ? penalty : -penalty;
    }
    Log::Info("apply acc penalty : {}", degrees);
    return AngleAxis(degrees, UP) * direction;
}

Routine BallController::ClearAfterFrames(bool BallController::*flag, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame();
    }
    this->*flag = false;
}

}  // namespace vantorel
