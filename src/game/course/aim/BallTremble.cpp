/*
 * Swaps the player's ball for a copy during a pull and jitters that copy about the resting place.
 * The first StartShake hides the real model and copies its pose, mesh and material; further calls
 * change only the strength, until StopShake brings the model back.
 */
#include "game/course/aim/BallTremble.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/BallOutfit.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {
namespace {

constexpr int GENTLE_FORCE = 10;
constexpr float GENTLE_AMPLITUDE = 0.0075f;
constexpr float STRONG_AMPLITUDE = 0.015f;
constexpr float OVERPOWER_AMPLITUDE = 0.03f;

}  // namespace

REGISTER_COMPONENT(BallTremble);

void BallTremble::StartShake(int force, bool overpower) {
    amplitude = overpower ? OVERPOWER_AMPLITUDE : force > GENTLE_FORCE ? STRONG_AMPLITUDE : GENTLE_AMPLITUDE;
    movesEveryStep = overpower;
    // A held renderer means that the copy is already in place.
    if (ballRenderer) {
        return;
    }
    ballRenderer = PlayerController::I->outfit->renderer;
    ballRenderer->SetEnabled(false);

    const Pose pose = ballRenderer->GetObject().WorldPose();
    restPosition = pose.position;
    object->SetWorldPosition(pose.position);
    object->SetWorldRotation(pose.rotation);
    object->scale = pose.scale;

    Model& copy = object->GetOrAdd<Model>();
    copy.material = ballRenderer->material;
    copy.SetMesh(ballRenderer->GetMesh());
    object->SetActive(true);
}

void BallTremble::StopShake() {
    if (ballRenderer) {
        ballRenderer->SetEnabled(true);
        ballRenderer = nullptr;
        object->SetActive(false);
    }
}

void BallTremble::PhysicsStep() {
    // Below overpower the copy moves on every other step; with overpower, on each one.
    if (std::exchange(skipShakeFrame, false) && !movesEveryStep) {
        return;
    }
    const Vec3 shakePosition{jitter.Float(-1, 1), jitter.Float(0, 0.5f), jitter.Float(-1, 1)};
    // Offset from the resting place, not the last position, so the copy cannot drift.
    object->SetWorldPosition(restPosition + shakePosition * amplitude);
    skipShakeFrame = true;
}

}  // namespace vantorel
