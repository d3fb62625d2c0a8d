#include "golfer/Golfer.h"

#include "engine/platform/Clock.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

/// Long enough for a full shot to roll out.
constexpr double PATIENCE_SECONDS = 8;

/// Long enough for a flyover, or for a roll that has to be rewound.
constexpr double LONGEST_TURN_SECONDS = 40;

/// A shot that brings the hole nearer by fewer units has failed.
constexpr float LEAST_GAIN = 1;
constexpr float FACING_DEGREES = 5;

double Now() {
    return Clock::I->RealSeconds();
}

float YawToHole() {
    return Shot::YawBetween(PlayerController::I->GetPlayerPosition(), HoleController::I->GetHolePosition());
}

/// A lesson hides the ring until the camera faces the hole.
bool LessonAsksForTurn() {
    using enum OnboardingController::SubStages;
    if (!LevelController::I || !LevelController::I->playingRound || !OnboardingController::I->Stage()) {
        return false;
    }
    const OnboardingController::SubStages step = OnboardingController::I->SubStage();
    return (step == PullOrRotate || step == PulledOrRotated || step == BallShot) && PlayerController::I->IsIdle() &&
           !UIController::I->IsBallRingShown() &&
           std::abs(DeltaAngle(CameraController::I->Yaw(), YawToHole())) > FACING_DEGREES;
}

}  // namespace

bool Golfer::CanShoot() {
    return UIController::I && UIController::I->IsBallRingShown() && UIController::I->levelStartCountdownDone &&
           PlayerController::I->IsIdle() && !PlayerController::I->rewinding && LevelController::I->playingRound &&
           GameTime::I->scale > 0;
}

bool Golfer::Putt() {
    if (!AwaitRing(Now() + PATIENCE_SECONDS)) {
        return false;
    }
    Ponder();
    // An obstacle may knock the ball away in mid-aim.
    for (const double deadline = Now() + PATIENCE_SECONDS; AwaitRing(deadline);) {
        const Attempt attempt{PlayerController::I->GetPlayerPosition(), Plan()};
        if (finger.Play(Fumble(attempt.shot))) {
            lastAttempt = attempt;
            return true;
        }
    }
    return false;
}

bool Golfer::AwaitTurn() {
    const double deadline = Now() + LONGEST_TURN_SECONDS;
    do {
        engine.RunFrame();
        if (CanShoot() || LessonAsksForTurn()) {
            return true;
        }
    } while (Now() < deadline && !(LevelController::I && LevelController::I->playerInHole));
    return false;
}

bool Golfer::PlayRound(int mostShots) {
    for (int shots = 0; AwaitTurn() && shots < mostShots && Putt();) {
        ++shots;
    }
    return LevelController::I && LevelController::I->playerInHole;
}

bool Golfer::AwaitRing(double deadline) {
    for (; Now() < deadline; engine.RunFrame()) {
        if (CanShoot() && Finger::CanReachRing()) {
            return true;
        }
        if (LessonAsksForTurn()) {
            finger.TurnCamera(YawToHole());
        }
    }
    return false;
}

void Golfer::Ponder() {
    for (const double end = Now() + random.Float(skill.leastAimSeconds, skill.mostAimSeconds); Now() < end;) {
        engine.RunFrame();
    }
}

Shot Golfer::Plan() {
    const LevelComponentsContainer& level = *SceneController::I->CurrentLevel();
    const CourseSurvey survey(level);
    if (std::exchange(studiedCourse, SceneController::I->activeLevelName) != SceneController::I->activeLevelName) {
        field.emplace(*level.GetObject().Get<CoursePlan>(), survey, PlayerController::I->GetBallRadius());
    }
    LearnFromLastShot();
    return Planner(survey, *field, skill, failures, random).Choose();
}

void Golfer::LearnFromLastShot() {
    const std::optional<Attempt> last = std::exchange(lastAttempt, std::nullopt);
    if (GameController::I->GetRoundShots() == 0) {
        failures.clear();
    } else if (last) {
        const std::optional<float> before = field->DistanceAt(last->from);
        const std::optional<float> after = field->DistanceAt(PlayerController::I->GetPlayerPosition());
        if (!after || (before && *before - *after < LEAST_GAIN)) {
            failures.push_back(*last);
        }
    }
}

Shot Golfer::Fumble(Shot shot) {
    // The mean of two draws, as small errors are commoner than large ones.
    const auto error = [this](float most) { return (random.Float(-most, most) + random.Float(-most, most)) / 2; };
    shot.yaw += error(skill.aimError);
    shot.strength += RoundToEven(error(skill.forceError) * static_cast<float>(shot.strength));
    return Planner::Allowed(shot);
}

}  // namespace vantorel
