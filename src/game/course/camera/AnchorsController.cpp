/*
 * Keeps two lists, the course's anchors in order and the anchors the ball is in, and derives the
 * current anchor from both. Loading a course replaces the first list. Entries and exits reported
 * by the anchors change the second, and each change leads to a new choice by position in the first
 * list. The play camera's code reads the outcome through currentAnchor, reachedHoleAnchor and
 * GetToAnchor.
 */
#include "game/course/camera/AnchorsController.h"

#include "engine/scene/ComponentType.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraAnchor.h"
#include "game/course/camera/CameraController.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/SceneController.h"

namespace vantorel {

REGISTER_COMPONENT(AnchorsController);

void AnchorsController::Create() {
    I = this;
    // Ahead of the listeners that start steps add: they point the camera at the new course's first anchor.
    SceneController::I->gameLevelLoaded.Subscribe(this, &AnchorsController::OnGameLevelLoaded);
    SceneController::I->gameLevelWillUnload.Subscribe(this, &AnchorsController::OnGameLevelWillUnload);
}

void AnchorsController::OnGameLevelLoaded(LevelComponentsContainer& level) {
    anchors = level.GetCameraAnchors();
    // A course with one anchor or none starts without a current anchor; with two or more, the
    // first one holds until the ball enters another.
    currentAnchor = anchors.size() > 1 ? anchors.front().Get() : nullptr;
    reachedHoleAnchor = false;
}

void AnchorsController::OnGameLevelWillUnload() {
    activeAnchors.clear();
    currentAnchor = nullptr;
}

void AnchorsController::EntredAnchorTrigger(CameraAnchor& anchor) {
    // An entry before the flyover has finished is dropped, not kept for later.
    if (CameraController::I->flyoverFinished) {
        activeAnchors.emplace_back(&anchor);
        UpdateActiveAnchor();
    }
}

void AnchorsController::LeftAnchorTrigger(CameraAnchor& anchor) {
    if (!CameraController::I->flyoverFinished) {
        return;
    }
    // Each entry counts, so that a ball within two of the anchor's volumes stays until it has left both.
    if (const auto entry = std::ranges::find(activeAnchors, &anchor, &Ref<CameraAnchor>::Get);
        entry != activeAnchors.end()) {
        activeAnchors.erase(entry);
    }
    UpdateActiveAnchor();
}

void AnchorsController::UpdateActiveAnchor() {
    // Between volumes the last anchor stays current, so the camera keeps a direction to turn to.
    if (activeAnchors.empty()) {
        return;
    }
    // With the ball in the course's anchors 1 and 3, the priorities are 1 and 3 and anchor 3 wins.
    // An anchor from outside the list counts as -1 and loses to both.
    currentAnchor =
        std::ranges::max(activeAnchors, {}, [this](const CameraAnchor* anchor) { return GetAnchorPriority(anchor); });
    // Once this is set, CameraController::FollowsVelocity gives false, even if the ball rolls back
    // out of the hole's anchor.
    reachedHoleAnchor = reachedHoleAnchor || currentAnchor->holeAnchor;
}

int AnchorsController::GetAnchorPriority(const CameraAnchor* anchor) const {
    const auto found = std::ranges::find(anchors, anchor, &Ref<CameraAnchor>::Get);
    return found == anchors.end() ? -1 : static_cast<int>(found - anchors.begin());
}

Vec3 AnchorsController::GetCurrentAnchorTargetPosition() const {
    return currentAnchor ? currentAnchor->GetTargetPosition() : Vec3(0);
}

Vec3 AnchorsController::GetToAnchor() const {
    // The zero vector makes YawAlong give 0, so without an anchor FaceAnchorAtOnce looks along the
    // z axis.
    return currentAnchor ? currentAnchor->GetTargetPosition() - PlayerController::I->GetPlayerPosition() : Vec3(0);
}

}  // namespace vantorel
