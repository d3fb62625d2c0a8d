/*
 * Ties sliders and toggles to the running game's ball, water and gem effect. BindWater and
 * BindToggles subscribe once, at Start; ShowWater runs then and again after each level load. It
 * picks the course's first water and keeps it in `water`, which the slider callbacks read at the
 * time of a change, so they need no new subscription for a new course.
 */
#include "game/devtools/EnvTestingUI2Controller.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/GemController.h"
#include "game/course/elements/WaterController.h"
#include "game/course/round/SceneController.h"
#include "game/devtools/CourseElements.h"
#include "game/devtools/TuningSlider.h"
#include "game/ui/toolkit/buttons/CustomToggle.h"

namespace vantorel {
namespace {

// Runs parallel to waterSliders: slider 2 reads and writes BounceSpeedThreshold. Both BindWater
// and ShowWater index it, so the order must change together with that of the sliders.
constexpr std::array WATER_VALUES = {&WaterController::StaticUpForce, &WaterController::SpeedMultiplier,
                                     &WaterController::BounceSpeedThreshold, &WaterController::BounceForce};

// Looked up on each call and not kept, so a callback acts on the ball that PlayerController holds
// at that moment.
BallController& PlayerBall() {
    return *PlayerController::I->ballController;
}

}  // namespace

REGISTER_COMPONENT(EnvTestingUI2Controller);

void EnvTestingUI2Controller::Describe(Fields& fields) {
    fields.Require("waterDragSlider", waterDragSlider);
    fields.Require("waterSliders", waterSliders);
    fields.Require("particleToggle", particleToggle);
    fields.Require("frictionToggle", frictionToggle);
}

void EnvTestingUI2Controller::Start() {
    BindWater();
    BindToggles();
    ShowWater();
    SceneController::I->gameLevelLoaded.Subscribe(this, &EnvTestingUI2Controller::ShowWater);
}

void EnvTestingUI2Controller::BindWater() {
    waterDragSlider->Show(PlayerBall().dragWater);
    waterDragSlider->Changed.Subscribe(this, [](float drag) { PlayerBall().SetDragWater(drag); });
    for (std::size_t index = 0; index < waterSliders.size(); ++index) {
        // The index is captured by value because the callback outlives the loop.
        waterSliders[index]->Changed.Subscribe(this, [this, index](float value) {
            // On a course without water a moved slider changes nothing.
            if (water) {
                (*water).*WATER_VALUES[index] = value;
            }
        });
    }
}

void EnvTestingUI2Controller::BindToggles() {
    particleToggle->Setup(GemController::PickUpEffectFollowsPlayer);
    particleToggle->Switched.Subscribe(this, [](bool follows) { GemController::PickUpEffectFollowsPlayer = follows; });
    frictionToggle->Setup(PlayerBall().noFrictionMovement);
    frictionToggle->Switched.Subscribe(this, [](bool slides) { PlayerBall().UpdateFriction(slides); });
}

void EnvTestingUI2Controller::ShowWater() {
    const std::vector<WaterController*> waters = CourseElements<WaterController>();
    // With no water the pointer becomes null, which ends the loop below at once and leaves the
    // sliders at their last values.
    water = waters.empty() ? nullptr : waters.front();
    for (std::size_t index = 0; water && index < waterSliders.size(); ++index) {
        waterSliders[index]->Show((*water).*WATER_VALUES[index]);
    }
}

}  // namespace vantorel
