#include <numeric>

#include "engine/physics/Physics.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Content.h"
#include "engine/scene/GameTime.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/camera/SeeThrough.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/match/GameController.h"
#include "game/match/MatchController.h"
#include "game/match/MatchmakingStats.h"
#include "support/BakedRounds.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

constexpr int RANDOM_SHOTS = 300;
constexpr int MOST_TRIES_TO_LAY = 1000;

/// Just short of the long roll's rewind. A chain of elements may now and then take that long; more often means a trap.
constexpr double LONG_ROLL_SECONDS = 14.9;
constexpr std::size_t MOST_LONG_ROLLS = 3;

/// How far the starter club's mean over the six spawns may stray from the shots that matchmaking expects.
constexpr double MOST_SHOTS_OFF_DEFAULT = 1.5;

std::vector<std::string> ShippedCourses() {
    const Content content;
    return SceneController::ListGameLevels();
}

std::string Spelled(Vec3 point) {
    return fmt::format("({:.2f} {:.2f} {:.2f})", point.x, point.y, point.z);
}

/// Units. Scenery is drawn in cells of the ground this wide, so that a sight line meets only what stands near it.
constexpr float SIGHT_CELL = 2;

/// The ball may pass behind a post; out of sight for longer than this, in seconds, it is lost.
constexpr double MOST_SECONDS_HIDDEN = 0.5;

/// Units. What hides the ball this near is the element that it passes through, such as a tunnel, a pipe or an arch;
/// so is a roof this low above it. Floors that cross leave more room between them.
constexpr float ELEMENT_REACH = 1;
constexpr float LOWEST_ROOF = 1.2f;

struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;
    const Object* owner;

    /// The box round the placed element's model that this face is part of, in the world; empty for the course's own.
    Bounds element;
};

/// Whether the segment from `from` to `to` passes through the triangle, away from its ends and from within
/// `ELEMENT_REACH` of `to`.
bool Crosses(const Triangle& triangle, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const Vec3 edge1 = triangle.b - triangle.a;
    const Vec3 edge2 = triangle.c - triangle.a;
    const Vec3 across = glm::cross(way, edge2);
    const float determinant = glm::dot(edge1, across);
    if (std::abs(determinant) < 1e-9f) {
        return false;
    }
    const Vec3 offset = from - triangle.a;
    const float u = glm::dot(offset, across) / determinant;
    const Vec3 up = glm::cross(offset, edge1);
    const float v = glm::dot(way, up) / determinant;
    const float t = glm::dot(edge2, up) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && t > 0.001f && glm::length(way) * (1 - t) > ELEMENT_REACH;
}

/// What the player sees of the course: every opaque face that is drawn, apart from the ball's own and from those that
/// fade when they stand in the way. A placed element whose box holds the ball is the one that it passes through, as
/// the windmill's walls hold the ball in their tunnel: the player sees it go in and come out.
class SightLines {
public:
    SightLines(const Object& ball, const Object& placed) : placed(placed) {
        for (Model* model : Model::All()) {
            const Object& owner = model->GetObject();
            if (owner.IsWithin(ball) || model->material.blend != Blending::Opaque || model->material.onTop) {
                continue;
            }
            if (!model->isStatic && owner.GetInParents<SeeThrough>()) {
                continue;
            }
            if (const SharedMesh& mesh = model->GetMesh()) {
                (model->isStatic ? fixedModels : movingModels).push_back({model, mesh});
            }
        }
        for (const auto& [model, mesh] : fixedModels) {
            AddFixed(*model, *mesh);
        }
    }

    /// The object whose face hides `to` from `from`, or null; an element that holds `ball` hides nothing.
    const Object* Blocker(Vec3 from, Vec3 to, Vec3 ball) const {
        const int steps = static_cast<int>(glm::distance(Flat(from), Flat(to)) / (SIGHT_CELL / 2)) + 1;
        std::optional<Cell> last;
        for (int step = 0; step <= steps; ++step) {
            const Cell cell = CellOf(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            if (std::exchange(last, cell) == cell) {
                continue;
            }
            const auto found = cells.find(cell);
            for (const std::size_t index : found == cells.end() ? NONE : found->second) {
                if (!Holds(triangles[index].element, ball) && Crosses(triangles[index], from, to)) {
                    return triangles[index].owner;
                }
            }
        }
        for (const auto& [model, mesh] : movingModels) {
            if (model->GetObject().IsActiveInHierarchy() && Hides(*model, *mesh, from, to)) {
                return &model->GetObject();
            }
        }
        return nullptr;
    }

private:
    using Cell = std::pair<int, int>;

    static inline const std::vector<std::size_t> NONE;

    static bool Holds(const Bounds& box, Vec3 ball) {
        return glm::all(glm::greaterThanEqual(ball, box.min)) && glm::all(glm::lessThanEqual(ball, box.max));
    }

    static Cell CellOf(Vec3 point) {
        return {static_cast<int>(std::floor(point.x / SIGHT_CELL)), static_cast<int>(std::floor(point.z / SIGHT_CELL))};
    }

    void AddFixed(const Model& model, const Mesh& mesh) {
        const Pose pose = model.GetObject().WorldPose();
        const Bounds element = model.GetObject().IsWithin(placed) ? mesh.GetBounds().Transformed(pose) : Bounds{};
        const auto& vertices = mesh.Vertices();
        const auto& indices = mesh.Indices();
        for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
            triangles.push_back({pose.Apply(vertices[indices[index]].position),
                                 pose.Apply(vertices[indices[index + 1]].position),
                                 pose.Apply(vertices[indices[index + 2]].position), &model.GetObject(), element});
        }
        for (std::size_t index = triangles.size() - mesh.TriangleCount(); index < triangles.size(); ++index) {
            const Triangle& triangle = triangles[index];
            const Cell low = CellOf(glm::min(triangle.a, glm::min(triangle.b, triangle.c)));
            const Cell high = CellOf(glm::max(triangle.a, glm::max(triangle.b, triangle.c)));
            for (int x = low.first; x <= high.first; ++x) {
                for (int z = low.second; z <= high.second; ++z) {
                    cells[{x, z}].push_back(index);
                }
            }
        }
    }

    static bool Hides(const Model& model, const Mesh& mesh, Vec3 from, Vec3 to) {
        const Pose pose = model.GetObject().WorldPose();
        const Vec3 start = pose.Unapply(from);
        const Vec3 end = pose.Unapply(to);
        const Bounds& box = mesh.GetBounds();
        if (glm::any(glm::lessThan(glm::max(start, end), box.min)) ||
            glm::any(glm::greaterThan(glm::min(start, end), box.max))) {
            return false;
        }
        const auto& vertices = mesh.Vertices();
        const auto& indices = mesh.Indices();
        for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
            const Triangle triangle{vertices[indices[index]].position, vertices[indices[index + 1]].position,
                                    vertices[indices[index + 2]].position, nullptr};
            if (Crosses(triangle, start, end)) {
                return true;
            }
        }
        return false;
    }

    const Object& placed;
    std::vector<std::pair<const Model*, SharedMesh>> fixedModels;
    std::vector<std::pair<const Model*, SharedMesh>> movingModels;
    std::vector<Triangle> triangles;
    std::map<Cell, std::vector<std::size_t>> cells;
};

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
                    // A ball that came to rest here would have had the camera with it all the way; one that is set
                    // down has the view cut to it, as at the start of a round, and not flown across the course.
                    CameraController::I->ResetCamera();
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

    /// On the floor, in view of the play camera, the ball shows its centre or its top.
    void WatchSight(const SightLines& sight) {
        const BallController& ball = *player->ballController;
        const CameraController& camera = *CameraController::I;
        const Vec3 position = player->GetPlayerPosition();
        const bool counts = camera.brain->Live() == camera.playCamera.Get() && !ball.inPipe &&
                            !ball.travelingInTeleport && !player->rewinding && !LevelController::I->playerInHole &&
                            IsOnFloor(position);
        const Vec3 eye = camera.camera->GetObject().WorldPosition();
        const Object* blocker = counts ? sight.Blocker(eye, position, position) : nullptr;
        if (blocker) {
            blocker = sight.Blocker(eye, position + UP * player->GetBallRadius(), position);
        }
        if (blocker && sight.Blocker(position + UP * LOWEST_ROOF, position - UP * ELEMENT_REACH, position)) {
            blocker = nullptr;
        }
        if (!blocker) {
            hiddenSince.reset();
            return;
        }
        const double now = GameTime::I->Now();
        if (!hiddenSince) {
            hiddenSince = now;
        } else if (now - *hiddenSince > MOST_SECONDS_HIDDEN && lost.empty()) {
            lost = fmt::format("behind {} at {} from {}", blocker->Path(), Spelled(position), Spelled(eye));
        }
    }

    bool IsOnFloor(Vec3 position) const {
        const float bottom = position.y - player->GetBallRadius();
        return std::ranges::any_of(level->GetObject().Get<CoursePlan>()->floor.HeightsAt({position.x, position.z}),
                                   [bottom](float height) { return bottom > height - 0.1f && bottom < height + 0.6f; });
    }

    /// The shots that the golfer takes with the starter club, from each spawn.
    std::vector<int> PlayFromEverySpawn() {
        player->clubController->InitialLoadClubStats();
        EXPECT_EQ(std::ssize(level->spawnPositions), MatchController::SPAWN_COUNT);
        std::vector<int> shots;
        for (const Object* spawn : level->spawnPositions) {
            TeeUp(spawn->WorldPosition());
            GameController::I->shots = {};
            EXPECT_TRUE(driver->golfer.PlayRound(GameController::MAX_SHOTS))
                << "from " << Spelled(spawn->WorldPosition()) << " it ended at "
                << Spelled(player->GetPlayerPosition());
            shots.push_back(GameController::I->GetRoundShots());
        }
        return shots;
    }

    Ref<PlayerController> player;
    Ref<LevelComponentsContainer> level;
    std::optional<double> hiddenSince;
    std::string lost;
    RandomStream random{1};
    std::optional<Vec3> lastPosition;
    std::string breach;
};

TEST_P(CoursePlayTest, IsHoledFromEverySpawnWithTheStarterClubInAboutItsDefaultShots) {
    const std::vector<int> shots = PlayFromEverySpawn();
    const double mean = std::reduce(shots.begin(), shots.end()) / static_cast<double>(shots.size());
    const float defaultShots = MatchmakingStats::GetDefaultShots(GetParam());
    fmt::print("{}: default {:.1f}, mean {:.2f}, best {}, worst {}\n", GetParam(), defaultShots, mean,
               std::ranges::min(shots), std::ranges::max(shots));
    EXPECT_NEAR(mean, defaultShots, MOST_SHOTS_OFF_DEFAULT);
    EXPECT_LE(std::ranges::max(shots), GameController::MAX_SHOTS);
}

/// Matchmaking asks for every number of shots from the best that can be had.
TEST_P(CoursePlayTest, HasBakedOpponentsAsGoodAsTheStarterClub) {
    if (std::ranges::count(PoolCourses(), GetParam()) == 0) {
        GTEST_SKIP() << "no match is played here";
    }
    const std::vector<ReplayV1> rounds = BakedRounds(GetParam());
    ASSERT_FALSE(rounds.empty());
    EXPECT_LE(std::ranges::min(rounds, {}, &ReplayV1::shots).shots, std::ranges::min(PlayFromEverySpawn()));
}

TEST_P(CoursePlayTest, HoldsRandomShotsOfTheBestClub) {
    player->clubController->SetPowerLevel(Club::MAX_FULL_STATS);
    player->clubController->SetOverpowerLevel(Club::MAX_FULL_STATS);
    World::I->Simulate.Subscribe(this, [this] { WatchForBreaches(); });
    const Object* placed = level->GetObject().Find("Placed");
    ASSERT_TRUE(placed);
    const SightLines sight(player->GetObject(), *placed);
    World::I->FrameEnded.Subscribe(this, [this, &sight] { WatchSight(sight); });
    std::vector<std::string> lostBalls;
    std::vector<std::string> longRolls;
    for (int count = 0; count < RANDOM_SHOTS; ++count) {
        ASSERT_NO_FATAL_FAILURE(LayBallAtRandom());
        const int strength = random.Int(1, 130);
        const Shot shot = Planner::Allowed({random.Float(-180, 180), strength, strength > PullController::FULL_FORCE});
        const Vec3 from = player->GetPlayerPosition();
        SCOPED_TRACE(fmt::format("{} toward {} from {}", strength, shot.yaw, Spelled(from)));

        lastPosition = from;
        breach.clear();
        lost.clear();
        hiddenSince.reset();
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
        if (!lost.empty()) {
            lostBalls.push_back(lost);
        }
    }
    fmt::print("{}: the play camera lost the ball {} times\n", GetParam(), lostBalls.size());
    EXPECT_THAT(lostBalls, testing::IsEmpty()) << "the play camera lost the ball";
    EXPECT_THAT(longRolls, testing::SizeIs(testing::Le(MOST_LONG_ROLLS)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, CoursePlayTest, testing::ValuesIn(ShippedCourses()),
                         [](const auto& course) { return course.param; });

}  // namespace
}  // namespace vantorel
