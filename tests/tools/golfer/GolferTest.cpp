/*
 * Drives a golfer and its finger through the running game, and checks the shots, the planning and
 * the skill levels. A test first calls Start; Enter then loads a course and waits until the ball
 * may be struck, and only after that do the golfer, Finger or Rehearsal play on it. Results are
 * read from the game's own controllers, so they belong to the course that was loaded last.
 */
#include <nlohmann/json.hpp>

#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/SceneController.h"
#include "game/match/GameController.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

class GolferTest : public GameTest {
protected:
    void Enter(const std::string& course) {
        driver->StartCourse(course);
        ASSERT_TRUE(driver->golfer.AwaitTurn());
    }

    int ShotsOverSixRounds(const Skill& skill) {
        // The skill stays on the golfer after the rounds, so each call sets its own before
        // playing.
        driver->golfer.skill = skill;
        int shots = 0;
        for (int round = 0; round < 6; ++round) {
            Enter("forest_e4");
            driver->golfer.PlayRound(GameController::MAX_SHOTS);
            shots += GameController::I->GetRoundShots();
        }
        return shots;
    }
};

TEST_F(GolferTest, PuttFiresOneShotOrSaysThatItCannot) {
    EXPECT_EQ(Start().Run("putt")["error"], "no shot can be fired");
    Enter("forest_e1");
    PlayerController::I->fireOnlyWithPercentage = 100;
    EXPECT_TRUE(driver->Run("putt")["ok"]);
    EXPECT_EQ(driver->Run("state")["shots"], 1);
}

TEST_F(GolferTest, TheFingerPlaysTheRehearsedShotInAnyDirection) {
    Start();
    Enter("forest_e4");
    PlayerController& player = *PlayerController::I;
    for (const Shot shot : {Shot{0, 1}, Shot{8, 20}, Shot{100, 49}, Shot{-170, 33}, Shot{-75, 12}}) {
        SCOPED_TRACE(shot.yaw);
        player.ResetBall();
        driver->Wait(1);
        const CourseSurvey survey(*SceneController::I->CurrentLevel());
        // The rehearsal has to come before the finger's stroke, because both must begin from the
        // same resting ball.
        const Outcome outcome = Rehearsal(survey).Play(shot);
        ASSERT_TRUE(Finger(driver->game).Play(shot));
        ASSERT_TRUE(driver->golfer.AwaitTurn());
        EXPECT_LT(glm::distance(player.GetPlayerPosition(), outcome.position), 0.9f);
    }
}

TEST_F(GolferTest, TheFingerTurnsTheCamera) {
    Start();
    Enter("forest_e4");
    Finger(driver->game).TurnCamera(50);
    EXPECT_NEAR(DeltaAngle(CameraController::I->Yaw(), 50), 0, 2);
}

TEST_F(GolferTest, PlanningDoesNotChangeTheRun) {
    const auto ballAfterShot = [this](bool plansFirst) {
        // Each run gets its own data folder, so nothing the first one saves can reach the second.
        launch.dataFolder = folder.path / (plansFirst ? "planned" : "unplanned");
        Start();
        Enter("lava_n1");
        if (plansFirst) {
            const LevelComponentsContainer& level = *SceneController::I->CurrentLevel();
            const CourseSurvey survey(level);
            const DistanceField field(*level.GetObject().Get<CoursePlan>(), survey,
                                      PlayerController::I->GetBallRadius());
            RandomStream random(1);
            Planner(survey, field, Skill(), {}, random).Choose();
        }
        EXPECT_TRUE(Finger(driver->game).Play({0, 90}));
        driver->Wait(3);
        return PlayerController::I->GetPlayerPosition();
    };
    // The positions must be exactly equal; a tolerance would hide a small disturbance left by the
    // planner.
    EXPECT_TRUE(ballAfterShot(true) == ballAfterShot(false));
}

/// The windmills turn once each physics step, so a round would hang on how the steps fell among the frames.
TEST_F(GolferTest, ARoundPlaysOutTheSameHoweverLongTheMenusTook) {
    std::vector<std::vector<Vec3>> rounds;
    for (int extraFrames = 0; extraFrames < 6; ++extraFrames) {
        launch.dataFolder = folder.path / std::to_string(extraFrames);
        Start();
        driver->RunFrames(1 + extraFrames);
        Enter("forest_h2");
        std::vector<Vec3> rests;
        // A failed putt or wait ends the loop early. The shorter list then fails below, by the
        // size check for the first run and by the comparison for the others.
        for (int shot = 0; shot < 4 && driver->golfer.Putt() && driver->golfer.AwaitTurn(); ++shot) {
            rests.push_back(PlayerController::I->GetPlayerPosition());
        }
        rounds.push_back(rests);
    }
    ASSERT_THAT(rounds.front(), testing::SizeIs(4));
    EXPECT_THAT(rounds, testing::Each(rounds.front()));
}

TEST_F(GolferTest, ABeginnerNeedsMoreShots) {
    Start();
    // Asks for more than one extra shot a round on average: with 20 shots at level 1, level 0 must
    // take at least 27.
    EXPECT_GT(ShotsOverSixRounds(Skill::OfLevel(0)), ShotsOverSixRounds(Skill::OfLevel(1)) + 6);
}

}  // namespace
}  // namespace vantorel
