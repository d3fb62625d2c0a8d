/*
 * Loads the shipped courses one after another and checks their layout against rules, without
 * playing a round. SetUp makes a probe ball whose collider is used for asking physics about
 * triggers and for rehearsing its motion step by step. Load switches off the course before and
 * sets the parts and plan that the checks read, so it has to come first. One test runs the checks
 * over the courses found in the content, and the other looks at courses that lessons depend on.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/DollyPath.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scenes.h"
#include "game/course/ball/RewindPlayer.h"
#include "game/course/camera/CameraAnchor.h"
#include "game/course/elements/GemController.h"
#include "game/course/elements/TeleportController.h"
#include "game/course/layout/CoursePlan.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/ui/toolkit/sound/InGameSound.h"
#include "support/BallSize.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

// The greatest angle, in degrees, at which the hole still counts as faced by the opening camera.
constexpr float LESSON_ANGLE = 15;
// The camera's place relative to the ball, 4 up and 8 back, before it is turned to the way it
// looks.
const Vec3 CAMERA_OFFSET{0, 4, -8};

/// The courses as they ship. They are loaded but never started, so no round is needed.
class ShippedCoursesTest : public GameTest {
protected:
    void SetUp() override {
        Start().RunFrames(1);
        Object& probe = World::I->Root().AddChild("Probe");
        // The probe stays inactive until its collider is complete and it has been moved high above
        // the courses, where it cannot get in their way.
        probe.SetActive(false);
        ball = &probe.Add<SphereCollider>();
        ball->radius = BALL_RADIUS;
        ball->material = {0, 1, Combine::Minimum, Combine::Maximum};
        probe.position = UP * 1000.0f;
        probe.SetActive(true);
    }

    void Load(const std::string& name) {
        if (parts) {
            // The course before must be off, or its walls and triggers would answer the questions
            // meant for the new one.
            parts->GetObject().SetActive(false);
        }
        const Object* root = Scenes::I->LoadNow("courses/" + name);
        ASSERT_TRUE(root);
        parts = root->Get<LevelComponentsContainer>();
        plan = root->Get<CoursePlan>();
        ASSERT_TRUE(parts);
    }

    /// Between the way the camera first looks from a spawn and the way from that camera to the hole.
    float OpeningAngle(const Object& spawn) const {
        const Vec3 look = Flat(parts->GetCameraAnchors().front()->GetTargetPosition() - spawn.WorldPosition());
        // The angle is taken at the camera and not at the spawn. Looking along z from the origin,
        // with the hole at x 8 and z 20, the camera stands at z -8, so the way is 8 across and 28
        // ahead: about 16 degrees, just over the limit.
        return Angle(look, Flat(plan->hole - spawn.WorldPosition() - LookRotation(look) * CAMERA_OFFSET));
    }

    template <class T>
    std::vector<T*> TriggersAt(Vec3 position) const {
        std::vector<T*> found;
        for (const Collider* trigger : Physics::I->TriggersAt(position, *ball)) {
            // Only a component on the trigger's own object counts. An object with two triggers
            // around the point is found twice.
            if (T* component = trigger->GetObject().Get<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    void CheckTee() const {
        ASSERT_EQ(parts->spawnPositions.size(), 6U);
        for (const Ref<Object>& spawn : parts->spawnPositions) {
            Vec3 position = spawn->WorldPosition();
            SphereMotion motion;
            // The ball starts without speed and is rehearsed for ten steps. Had it been placed too
            // high, too low or on a slope, it would move away from its spawn.
            for (int step = 0; step < 10; ++step) {
                Physics::I->Rehearse(position, motion, *ball);
            }
            EXPECT_LT(glm::distance(position, spawn->WorldPosition()), 1e-3f) << "a ball does not rest on its spawn";
            EXPECT_THAT(TriggersAt<CameraAnchor>(position), testing::Contains(parts->GetCameraAnchors().front().Get()));
            // Equal counts mean that camera anchors are the only triggers a ball on the tee is in.
            EXPECT_EQ(TriggersAt<CameraAnchor>(position).size(), Physics::I->TriggersAt(position, *ball).size());
        }
        EXPECT_LT(Angle(plan->route[1].position - plan->tee, FORWARD), 1);
        // The offset can be added unturned because the line above has made sure that the route
        // sets out along FORWARD.
        EXPECT_LT(glm::distance(parts->levelFlyoverPath->waypoints.front(), plan->tee + CAMERA_OFFSET), 1);
    }

    void CheckRoute(const std::string& name) const {
        const std::map<char, Vec2> lengths{{'e', {25, 60}}, {'n', {60, 100}}, {'h', {100, 160}}, {'l', {25, 60}}};
        // The letter after the underscore picks the range, so forest_e1 must be 25 to 60 long. A
        // letter that is not in the table throws.
        const Vec2& allowed = lengths.at(name[name.find('_') + 1]);
        EXPECT_THAT(plan->route.front().remaining, testing::AllOf(testing::Ge(allowed.x), testing::Le(allowed.y)));
        for (std::size_t index = 1; index < plan->route.size(); ++index) {
            const RoutePoint& from = plan->route[index - 1];
            const std::string where = fmt::format("at {:.1f} {:.1f}", from.position.x, from.position.z);
            // A link joins two points that need no floor between them, so only the other stretches
            // must be connected.
            EXPECT_TRUE(from.isLink || plan->floor.Connects(from.position, plan->route[index].position)) << where;
            EXPECT_THAT(TriggersAt<RewindPlayer>(from.position + UP * BALL_RADIUS), testing::IsEmpty()) << where;
            // Below each route point, 3 under the lowest part of the course, there must be exactly
            // one rewind trigger to catch a ball that falls.
            EXPECT_THAT(TriggersAt<RewindPlayer>(Raised(Plan(from.position), plan->bounds.min.y - 3)),
                        testing::SizeIs(1));
        }
    }

    void CheckElements() const {
        const Object& root = parts->GetObject();
        EXPECT_GE(root.GetAllInChildren<InGameSound>().size(), 2U);
        for (const TeleportController* portal : root.GetAllInChildren<TeleportController>()) {
            const Vec3 exit = portal->GetExitPosition();
            // An exit inside a portal's trigger could send the ball off again as soon as it
            // arrives.
            EXPECT_THAT(TriggersAt<TeleportController>(exit), testing::IsEmpty());
            // The exit is the place of the ball's centre, so the floor lies one radius lower.
            // Without any floor, the value -1000 makes the check fail.
            EXPECT_NEAR(plan->floor.HeightNear(exit).value_or(-1000), exit.y - BALL_RADIUS, 0.05f);
        }
    }

    /// Rolls a ball under the ground's and the air's damping, and says where it left the floor for good, if it did.
    /// The cup only behaves for the real ball, so a ball that gets there is let off.
    std::optional<Vec3> Escape(Vec3 position, Vec3 velocity) const {
        SphereMotion motion{.velocity = velocity};
        Vec3 lastOverFloor = position;
        // It ends after 200 steps, or earlier once the ball is more than 1 below the lowest part
        // of the course.
        for (int step = 0; step < 200 && position.y > plan->bounds.min.y - 1; ++step) {
            // A step that touches nothing counts as flight and gets the air's damping of 0.5,
            // which then holds for the next step.
            motion.damping = Physics::I->Rehearse(position, motion, *ball).empty() ? 0.5f : 1;
            // A ball falling through the air takes the smaller of the two bounces when it lands.
            // One that rolls or rises takes the greater, so it springs back from rails with full
            // force.
            ball->material.bounceCombine =
                motion.damping < 1 && motion.velocity.y < 0 ? Combine::Minimum : Combine::Maximum;
            if (glm::distance(position, plan->hole) < 1) {
                return std::nullopt;
            }
            const std::optional<float> height = plan->floor.HeightNear(position);
            // A point counts only while the ball is within 2 of the floor's height. Once it is out
            // over the edge or falling, the last such point is kept as the place of escape.
            lastOverFloor = height && std::abs(*height - position.y) < 2 ? position : lastOverFloor;
        }
        return position.y > plan->bounds.min.y - 1 ? std::nullopt : std::optional(lastOverFloor);
    }

    /// Whether some edge of the floor near a point has no wall.
    bool IsNearOpening(Vec3 point) const {
        for (const std::vector<Vec3>& loop : plan->outlines) {
            for (std::size_t index = 0; index < loop.size(); ++index) {
                const Vec3 from = loop[index];
                const Vec3 to = loop[(index + 1) % loop.size()];
                const Vec3 outward = Normalized(glm::cross(UP, to - from));
                // The edge is probed at steps of 1, starting 0.1 along: a length of 2.5 is tried
                // at 0.1, 1.1 and 2.1. An edge no longer than 0.1 is passed over.
                for (float along = 0.1f; along < glm::distance(from, to); ++along) {
                    const Vec3 edge = MoveTowards(from, to, along) + UP * BALL_RADIUS;
                    // The ray starts 0.1 inside the edge and ends 0.2 outside it, so hitting
                    // nothing means that no wall stands there. Edges 16 or more from the point are
                    // not asked about.
                    if (glm::distance(edge, point) < 16 && !Physics::I->Raycast(edge - outward * 0.1f, outward, 0.3f)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void CheckRails() const {
        // Starting a new stream with the same seed for each course keeps its shots the same,
        // whichever courses come before it.
        RandomStream random(1);
        for (int shot = 0; shot < 300; ++shot) {
            const Vec3 from = random.Pick(plan->route).position + UP * BALL_RADIUS;
            const Vec3 velocity = AngleAxis(random.Float(0, 360), UP) * FORWARD * random.Float(10, 36);
            const std::optional<Vec3> escape = Escape(from, velocity);
            // Leaving through an opening is allowed; only an escape where the floor is walled all
            // around counts. The message may read the escape's fields, because it is put together
            // only on failure, when there is an escape.
            EXPECT_FALSE(escape && !IsNearOpening(*escape)) << fmt::format(
                "a ball from {:.1f} {:.1f} got over the rail at {:.1f} {:.1f}", from.x, from.z, escape->x, escape->z);
        }
    }

    Ref<SphereCollider> ball;
    Ref<LevelComponentsContainer> parts;
    Ref<CoursePlan> plan;
};

TEST_F(ShippedCoursesTest, EveryCourseLoadsAndKeepsTheRules) {
    int count = 0;
    // Kept across the courses, so a clip that turns up a second time fails to be inserted and is
    // reported.
    std::set<std::string> clips;
    for (const std::filesystem::path address : Content::I->List("courses")) {
        // The list also holds what lies in deeper folders, such as the element templates. Only
        // entries directly under courses are courses.
        if (address.parent_path() == "courses") {
            const std::string name = address.stem();
            SCOPED_TRACE(name);
            ASSERT_NO_FATAL_FAILURE(Load(name));
            CheckTee();
            CheckRoute(name);
            CheckElements();
            CheckRails();
            for (const InGameSound* sound : parts->GetObject().GetAllInChildren<InGameSound>()) {
                const std::string& clip = sound->GetObject().Get<AudioSource>()->clip.name;
                EXPECT_TRUE(clips.insert(clip).second) << clip << " is heard on another course too";
            }
            ++count;
        }
    }
    // With an empty list the loop would check nothing and the test would pass, so at least one
    // course must have been seen.
    EXPECT_GT(count, 0);
}

TEST_F(ShippedCoursesTest, TheLessonCoursesAreAsTheirLessonsNeed) {
    for (const auto& [name, facesHole] : {std::pair{"forest_e1", true}, {"forest_e4", false}, {"storm_e3", true}}) {
        ASSERT_NO_FATAL_FAILURE(Load(name));
        for (const Ref<Object>& spawn : parts->spawnPositions) {
            // The comparison works both ways: from each spawn of forest_e4 the hole must be more
            // than 15 degrees off, while on the other two it must be within them.
            EXPECT_EQ(OpeningAngle(*spawn) <= LESSON_ANGLE, facesHole) << name;
        }
    }
    ASSERT_NO_FATAL_FAILURE(Load("coins_level"));
    // The parent meant for gems must be empty, yet the course must have gems elsewhere in its
    // tree.
    EXPECT_EQ(parts->gemsParent->ChildCount(), 0);
    EXPECT_THAT(parts->GetObject().GetAllInChildren<GemController>(), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace vantorel
