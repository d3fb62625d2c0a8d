/*
 * Pushes the player's ball along the water with a force that is reset on entry and grows with each
 * stay call. FlowAt gives the direction from the nearest leg of the centre line, and the entry
 * speed sets how fast the force grows. Opponents are only told that they entered or left.
 */
#include "game/course/elements/RiverController.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/match/OpponentEnvState.h"

namespace vantorel {
namespace {

// The force of a fast entry grows by a share of its speed; that of a slow one by a fixed amount.
constexpr float RATE_PER_SPEED = 0.5f;
constexpr float LEAST_FAST_RATE = 10;
constexpr float SLOW_ENTRY_RATE = 15;

}  // namespace

REGISTER_COMPONENT(RiverController);

void RiverController::Describe(Fields& fields) {
    fields.Add("riverForceStart", riverForceStart);
    fields.Add("riverForceMax", riverForceMax);
    fields.Add("horizontalSlow", horizontalSlow);
    fields.Add("centerLine", centerLine);
}

Vec3 RiverController::FlowAt(Vec3 point) const {
    const Pose pose = object->WorldPose();
    const Vec3 local = pose.Unapply(point);
    // Kept when the centre line has fewer than two points, as the loop then never runs.
    Vec3 flow = FORWARD;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t leg = 1; leg < centerLine.size(); ++leg) {
        const float distance = glm::distance(local, NearestOnSegment(local, centerLine[leg - 1], centerLine[leg]));
        // Outside a corner both legs are equally near, and only the later one leads round it.
        if (distance <= nearest) {
            nearest = distance;
            flow = centerLine[leg] - centerLine[leg - 1];
        }
    }
    // The legs are in the object's space, so the direction is turned back into the world's.
    // Normalizing keeps a leg's length from affecting the force.
    return pose.rotation * Normalized(flow);
}

void RiverController::PlayerEntered(PlayerController& player) {
    Body& ball = player.GetRigidbody();
    const float rate = glm::length(ball.velocity) * RATE_PER_SPEED;
    riverForceCurrent = riverForceStart;
    // An entry at speed 20 gives a rate of 10, which is kept; at speed 18 it would be 9, so 15 is
    // used instead.
    riverForceRate = rate < LEAST_FAST_RATE ? SLOW_ENTRY_RATE : rate;
    player.EnteredRiver();
    Push(player);
    // Works once against the level part of the velocity and leaves rising or falling alone.
    ball.AddImpulse(-Flat(ball.velocity) * horizontalSlow);
}

void RiverController::PlayerStayed(PlayerController& player) {
    Push(player);
    // Tested before growing, so the force may end slightly above the maximum: from 700 in steps of
    // 15 it stops at 1210, not 1200.
    if (riverForceCurrent < riverForceMax) {
        riverForceCurrent += riverForceRate;
    }
}

void RiverController::PlayerLeft(PlayerController& player) {
    player.LeftRiver();
}

void RiverController::OpponentEntered(OpponentEnvState& opponent) {
    opponent.EnteredRiver();
}

void RiverController::OpponentLeft(OpponentEnvState& opponent) {
    opponent.LeftRiver();
}

void RiverController::Push(PlayerController& player) const {
    player.GetRigidbody().AddForce(FlowAt(player.GetPlayerPosition()) * riverForceCurrent);
}

}  // namespace vantorel
