/*
 * Turns a shot or a camera heading into pointer events and runs frames between them, so that the
 * game reacts before the next event. A shot's strength is searched back into a pull length, which
 * is then laid out on the screen behind the ball. The finger's place is worked out anew for each
 * frame of a pull, while a camera stroke keeps the two ends it began with. The course's
 * controllers must exist before a stroke begins.
 */
#include "golfer/Finger.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "game/course/aim/BallRingEventCapture.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "golfer/Rehearsal.h"

namespace vantorel {
namespace {

constexpr int STROKE_FRAMES = 12;
constexpr int MOST_HOLDING_FRAMES = 120;

// In canvas units.
constexpr float PULL_STEP = 0.5f;
constexpr float PULL_BEYOND = 10;

// In shares of the screen.
constexpr float LONGEST_CAMERA_STROKE = 0.45f;
constexpr std::array CAMERA_STROKE_HEIGHTS{0.55f, 0.65f, 0.25f, 0.75f};

/// Notices a shot while it lives.
struct ShotWatch final : Tracked {
    ShotWatch() {
        PlayerController::I->GetShootBallEvent().Subscribe(this, [this] { hasFired = true; });
    }

    bool hasFired = false;
};

Vec2 OnScreen(Vec3 point) {
    return CameraController::I->camera->WorldToScreen(point);
}

/// In canvas units: the middle of the pulls that give the shot.
float PullFor(const Shot& shot) {
    const PullController& pull = *PlayerController::I->pullController;
    if (shot.overpower) {
        return pull.PullOverpowerDistance + PULL_BEYOND;
    }
    const auto leastFor = [&pull](int strength) {
        float distance = pull.StartPullDistance;
        // Lengthens the pull by half a unit at a time until its force reaches the strength. The
        // bound ends the search for a strength that no pull gives.
        while (distance < pull.Pull100Distance + PULL_BEYOND && pull.GetPullForce1To100(distance) < strength) {
            distance += PULL_STEP;
        }
        return distance;
    };
    // Staying midway keeps rounding from slipping into a neighbouring strength. If 40 begins at a
    // pull of 20 and 41 at 21, the finger goes to 20.5.
    return (leastFor(shot.strength) + leastFor(shot.strength + 1)) / 2;
}

}  // namespace

bool Finger::CanReachRing() {
    const Object* touched = Interface::I->ObjectAt(OnScreen(PlayerController::I->GetPlayerPosition()));
    return touched && touched->GetInParents<BallRingEventCapture>();
}

Vec2 Finger::PullPoint(const Shot& shot, float share) {
    const Vec3 ball = PlayerController::I->GetPlayerPosition();
    // Normalized on the screen, so that perspective changes the direction of the pull but not its
    // length.
    const Vec2 backward = Normalized(OnScreen(ball - shot.Direction()) - OnScreen(ball));
    return OnScreen(ball) + backward * PullFor(shot) * Canvas::PixelsPerUnit() * share;
}

bool Finger::Play(const Shot& shot) {
    const PlayerController& player = *PlayerController::I;
    Input::I->PushPress(PullPoint(shot, 0));
    runFrame();
    for (int frame = 1; player.IsAiming() && frame <= STROKE_FRAMES + MOST_HOLDING_FRAMES; ++frame) {
        if (frame > STROKE_FRAMES && !Rehearsal::IsObstructed(shot)) {
            break;
        }
        // Frame 6 of 12 gives half the pull. The clamp holds the finger at the full pull while an
        // obstacle is awaited.
        Input::I->PushMove(PullPoint(shot, Clamp01(static_cast<float>(frame) / STROKE_FRAMES)));
        runFrame();
    }

    // Subscribes before the release, or the event would be missed. A pull whose aiming ended early
    // comes here too, so the pointer is still released.
    ShotWatch watch;
    // The camera follows the pull, so the last correction and the release must fall into one frame.
    Input::I->PushMove(PullPoint(shot, 1));
    Input::I->PushRelease(PullPoint(shot, 1));
    runFrame();
    return watch.hasFired;
}

void Finger::TurnCamera(float yaw) {
    const Vec2 screen = Interface::ScreenSize();
    const auto pointAt = [screen](float height) { return screen * Vec2(0.5f, height); };
    const auto height = std::ranges::find_if(CAMERA_STROKE_HEIGHTS,
                                             [&](float share) { return !Interface::I->ObjectAt(pointAt(share)); });
    // With interface objects at all four heights no frame is run, so a caller that repeats this
    // must run its own.
    if (height == CAMERA_STROKE_HEIGHTS.end()) {
        return;
    }
    const CameraController& camera = *CameraController::I;
    const float pixels = -DeltaAngle(camera.Yaw(), yaw) / camera.dragSpeed * Canvas::PixelsPerUnit();
    const float longest = screen.x * LONGEST_CAMERA_STROKE;
    const Vec2 from = pointAt(*height);
    // Starting in the middle, a stroke of at most 0.45 of the width ends between 0.05 and 0.95 of
    // it.
    const Vec2 to = from + Vec2(std::clamp(pixels, -longest, longest), 0);

    Input::I->PushPress(from);
    runFrame();
    for (int frame = 1; frame <= STROKE_FRAMES; ++frame) {
        Input::I->PushMove(Lerp(from, to, static_cast<float>(frame) / STROKE_FRAMES));
        runFrame();
    }
    Input::I->PushRelease(to);
    runFrame();
}

}  // namespace vantorel
