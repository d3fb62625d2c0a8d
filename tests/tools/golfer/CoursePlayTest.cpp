#include "engine/physics/Physics.h"
#include "engine/scene/Content.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/match/GameController.h"
#include "game/match/MatchController.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

constexpr int RANDOM_SHOTS = 300;
constexpr int MOST_TRIES_TO_LAY = 1000;

/// Just short of the long roll's rewind. A chain of elements may now and then take that long; more often means a trap.
constexpr double LONG_ROLL_SECONDS = 14.9;
constexpr std::size_t MOST_LONG_ROLLS = 3;

std::vector<std::string> ShippedCourses() {
    const Content content;
    return SceneController::ListGameLevels();
}

std::string Spelled(Vec3 point) {
    return fmt::format("({:.2f} {:.2f} {:.2f})", point.x, point.y, point.z);
}

/// Every course file, played in the real game.
class CoursePlayTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Start().StartCourse(GetParam());
        ASSERT_TRUE(driver->golfer.AwaitTurn());
        player = PlayerController::I;
        level = SceneController::I->CurrentLevel();
    }

    void TearDown() override { EXPECT_EQ(driver->game.ErrorCount(), 0); }

    void TeeUp(Vec3 position) {
        player->SetStartPosition(position);
        if (LevelController::I->playerInHole) {
            GameController::I->ResetGame(false);
            driver->WaitUntil([] { return LevelController::I->playingRound; }, 5);
        }
        player->ResetBall();
    }

    /// Anywhere that a ball can lie still.
    void LayBallAtRandom() {
        const CoursePlan& plan = *level->GetObject().Get<CoursePlan>();
        for (int tries = 0; tries < MOST_TRIES_TO_LAY; ++tries) {
            const Vec2 point{random.Float(plan.bounds.min.x, plan.bounds.max.x),
                             random.Float(plan.bounds.min.z, plan.bounds.max.z)};
            const std::vector<float> heights = plan.floor.HeightsAt(point);
            if (heights.empty()) {
                continue;
            }
            const Vec3 place = Raised(point, random.Pick(heights) + player->GetBallRadius());
            if (IsClear(place)) {
                TeeUp(place);
                if (driver->WaitUntil([this] { return IsAtRest(); }, 0.2)) {
                    return;
                }
            }
        }
        FAIL() << "the ball rests nowhere";
    }

    bool IsClear(Vec3 place) const {
        return std::ranges::none_of(CourseSurvey(*level).solids, [&](const Collider* solid) {
            const float reach = player->GetBallRadius() - 0.01f;
            return solid->WorldBounds().Overlaps({place - reach, place + reach}) &&
                   solid->NearestTo(place).distance < reach;
        });
    }

    bool IsAtRest() const { return player->IsIdle() && !player->rewinding; }

    /// Follows the ball's centre from step to step, except where something carries it.
    void WatchForBreaches() {
        const BallController& ball = *player->ballController;
        const Vec3 position = player->GetPlayerPosition();
        if (const std::optional<Vec3> from = std::exchange(lastPosition, position); from && *from != position) {
            const auto hit = Physics::I->Raycast(*from, position - *from, glm::distance(*from, position));
            if (hit && !hit->collider->moving && !ball.inPipe && !ball.travelingInTeleport) {
                breach = fmt::format("{} at {}", hit->collider->GetObject().name, Spelled(hit->point));
            }
        }
        if (ball.inPipe || ball.travelingInTeleport || !ball.GetRigidbody().Sphere().IsOn()) {
            lastPosition.reset();
        }
    }

    Ref<PlayerController> player;
    Ref<LevelComponentsContainer> level;
    RandomStream random{1};
    std::optional<Vec3> lastPosition;
    std::string breach;
};

TEST_P(CoursePlayTest, IsHoledFromEverySpawnWithTheStarterClub) {
    player->clubController->InitialLoadClubStats();
    int total = 0;
    for (const Object* spawn : level->spawnPositions) {
        TeeUp(spawn->WorldPosition());
        GameController::I->shots = {};
        EXPECT_TRUE(driver->golfer.PlayRound(GameController::MAX_SHOTS))
            << "from " << Spelled(spawn->WorldPosition()) << " it ended at " << Spelled(player->GetPlayerPosition());
        total += GameController::I->GetRoundShots();
    }
    fmt::print("{}: {:.1f} shots\n", GetParam(), total / static_cast<double>(MatchController::SPAWN_COUNT));
}

TEST_P(CoursePlayTest, HoldsRandomShotsOfTheBestClub) {
    player->clubController->SetPowerLevel(Club::MAX_FULL_STATS);
    player->clubController->SetOverpowerLevel(Club::MAX_FULL_STATS);
    World::I->Simulate.Subscribe(this, [this] { WatchForBreaches(); });
    std::vector<std::string> longRolls;
    for (int count = 0; count < RANDOM_SHOTS; ++count) {
        ASSERT_NO_FATAL_FAILURE(LayBallAtRandom());
        const int strength = random.Int(1, 130);
        const Shot shot = Planner::Allowed({random.Float(-180, 180), strength, strength > Shot::FULL_STRENGTH});
        const Vec3 from = player->GetPlayerPosition();
        SCOPED_TRACE(fmt::format("{} toward {} from {}", strength, shot.yaw, Spelled(from)));

        lastPosition = from;
        breach.clear();
        ASSERT_TRUE(player->ballController->Shoot(shot.strength, shot.overpower, from - shot.Direction()));
        driver->RunFrames(2);
        const auto isOver = [this] {
            return player->IsIdle() || player->rewinding || LevelController::I->playerInHole;
        };
        if (!driver->WaitUntil(isOver, LONG_ROLL_SECONDS)) {
            longRolls.push_back(Spelled(player->GetPlayerPosition()));
            EXPECT_TRUE(driver->WaitUntil(isOver, 1));
        }
        EXPECT_EQ(breach, "");
    }
    EXPECT_THAT(longRolls, testing::SizeIs(testing::Le(MOST_LONG_ROLLS)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, CoursePlayTest, testing::ValuesIn(ShippedCourses()),
                         [](const auto& course) { return course.param; });

}  // namespace
}  // namespace vantorel
