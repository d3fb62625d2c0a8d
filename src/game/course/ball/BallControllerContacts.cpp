/*
 * Sorts the ball's contacts into sounds, replay and camera reports, obstacle flags and pipe
 * entries. Solid contacts keep touchingMovingObstacle up to date, which decides whether the ball
 * may rest and how its roll is shown; triggers start a pipe ride or free a kinematic ball.
 */
#include "game/course/ball/BallController.h"
#include "game/course/ball/BallSounds.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/elements/Pipe.h"
#include "game/data/Constants.h"
#include "game/match/CaptureReplay.h"
#include "game/match/GameController.h"

namespace vantorel {
namespace {

bool IsMovingObstacle(const Collider& collider) {
    return collider.HasTag(Constants::MOVING_OBSTACLE_TAG) || collider.HasTag(Constants::MOVING_OBSTACLE_WOOD_TAG) ||
           collider.HasTag(Constants::MOVING_OBSTACLE_ROCK_TAG);
}

void ReportHit() {
    PlayerController::I->captureReplay->OnHitSomething();
    CameraController::I->OnBallHitSomething();
}

}  // namespace

void BallController::OnCollisionBegan(const Collision& collision) {
    // Only sounds and reports depend on play; the obstacle flag below is kept at all times.
    if (!GameController::I->playing) {
        return;
    }
    BallSounds& sounds = *PlayerController::I->ballSounds;
    const Object& other = collision.other->GetObject();
    if (other.layer.Name() == Constants::LAYER_BOUNDRIES) {
        ReportHit();
        sounds.HitBoundriesLayer(collision);
    } else if (other.layer.Name() == Constants::LAYER_GROUND) {
        // A kinematic ball has been set to rest and is not landing.
        if (!IsKinematic()) {
            sounds.BallLanded(other);
        }
    } else if (IsMovingObstacle(*collision.other)) {
        ReportHit();
        sounds.HitMovingObstacle(collision);
    }
}

void BallController::OnCollisionStayed(const Collision& collision) {
    if (IsMovingObstacle(*collision.other)) {
        // Set for as long as contact lasts, so the flag comes back if ResetFlags clears it during
        // a touch.
        touchingMovingObstacle = true;
    }
}

void BallController::OnCollisionEnded(const Collision& collision) {
    if (IsMovingObstacle(*collision.other)) {
        touchingMovingObstacle = false;
    }
}

void BallController::OnTriggerEntered(Collider& other) {
    if (other.HasTag(Constants::PIPE_TAG)) {
        // The tagged collider may sit below the Pipe in the tree; EnterPipe ignores a null.
        EnterPipe(other.GetObject().GetInParents<Pipe>());
    } else if (IsMovingObstacle(other)) {
        rigidbody->SetKinematic(false);
    }
}

// A ball that goes idle within an obstacle's reach would otherwise be swept through.
void BallController::OnTriggerStayed(Collider& other) {
    if (IsKinematic() && IsMovingObstacle(other)) {
        rigidbody->SetKinematic(false);
    }
}

}  // namespace vantorel
