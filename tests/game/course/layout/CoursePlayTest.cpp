/*
 * Plays shipped courses with the real ball, club and camera, and checks that they can be finished,
 * that wild shots stay on the floor, and that the cup, a jump and an overpowered shot behave as
 * planned. Play loads a course, TeeUp moves the ball to another start, and Shoot strikes it. Each
 * of them ends in Settle, so a test looks at the ball only once it is holed or at rest and no
 * longer rewinding.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/AnchorsController.h"
#include "game/course/layout/CoursePlan.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/definitions/Club.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

constexpr float FULL_SHOT_LENGTH = 31;
constexpr int MOST_SHOTS = 10;

/// The real ball and the starter club on the shipped courses.
class CoursePlayTest : public GameTest {
protected:
    // A fatal failure in here only leaves this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The player, parts, hole and rewind count are
    // renewed for each course loaded.
    void Play(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(PlayCourse(name));
        player = PlayerController::I;
        parts = SceneController::I->CurrentLevel();
        hole = parts->GetObject().Get<CoursePlan>()->hole;
        rewinds = 0;
        player->ballRewound.Subscribe(this, [this] { ++rewinds; });
        Settle();
    }

    void TeeUp(int spawn) { TeeUp(parts->spawnPositions.at(spawn)->WorldPosition()); }

    void TeeUp(Vec3 position) {
        player->SetStartPosition(position);
        player->ResetBall();
        Settle();
    }

    void Settle() {
        driver->RunFrames(4);
        // A ball can be idle while it is still being taken back, so it must also have finished
        // rewinding. A holed ball ends the wait whatever else it does.
        EXPECT_TRUE(driver->WaitUntil([this] { return IsHoled() || (player->IsIdle() && !player->rewinding); }, 20));
    }

    // The last argument of the club's shot is a point one unit behind the ball, seen along the
    // way. The way is flattened and normalized first, so only its heading counts and not its
    // length or slope.
    void Shoot(Vec3 way, int strength, bool overpower = false) {
        player->ballController->Shoot(strength, overpower, player->GetPlayerPosition() - Normalized(Flat(way)));
        Settle();
    }

    static bool IsHoled() { return LevelController::I->playerInHole; }
    static Vec3 CameraWay() { return AnchorsController::I->GetToAnchor(); }

    Ref<PlayerController> player;
    Ref<LevelComponentsContainer> parts;
    Vec3 hole{0};
    int rewinds = 0;
};

TEST_F(CoursePlayTest, ShootingWhereTheCameraLooksFinishesEveryCourse) {
    Start().RunFrames(1);
    for (const std::string& name : SceneController::ListGameLevels()) {
        ASSERT_NO_FATAL_FAILURE(Play(name));
        std::string stops;
        for (int shot = 0; shot < MOST_SHOTS && !IsHoled(); ++shot) {
            // The shot aims 15 percent and one unit beyond the anchor and makes up for the force
            // penalty. With the anchor 10 away and a penalty of 1, the length is 12.5 and the
            // strength 40.
            const float length = glm::length(CameraWay()) * 1.15f / player->ballController->forcePenalty + 1;
            Shoot(CameraWay(), std::min(100, static_cast<int>(100 * length / FULL_SHOT_LENGTH)));
            // The resting places are collected so that a failure shows how the ball went astray.
            stops += fmt::format(" ({:.1f} {:.1f})", player->GetPlayerPosition().x, player->GetPlayerPosition().z);
        }
        EXPECT_TRUE(IsHoled()) << name << ":" << stops;
    }
}

TEST_F(CoursePlayTest, NoWildShotLeavesTheBallRollingOrOffTheFloor) {
    constexpr int SHOTS_A_COURSE = 50;
    constexpr float LONG_ROLL_SECONDS = 14.5f;
    // The fixed seed gives the same shots in each run, as long as the number and order of the
    // draws stay the same.
    RandomStream random(1);
    Start().RunFrames(1);
    for (const std::string& name : SceneController::ListGameLevels()) {
        int longRolls = 0;
        for (int shot = 0; shot < SHOTS_A_COURSE; ++shot) {
            // A holed ball cannot be struck again, so the course is loaded anew and the club
            // levels are set again. The count of long rolls goes on, as it belongs to the course.
            if (shot == 0 || IsHoled()) {
                ASSERT_NO_FATAL_FAILURE(Play(name));
                player->clubController->SetPowerLevel(Club::MAX_FULL_STATS);
                player->clubController->SetOverpowerLevel(Club::MAX_FULL_STATS);
            }
            const Vec3 from = player->GetPlayerPosition();
            const double began = GameTime::I->Now();
            const int strength = random.Int(20, 120);
            // Draws above 100 become full shots with overpower: 110 is struck as 100 with the flag
            // set. The heading strays up to 70 degrees to either side of the camera's.
            Shoot(AngleAxis(random.Float(-70, 70), UP) * CameraWay(), std::min(strength, 100), strength > 100);

            const Vec3 to = player->GetPlayerPosition();
            SCOPED_TRACE(fmt::format("{}: from {:.1f} {:.1f} to {:.1f} {:.1f}", name, from.x, from.z, to.x, to.z));
            // A ball may now and then creep on to a slope just before it would have stopped.
            longRolls += GameTime::I->Now() - began > LONG_ROLL_SECONDS ? 1 : 0;
            EXPECT_LE(longRolls, 1);
            const std::optional<float> floor = parts->GetObject().Get<CoursePlan>()->floor.HeightNear(to);
            // A ball that is not holed must have floor near it and touch it with its underside, to
            // within 0.05. No floor found there counts as a failure.
            EXPECT_TRUE(IsHoled() || (floor && std::abs(to.y - player->GetBallRadius() - *floor) < 0.05f));
        }
    }
}

TEST_F(CoursePlayTest, TheCupTakesAPuttButNeverThrowsAFastBallOut) {
    for (const float beside : {0.0f, 0.2f, 0.4f}) {
        for (const int strength : {12, 25, 40, 49, 100}) {
            SCOPED_TRACE(fmt::format("{} beside, strength {}", beside, strength));
            ASSERT_NO_FATAL_FAILURE(Play("forest_e1"));
            TeeUp(hole + Vec3(beside, player->GetBallRadius(), -3));
            Shoot(FORWARD, strength);
            EXPECT_EQ(rewinds, 0);
            // Only the two gentle strengths, at most 0.2 beside the middle, have to go in. The
            // other shots may miss, but must not leave the course and cause a rewind.
            EXPECT_TRUE(IsHoled() || strength > 25 || beside > 0.3f);
        }
    }
}

TEST_F(CoursePlayTest, AFullJumpOverTheHedgeEndsNearTheHole) {
    for (const int spawn : {0, 2, 3}) {
        ASSERT_NO_FATAL_FAILURE(Play("forest_e4"));
        TeeUp(spawn);
        player->SetJumpActive(true);
        Shoot(hole - player->GetPlayerPosition(), 100);
        EXPECT_LT(glm::distance(player->GetPlayerPosition(), hole), 5) << spawn;
    }
}

TEST_F(CoursePlayTest, TheLongShotPunishesTheFullErrorAndRewardsAStraightShot) {
    for (int spawn = 0; spawn < 6; ++spawn) {
        SCOPED_TRACE(spawn);
        ASSERT_NO_FATAL_FAILURE(Play("storm_e3"));
        TeeUp(spawn);
        ClubController& club = *player->clubController;
        club.SetOverpowerLevel(1);
        // The error depends on the overpower level, so the level is set first.
        const float error = club.GetAccuracyPenalty(100, true);
        // Two shots stray by the full error, one to each side, and must both be rewound. The
        // straight one comes last, since it ends the hole, and the aim is switched on again before
        // each.
        for (const float degrees : {-error, error, 0.0f}) {
            player->SetSuperAimActive(true);
            Shoot(AngleAxis(degrees, UP) * CameraWay(), 100, true);
        }
        EXPECT_EQ(rewinds, 2);
        EXPECT_TRUE(IsHoled());
    }
}

}  // namespace
}  // namespace vantorel
