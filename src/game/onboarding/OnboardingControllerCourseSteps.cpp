#include "game/onboarding/OnboardingController.h"

namespace vantorel {
namespace {

constexpr float AFTER_PRACTICE_SECONDS = 2;
constexpr float TUTORIAL_HAND_SECONDS = 3;

}  // namespace

// What each step of the lessons on a course does: the practice course, the tutorial match and the power-up lessons.

void OnboardingController::PerformCourseStep() {
    if (IsAt(Stages::Controls, SubStages::Welcome) || IsAt(Stages::ShotsAndTimeout, SubStages::Counter)) {
        SetSubStage(SubStages::PullOrRotate);
    } else if (IsAt(Stages::Controls, SubStages::PullOrRotate)) {
        ShowHandOnBall(true);
    } else if (IsAt(Stages::ShotsAndTimeout, SubStages::PullOrRotate)) {
        Delay(TUTORIAL_HAND_SECONDS, [this] { ShowHandOnBall(true); });
    } else if (IsAt(Stages::Controls, SubStages::BallInHole)) {
        Delay(AFTER_PRACTICE_SECONDS, [this] { InitOnboarding(Stages::ShotsAndTimeout); });
    }
}

}  // namespace vantorel
