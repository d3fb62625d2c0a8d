/*
 * Pulls the ball toward this object with a constant force while the ball is inside a sphere
 * trigger. Create turns the base and delta fields into one table for the force and one for the
 * radius, and UpdateForceAndRadius picks the entries for the club's accuracyLevel, so it must run
 * again when that level changes.
 */
#include "game/course/round/HoleMagnet.h"

#include "engine/physics/Shapes.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/data/Constants.h"

namespace vantorel {
namespace {

constexpr float HUNDREDTHS = 100;
constexpr float LEAST_PULL_DISTANCE = 1e-5f;

}  // namespace

REGISTER_COMPONENT(HoleMagnet);

// Each step is rounded before it feeds the next, so an entry is not simply the base times a power
// of delta. From 0.6 and 1.03 come 0.6, 0.62 (0.618) and 0.64 (0.6386).
HoleMagnet::Table HoleMagnet::MakeTable(float base, float delta) {
    Table table{base};
    for (std::size_t level = 1; level < table.size(); ++level) {
        table[level] = static_cast<float>(RoundToEven(table[level - 1] * delta * HUNDREDTHS)) / HUNDREDTHS;
    }
    return table;
}

void HoleMagnet::Describe(Fields& fields) {
    fields.Require("collider", collider);
    fields.Add("magnetForceBase", magnetForceBase);
    fields.Add("magnetRadiusBase", magnetRadiusBase);
    fields.Add("magnetForceDelta", magnetForceDelta);
    fields.Add("magnetRadiusDelta", magnetRadiusDelta);
}

void HoleMagnet::UpdateForceAndRadius() {
    // Without a player the level is 0; a level outside the table makes `at` throw.
    const int accuracy = PlayerController::I ? PlayerController::I->clubController->accuracyLevel : 0;
    pullForce = magnetForces.at(accuracy);
    collider->radius = magnetRadiuses.at(accuracy);
    collider->Refresh();
}

void HoleMagnet::Create() {
    magnetForces = MakeTable(magnetForceBase, magnetForceDelta);
    magnetRadiuses = MakeTable(magnetRadiusBase, magnetRadiusDelta);
}

void HoleMagnet::Start() {
    UpdateForceAndRadius();
}

void HoleMagnet::OnTriggerEntered(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        inPullZone = true;
        ballEnteredPullzone.Raise();
    }
}

void HoleMagnet::OnTriggerStayed(Collider& other) {
    if (!other.HasTag(Constants::PLAYER_TAG)) {
        return;
    }
    // At the very centre there is no direction, and normalizing a zero vector would give a force
    // that is not a number.
    const Vec3 toHole = object->WorldPosition() - other.GetObject().WorldPosition();
    if (glm::length(toHole) > LEAST_PULL_DISTANCE) {
        PlayerController::I->GetRigidbody().AddForce(glm::normalize(toHole) * pullForce);
    }
}

void HoleMagnet::OnTriggerLeft(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        inPullZone = false;
        ballLeftPullZone.Raise();
    }
}

}  // namespace vantorel
