/*
 * Measures the ball's distance from where it was shot and writes it to a label on each physics
 * step. Two player events open and close the measurement through `ballTraveling`; after the ball
 * goes idle the label keeps its last text.
 */
#include "game/devtools/TestUIController.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(TestUIController);

void TestUIController::Describe(Fields& fields) {
    fields.Require("distanceText", distanceText);
}

void TestUIController::Start() {
    PlayerController& player = *PlayerController::I;
    player.GetBallWentIdleEvent().Subscribe(this, [this] { ballTraveling = false; });
    player.GetAimEndEvent().Subscribe(this, [this](bool fired) {
        // An aim that ends without a shot changes neither the flag nor the start position.
        if (fired) {
            ballTraveling = true;
            ballShotPosition = PlayerController::I->GetPlayerPosition();
        }
    });
}

void TestUIController::PhysicsStep() {
    if (!ballTraveling) {
        return;
    }
    // This is the straight line from the start, not the length of the path: from (0, 0, 0) to (3,
    // 0, 4) the label reads "Distance: 5.00".
    const float distance = glm::distance(ballShotPosition, PlayerController::I->GetPlayerPosition());
    distanceText->text = fmt::format("Distance: {:.2f}", distance);
}

}  // namespace vantorel
