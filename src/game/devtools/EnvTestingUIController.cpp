/*
 * Binds sliders to the ball's tuning and to the rivers and geysers of the loaded course. The
 * ball's sliders get their values once, when they are bound. The course's sliders are bound
 * without a value, and ShowCourse fills them at Start and after each level load. Callbacks look up
 * the ball or the elements at the time of a change, so the subscriptions made at Start also serve
 * later courses.
 */
#include "game/devtools/EnvTestingUIController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/GeyserController.h"
#include "game/course/elements/RiverController.h"
#include "game/course/round/SceneController.h"
#include "game/devtools/CourseElements.h"
#include "game/devtools/TuningSlider.h"

namespace vantorel {
namespace {

// The setter is a plain function pointer, so the lambdas passed here must not capture anything;
// the ball is handed to them instead.
void Bind(TuningSlider* slider, float value, void (*set)(BallController& ball, float value)) {
    slider->Show(value);
    slider->Changed.Subscribe(slider, [set](float chosen) { set(*PlayerController::I->ballController, chosen); });
}

// Finds the elements anew on every change and sets them all, whichever course is loaded by then.
// If there are none, the change has no effect.
template <class Element>
void BindToAll(TuningSlider* slider, void (Element::*set)(float)) {
    slider->Changed.Subscribe(slider, [set](float chosen) {
        for (Element* element : CourseElements<Element>()) {
            (element->*set)(chosen);
        }
    });
}

}  // namespace

REGISTER_COMPONENT(EnvTestingUIController);

void EnvTestingUIController::Describe(Fields& fields) {
    fields.Require("sandDragSlider", sandDragSlider);
    fields.Require("sandPenaltySlider", sandPenaltySlider);
    fields.Require("iceDragSlider", iceDragSlider);
    fields.Require("chemicalDragSlider", chemicalDragSlider);
    fields.Require("chemicalPenaltySlider", chemicalPenaltySlider);
    fields.Require("jumpForceSlider", jumpForceSlider);
    fields.Require("speedBoostForceSlider", speedBoostForceSlider);
    fields.Require("riverForceSlider", riverForceSlider);
    fields.Require("geyserUpForceSlider", geyserUpForceSlider);
    fields.Require("geyserFwdForceSlider", geyserFwdForceSlider);
}

void EnvTestingUIController::Start() {
    BindBall();
    BindCourse();
    // Needed besides the subscription below, for a course that was loaded before this start.
    ShowCourse();
    SceneController::I->gameLevelLoaded.Subscribe(this, &EnvTestingUIController::ShowCourse);
}

void EnvTestingUIController::BindBall() {
    const BallTuning& now = *PlayerController::I->ballController;
    Bind(sandDragSlider, now.dragSand, [](auto& ball, float drag) { ball.SetDragSand(drag); });
    Bind(chemicalDragSlider, now.dragChemical, [](auto& ball, float drag) { ball.SetDragChemical(drag); });
    Bind(iceDragSlider, now.dragIce, [](auto& ball, float drag) { ball.SetDragIce(drag); });
    Bind(jumpForceSlider, now.springJumpForce, [](auto& ball, float force) { ball.springJumpForce = force; });
    Bind(speedBoostForceSlider, now.speedBoostForce, [](auto& ball, float force) { ball.speedBoostForce = force; });

    // These two show the share of a shot that is lost; the ball keeps the share that is left.
    Bind(sandPenaltySlider, 1 - now.sandForcePenalty,
         [](auto& ball, float lost) { ball.SetSandForcePenalty(1 - lost); });
    // A kept share of 0.75 shows as 0.25, and moving the slider to 0.4 sets a kept share of 0.6.
    // The conversion has to be made in both directions.
    Bind(chemicalPenaltySlider, 1 - now.chemicalForcePenalty,
         [](auto& ball, float lost) { ball.SetChemicalForcePenalty(1 - lost); });
}

void EnvTestingUIController::BindCourse() {
    BindToAll(riverForceSlider, &RiverController::SetRiverForce);
    BindToAll(geyserUpForceSlider, &GeyserController::SetGeyserUpForce);
    BindToAll(geyserFwdForceSlider, &GeyserController::SetGeyserFwdForce);
}

// Only the first element's force is shown, although a change reaches all of them. With rivers at 3
// and 5 the slider shows 3, and moving it to 4 sets both to 4. A course without rivers or geysers
// leaves the matching sliders as they were.
void EnvTestingUIController::ShowCourse() {
    if (const auto rivers = CourseElements<RiverController>(); !rivers.empty()) {
        riverForceSlider->Show(rivers.front()->GetRiverForce());
    }
    if (const auto geysers = CourseElements<GeyserController>(); !geysers.empty()) {
        geyserUpForceSlider->Show(geysers.front()->GetGeyserUpForce());
        geyserFwdForceSlider->Show(geysers.front()->GetGeyserFwdForce());
    }
}

}  // namespace vantorel
