/*
 * Plays rounds by waiting for the ring, planning a shot from where the ball lies and handing it to
 * the finger. Before the finger gets it, the plan is either blurred by the skill's errors or, if a
 * number of shots is planned, swapped for one that keeps to that number. The next plan first
 * judges how the last shot turned out, and failures steer the planner until a new round begins.
 * Waiting means running frames against a deadline in real seconds.
 */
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

// Of the shots among which a paced round chooses.
constexpr int MISJUDGEMENTS = 7;
constexpr float WEAKEST_MISJUDGEMENT = 0.3f;
constexpr float STRONGEST_MISJUDGEMENT = 1.4f;
constexpr float MISJUDGED_DEGREES = 20;

/// While every choice would drop, further ones are tried.
constexpr int MOST_MISJUDGEMENTS = 21;

/// In units. A shorter putt takes larger errors to miss.
constexpr float WILD_PUTT = 10;

// Above 1, this asks for more progress early than an even split would. With three shots left,
// about 0.50 of the way remains after the next one instead of 0.67.
constexpr float PACE_EXPONENT = 1.7f;

/// In units. Few miss from nearer, so a paced round stays this far out until its last shot.
constexpr float SHORTEST_MISSED_PUTT = 3;

double Now() {
    return Clock::I->RealSeconds();
}

float YawToHole() {
    return Shot::YawBetween(PlayerController::I->GetPlayerPosition(), HoleController::I->GetHolePosition());
}

/// A lesson hides the ring until the camera faces the hole.
bool LessonAsksForTurn() {
    using enum OnboardingController::SubStages;
    // Outside a running round or an onboarding stage there is no lesson to ask, and the checks
    // below rely on the round's controllers.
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
    // The interface comes first because it may not exist yet; the tests after it use the other
    // controllers directly. A time scale of zero means that the game stands still.
    return UIController::I && UIController::I->IsBallRingShown() && UIController::I->levelStartCountdownDone &&
           PlayerController::I->IsIdle() && !PlayerController::I->rewinding && LevelController::I->playingRound &&
           GameTime::I->scale > 0;
}

bool Golfer::Putt() {
    // The ring is awaited before pondering, so that the aiming time does not run out while the
    // ball still rolls.
    if (!AwaitRing(Now() + PATIENCE_SECONDS)) {
        return false;
    }
    Ponder();
    // An obstacle may knock the ball away in mid-aim.
    for (const double deadline = Now() + PATIENCE_SECONDS; AwaitRing(deadline);) {
        // Planned anew for each try, because the ball may have been moved since the last one. Plan
        // also sets the distance field that Pace reads, so it has to come first.
        const Attempt attempt{PlayerController::I->GetPlayerPosition(), Plan()};
        if (finger.Play(skill.plannedShots > 0 ? Pace(attempt.shot) : Fumble(attempt.shot))) {
            // Keeps the shot as planned, not as fumbled or paced, since the planner compares its
            // own ideas with it.
            lastAttempt = attempt;
            return true;
        }
    }
    return false;
}

bool Golfer::TurnAsAsked() {
    if (!LessonAsksForTurn()) {
        return false;
    }
    // One stroke may fall short of the heading, so strokes repeat until the lesson is content or
    // time is up. The frame in the loop also lets time pass when no stroke could be made.
    for (const double deadline = Now() + PATIENCE_SECONDS; LessonAsksForTurn() && Now() < deadline; RunFrame()) {
        finger.TurnCamera(YawToHole());
    }
    return true;
}

bool Golfer::AwaitTurn() {
    const double deadline = Now() + LONGEST_TURN_SECONDS;
    do {
        // A frame runs before the first check, so that a state left over from the last shot is not
        // taken for the next turn.
        RunFrame();
        if (CanShoot() || LessonAsksForTurn()) {
            return true;
        }
    } while (Now() < deadline && !(LevelController::I && LevelController::I->playerInHole));
    return false;
}

bool Golfer::PlayRound(int mostShots) {
    // The turn is awaited before shots are counted. After the last allowed shot the ball can thus
    // still roll out and drop before the result is read.
    for (int shots = 0; AwaitTurn() && shots < mostShots && Putt();) {
        ++shots;
    }
    return LevelController::I && LevelController::I->playerInHole;
}

bool Golfer::AwaitRing(double deadline) {
    for (; Now() < deadline; RunFrame()) {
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
        RunFrame();
    }
}

Shot Golfer::Plan() {
    const LevelComponentsContainer& level = *SceneController::I->CurrentLevel();
    const CourseSurvey survey(level);
    // The field is built only when the pair of course and branch choice is new. Map entries stay
    // where they are when others are added, so the pointer kept below remains valid.
    const auto study = studies.try_emplace({SceneController::I->activeLevelName, skill.shunsBranches},
                                           *level.GetObject().Get<CoursePlan>(), survey,
                                           PlayerController::I->GetBallRadius(), skill.shunsBranches);
    field = &study.first->second;
    // Needs the field set above, and must precede the planner, which reads the failures.
    LearnFromLastShot();
    return Planner(survey, *field, skill, failures, random).Choose();
}

void Golfer::LearnFromLastShot() {
    // Taking the attempt out means that it is judged once, and one from an earlier round is
    // dropped.
    const std::optional<Attempt> last = std::exchange(lastAttempt, std::nullopt);
    if (GameController::I->GetRoundShots() == 0) {
        failures.clear();
    } else if (last) {
        const std::optional<float> before = field->DistanceAt(last->from);
        const std::optional<float> after = field->DistanceAt(PlayerController::I->GetPlayerPosition());
        // Ending where no way leads on is a failure, and so is going from 20 units to 19.5, a gain
        // of 0.5. From a place with no known distance, reaching one that has a distance is not.
        if (!after || (before && *before - *after < LEAST_GAIN)) {
            failures.push_back(*last);
        }
    }
}

Shot Golfer::Fumble(Shot shot) {
    // The mean of two draws, as small errors are commoner than large ones.
    const auto error = [this](float most) { return (random.Float(-most, most) + random.Float(-most, most)) / 2; };
    shot.yaw += error(skill.aimError);
    // The error is a share of the strength: with a forceError of 0.1, a shot of 50 changes by at
    // most 5.
    shot.strength += RoundToEven(error(skill.forceError) * static_cast<float>(shot.strength));
    return Planner::Allowed(shot);
}

Shot Golfer::Pace(const Shot& shot) {
    const auto shotsLeft = static_cast<float>(skill.plannedShots - GameController::I->GetRoundShots());
    const std::optional<float> distance = field->DistanceAt(PlayerController::I->GetPlayerPosition());
    // The last planned shot, and any beyond the plan, is played as the planner chose it.
    if (shotsLeft <= 1 || !distance) {
        return shot;
    }
    // People make their long shots first, and lose the rest near the hole.
    const float share = std::pow((shotsLeft - 1) / shotsLeft, PACE_EXPONENT);
    // With three shots left and 30 units to go, the share is about 0.50, so the ball should stop
    // some 16.6 units out.
    const float wanted = Lerp(SHORTEST_MISSED_PUTT, *distance, share);

    const CourseSurvey survey(*SceneController::I->CurrentLevel());
    Rehearsal rehearsal(survey);
    const auto offPace = [&](const Shot& tried) {
        const Outcome outcome = rehearsal.Play(tried);
        // A rewound ball returns to where it was struck, so it counts as having the present
        // distance left.
        const auto left = outcome.end == Outcome::End::Rewound ? distance : field->DistanceAt(outcome.position);
        return left && outcome.end != Outcome::End::Holed ? std::abs(*left - wanted)
                                                          : std::numeric_limits<float>::infinity();
    };
    // At 2.5 units this is 2, which doubles the angle to 40 degrees either way and the strongest
    // force to 2.8. From 10 units on it stays 1.
    const float wildness = std::max(1.0f, std::sqrt(WILD_PUTT / std::max(*distance, 1.0f)));
    Shot best = shot;
    float least = offPace(shot);
    // The limit is read again on each pass. A first usable shot found on the tenth try ends the
    // loop there, while one found on the third leaves four more tries to better it. If none is
    // found, the planned shot stands.
    for (int tries = 0; tries < (std::isinf(least) ? MOST_MISJUDGEMENTS : MISJUDGEMENTS); ++tries) {
        const float degrees = MISJUDGED_DEGREES * wildness;
        const float force = random.Float(WEAKEST_MISJUDGEMENT, STRONGEST_MISJUDGEMENT * wildness);
        const Shot tried = Planner::Allowed(
            {shot.yaw + random.Float(-degrees, degrees), RoundToEven(force * static_cast<float>(shot.strength))});
        if (const float off = offPace(tried); off < least) {
            best = tried;
            least = off;
        }
    }
    return best;
}

}  // namespace vantorel
