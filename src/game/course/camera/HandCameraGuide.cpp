/*
 * Looks at the ball and the hole once per interval and starts or stops the tutorial hand
 * accordingly. `animating` remembers whether this component started the hand, so that neither a
 * look nor its destruction stops a hand it did not start.
 */
#include "game/course/camera/HandCameraGuide.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Interface.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/HoleController.h"
#include "game/ui/toolkit/displays/UIHand.h"

namespace vantorel {
namespace {

/// The hole is well in view within this share of the screen's width from its middle.
constexpr float IN_VIEW_SHARE = 0.4f;

}  // namespace

REGISTER_COMPONENT(HandCameraGuide);

void HandCameraGuide::Describe(Fields& fields) {
    fields.Add("interval", interval);
}

void HandCameraGuide::Create() {
    trigger = object->Get<Collider>();
}

void HandCameraGuide::Update() {
    timer += GameTime::I->Delta();
    if (timer >= interval) {
        timer = 0;
        UpdateHand();
    }
}

void HandCameraGuide::Destroyed() {
    StopHand();
}

void HandCameraGuide::UpdateHand() {
    const Vec3 ball = PlayerController::I->GetPlayerPosition();
    const Vec3 hole = CameraController::I->camera->WorldToScreen(HoleController::I->GetHolePosition());
    // At 0.85 of the width this is 0.35, which is in view; at 0.95 it is 0.45, which is not.
    const float fromMiddle = hole.x / Interface::ScreenSize().x - 0.5f;
    const bool isInView = hole.z > 0 && std::abs(fromMiddle) < IN_VIEW_SHARE;
    // A box without size tests the ball's centre alone. If the player is not idle, a hand already
    // showing is left running.
    if (isInView || !trigger->WorldBounds().Overlaps({ball, ball})) {
        StopHand();
    } else if (PlayerController::I->IsIdle() && UIHand::I) {
        // What lies behind the camera is projected to the opposite side.
        const bool isToTheLeft = fromMiddle * hole.z < 0;
        // The hand moves away from the hole's side: for a hole behind the camera, 0.3 * -5 is
        // negative and counts as left.
        UIHand::I->Animate(ball + UP, isToTheLeft ? UIHand::Direction::Right : UIHand::Direction::Left);
        animating = true;
    }
}

void HandCameraGuide::StopHand() {
    if (std::exchange(animating, false) && UIHand::I) {
        UIHand::I->Stop();
    }
}

}  // namespace vantorel
