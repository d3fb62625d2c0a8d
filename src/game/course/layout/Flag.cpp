/*
 * Eases the pole up and down and ripples the cloth. The trigger callbacks only set a flag, which
 * Update turns into movement bit by bit.
 */
#include "game/course/layout/Flag.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/data/Constants.h"

namespace vantorel {
namespace {

constexpr float LIFT_RATE = 7;
constexpr float WAVE_DEGREES = 20;
constexpr double WAVE_RADIANS_A_SECOND = 5;
constexpr double WAVE_LAG_RADIANS = 1.3;

}  // namespace

REGISTER_COMPONENT(Flag);

void Flag::Describe(Fields& fields) {
    fields.Require("pole", pole);
    fields.Add("folds", folds);
    fields.Add("liftHeight", liftHeight);
}

void Flag::OnTriggerEntered(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        isBallNear = true;
    }
}

void Flag::OnTriggerLeft(Collider& other) {
    if (other.HasTag(Constants::PLAYER_TAG)) {
        isBallNear = false;
    }
}

void Flag::Update() {
    // Closes a share of the gap that is left: a frame of 0.02 seconds takes 0.14 of it, so a rise
    // to 2 starts with 0.28.
    pole->position.y = Lerp(pole->position.y, isBallNear ? liftHeight : 0, LIFT_RATE * GameTime::I->Delta());
    double phase = GameTime::I->Now() * WAVE_RADIANS_A_SECOND;
    for (const Ref<Object>& fold : folds) {
        fold->rotation = AngleAxis(WAVE_DEGREES * static_cast<float>(std::sin(phase)), UP);
        // Each fold swings 1.3 radians behind its parent.
        phase -= WAVE_LAG_RADIANS;
    }
}

}  // namespace vantorel
