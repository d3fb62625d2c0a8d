/*
 * Works out how a ball moves from its tuning, footing and surfaces. BallFooting carries a short
 * history from step to step, while the functions in BallRules keep nothing and leave the state to
 * the caller. Resist reads the footing, so the footing has to be updated first for the result to
 * fit the current step.
 */
#include "game/course/ball/BallRules.h"

#include "engine/physics/Physics.h"

namespace vantorel {
namespace {

constexpr float GROUND_REACH = 0.25f;
constexpr float LEAST_DESCENT = 0.0001f;
constexpr float ICE_GRIP_SPEED = 6;
constexpr float ICE_GRIP_PER_FRAME = 0.01f;

struct Resistance {
    float mass;
    float damping;
    float spinDamping;
};

// Order decides where states overlap: a ball in sand on a slope gets dragSand, 5 by default, not
// dragDownhill, 0.6, and a river counts even when no ground is found below.
Resistance ResistanceOf(const BallTuning& tuning, const BallFooting& footing, const BallSurfaces& surfaces,
                        float iceDrag) {
    // The first that applies holds.
    const std::pair<bool, Resistance> cases[] = {
        {surfaces.inRiver, {tuning.massRiver, tuning.dragRiver, tuning.dragRiver}},
        {!footing.grounded, {tuning.massFlying, tuning.dragFlying, tuning.angularDragFlying}},
        {surfaces.inSand, {tuning.massDefault, tuning.dragSand, tuning.angularDragSand}},
        {surfaces.onIce, {tuning.massDefault, iceDrag, iceDrag}},
        {surfaces.onChemical, {tuning.massDefault, tuning.dragChemical, tuning.angularDragChemical}},
        {surfaces.inWater, {tuning.massDefault, tuning.dragWater, tuning.angularDragWater}},
        {footing.descending, {tuning.massDefault, tuning.dragDownhill, tuning.angularDragDownhill}},
    };
    for (const auto& [applies, resistance] : cases) {
        if (applies) {
            return resistance;
        }
    }
    return {tuning.massDefault, tuning.dragDefault, tuning.angularDragDefault};
}

}  // namespace

void BallFooting::UpdateGrounded(Vec3 position, LayerMask ground) {
    const std::optional<RayHit> hit = Physics::I->Raycast(position, -UP, GROUND_REACH, ground);
    groundAngle = hit ? Angle(hit->normal, UP) : NO_GROUND;
    // The flags shift from oldest to newest, since each reads the next before that is overwritten.
    // Three hits in a row set grounded, then the second, then the third; one miss clears them all.
    groundedThirdFrame = hit && groundedSecondFrame;
    groundedSecondFrame = hit && grounded;
    grounded = hit.has_value();
}

void BallFooting::UpdateDownhill(Vec3 position) {
    descending = lastFramePosition.y - position.y > LEAST_DESCENT;
    lastFramePosition = position;
}

Combine BallFooting::BounceCombine() const {
    // Minimum holds for a descending ball in the air and for its first two grounded steps; from
    // the third it counts as rolling downhill and gets Maximum.
    return descending && !groundedThirdFrame ? Combine::Minimum : Combine::Maximum;
}

namespace BallRules {

float ShotForce(const BallTuning& tuning, int strength, float clubMultiplier, float surfaceFactor) {
    const float force = static_cast<float>(strength) * clubMultiplier * surfaceFactor;
    return tuning.noFrictionMovement ? force * tuning.noFrictionStrengthModifier : force;
}

Vec3 TiltedUp(Vec3 direction, float degrees) {
    // A level direction is 90 degrees from up, so a tilt of 30 leaves 60: half the length then
    // points up and about 0.87 of it stays level.
    const float fromUp = glm::radians(std::clamp(Angle(direction, UP) - degrees, 0.0f, 180.0f));
    return (UP * std::cos(fromUp) + Normalized(Flat(direction)) * std::sin(fromUp)) * glm::length(direction);
}

void Resist(SphereMotion& motion, const BallTuning& tuning, const BallFooting& footing, const BallSurfaces& surfaces,
            float iceDrag) {
    const Resistance resistance = ResistanceOf(tuning, footing, surfaces, iceDrag);
    motion.mass = resistance.mass;
    motion.damping = resistance.damping;
    motion.spinDamping = resistance.spinDamping;
}

float StopVelocity(const BallTuning& tuning, bool onIce) {
    return onIce ? tuning.stopVelocityOnIce : tuning.stopVelocity;
}

float NextIceDrag(const BallTuning& tuning, float iceDrag, float speed) {
    if (speed >= ICE_GRIP_SPEED) {
        return tuning.dragIce;
    }
    // With the default tuning, drag climbs from 0.2 to 1 in about 80 slow frames, and one frame at
    // speed 6 or more drops it back to 0.2.
    return iceDrag < tuning.dragDefault ? iceDrag + ICE_GRIP_PER_FRAME : iceDrag;
}

Vec3 SpringImpulse(const BallTuning& tuning, Vec3 velocity) {
    const bool needsBump = glm::length(velocity) < tuning.springSpeedBumpThr;
    return UP * tuning.springJumpForce + Normalized(velocity) * (needsBump ? tuning.springSpeedBumpForce : 0);
}

Vec3 BoostImpulse(const BallTuning& tuning, Vec3 velocity) {
    return Normalized(velocity) * tuning.speedBoostForce;
}

}  // namespace BallRules

}  // namespace vantorel
