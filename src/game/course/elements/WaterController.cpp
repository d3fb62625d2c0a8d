/*
 * Tells the player when the ball enters and leaves the water, and pushes the ball upward: one
 * impulse on a fast entry, then a lift for as long as it stays.
 */
#include "game/course/elements/WaterController.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(WaterController);

void WaterController::Describe(Fields& fields) {
    fields.Add("StaticUpForce", StaticUpForce);
    fields.Add("SpeedMultiplier", SpeedMultiplier);
    fields.Add("BounceSpeedThreshold", BounceSpeedThreshold);
    fields.Add("BounceForce", BounceForce);
}

void WaterController::PlayerEntered(PlayerController& player) {
    player.EnteredWater();
    Body& ball = player.GetRigidbody();
    if (Bounces(ball.velocity)) {
        ball.AddImpulse(UP * BounceForce);
        Log::Info("Bounce on water");
    }
}

void WaterController::PlayerStayed(PlayerController& player) {
    Body& ball = player.GetRigidbody();
    // With the default values a ball at rest is lifted with 150 and one at speed 10 with 150 + 10
    // * 8 = 230.
    ball.AddForce(LiftAt(ball.velocity));
}

void WaterController::PlayerLeft(PlayerController& player) {
    player.LeftWater();
}

}  // namespace vantorel
