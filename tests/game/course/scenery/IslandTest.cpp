/*
 * Builds courses, from the content or from short XML texts, and checks the geometry of their
 * scenery. The XML goes through XmlNode::Parse and BuildTree into the running world, after which
 * the tests look up the meshes by object name. FloorMap collects the triangles and answers which
 * heights lie at a point in plan, so gaps, overlaps and depths become simple lists of numbers. A
 * scan over the mesh corners separately measures what would rise into the view of the ball.
 */
#include <ranges>

#include "engine/render/world/Environment.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeBuilder.h"
#include "game/course/scenery/Island.h"
#include "support/BallSize.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

// The view is taken to climb half a unit for each unit of distance in plan. Beyond CAMERA_REACH a
// corner is not counted, however high it stands.
constexpr float CAMERA_SLOPE = 0.5f;
constexpr float CAMERA_REACH = 14;

class IslandTest : public GameTest {
protected:
    // The world must be running before a test adds a course to its root, so the game is started
    // and given one frame.
    void SetUp() override { Start().RunFrames(1); }

    // The lane runs straight along z and is 6 wide, so its edges lie at x = -3 and x = 3; the
    // tests pick their points from that. The given XML goes inside the Course element, after the
    // lane.
    static Object& LaneWith(std::string_view more) {
        const std::string text = fmt::format(R"(<Scene><Course world="Forest"><tee at="0 0"/><hole at="0 30"/>
            <route points="0 0, 0 30"/><lane points="0 -2, 0 32" width="6"/>{}</Course></Scene>)",
                                             more);
        return World::I->Root().AddChild(BuildTree(XmlNode::Parse(text, "test.xml")));
    }

    // Needs an Island below the course and, below the Island's object, an object of that name with
    // a Model and a mesh, since every pointer on the way is followed directly.
    static const Mesh& MeshOf(const Object& course, std::string_view name) {
        return *course.GetInChildren<Island>()->GetObject().Find(name)->Get<Model>()->GetMesh();
    }

    // The land is split over two meshes, and a point may be covered by either, so both go into one
    // map. Three indices in a row make one triangle.
    static FloorMap GroundOf(const Object& course) {
        FloorMap ground;
        for (const char* name : {"Ground", "Streams"}) {
            const Mesh& mesh = MeshOf(course, name);
            const auto corner = [&mesh](std::size_t index) { return mesh.Vertices()[mesh.Indices()[index]].position; };
            for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
                ground.Add({corner(first), corner(first + 1), corner(first + 2)});
            }
        }
        return ground;
    }

    /// How far a mesh rises into the view of a ball on the route or at the floor's edge, from any side.
    static float Intrusion(const Mesh& mesh, const CoursePlan& plan) {
        std::vector<Vec3> spots;
        std::ranges::transform(plan.route, std::back_inserter(spots), &RoutePoint::position);
        for (const std::vector<Vec3>& loop : plan.outlines) {
            spots.insert(spots.end(), loop.begin(), loop.end());
        }
        // Starting from 0 means that a mesh that stays under the line of sight gives exactly 0,
        // which is why the caller can compare with EXPECT_EQ.
        float worst = 0;
        for (const MeshVertex& vertex : mesh.Vertices()) {
            for (const Vec3& spot : spots) {
                if (const Vec3 way = vertex.position - spot; way.y > 0 && glm::length(Plan(way)) < CAMERA_REACH) {
                    // What counts is the height above the sloping line of sight, not above the
                    // spot. A corner 3 up and 4 away in plan intrudes by 3 - 2 - BALL_RADIUS; one
                    // 2 up at the same distance does not intrude.
                    worst = std::max(worst, way.y - BALL_RADIUS - CAMERA_SLOPE * glm::length(Plan(way)));
                }
            }
        }
        return worst;
    }
};

TEST_F(IslandTest, EveryCourseHasPropsAndNoneHidesTheBall) {
    int courses = 0;
    for (const std::string& address : Content::I->List("courses")) {
        // Addresses with more than one slash, such as courses/a/b.xml, are passed over.
        if (std::ranges::count(address, '/') > 1) {
            continue;
        }
        SCOPED_TRACE(address);
        // The scene is loaded by its address without the extension: courses/a.xml becomes
        // courses/a.
        Object* course = Scenes::I->LoadNow(address.substr(0, address.rfind('.')));
        ASSERT_TRUE(course && course->GetInChildren<Island>());
        EXPECT_GT(MeshOf(*course, "PropsOnLand").TriangleCount(), 1000U);
        for (const char* name : {"Ground", "Streams", "PropsOnLand", "Undergrowth", "PropsAtSea", "GlowingProps"}) {
            EXPECT_EQ(Intrusion(MeshOf(*course, name), *course->Get<CoursePlan>()), 0) << name;
        }
        course->SetActive(false);
        ++courses;
    }
    // Without this, an empty list of courses would let the test pass with nothing checked.
    EXPECT_GT(courses, 0);
}

TEST_F(IslandTest, TheGroundOpensBesideAnOpenEdgeAndNowhereElse) {
    // The opening is centred on the edge at x = 3 and reaches from z = 17 to z = 23, so the loop
    // looks at its two ends and its middle. At x = -4, beyond the closed edge, exactly one layer
    // of ground must lie below the floor.
    const FloorMap ground = GroundOf(LaneWith(R"(<opening at="3 20" size="1 6" round="0"/>)"));
    for (const float z : {17.0f, 20.0f, 23.0f}) {
        EXPECT_THAT(ground.HeightsAt({3.5f, z}), testing::IsEmpty());
        EXPECT_THAT(ground.HeightsAt({6, z}), testing::IsEmpty());
        EXPECT_THAT(ground.HeightsAt({-4, z}), testing::ElementsAre(testing::Lt(0)));
    }
}

TEST_F(IslandTest, TheGroundIsLeftOutOnlyWhereTheFloorHidesItFromEveryView) {
    const FloorMap ground = GroundOf(World::I->Root().AddChild(BuildTree(XmlNode::Parse(
        R"(<Scene><Course world="Forest"><tee at="0 0"/><hole at="0 20"/><route points="0 0, 0 20"/>
            <lane points="0 -2, 0 40" width="12"/></Course></Scene>)",
        "test.xml"))));
    // The edges are at x = -6 and x = 6, so these points lie 6 and 3 units in from the nearest
    // one.
    EXPECT_THAT(ground.HeightsAt({0, 10}), testing::IsEmpty());
    EXPECT_THAT(ground.HeightsAt({3, 30}), testing::IsEmpty());
    // Beside the edge, where a view may come in under the slab, and under the cup.
    for (const Vec2& point : {Vec2(5.8f, 10), Vec2(-5.8f, 30), Vec2(1.2f, 20), Vec2(0, 20)}) {
        EXPECT_THAT(ground.HeightsAt(point), testing::ElementsAre(testing::Le(-1))) << point.x << " " << point.y;
    }
}

// The sky is not drawn where the sea should hide it, so the sea must be there.
TEST_F(IslandTest, TheSeaOrTheLandLiesWhereverTheSkyIsLeftOutForThem) {
    const Object& course = LaneWith("");
    const std::optional<SkyFloor> floor = course.GetInChildren<Environment>()->floor;
    ASSERT_TRUE(floor);
    const Mesh& sea = MeshOf(course, "Sea");
    for (const MeshVertex& vertex : sea.Vertices()) {
        // The sky is left out against a single height, so the sea has to be flat at that height.
        ASSERT_FLOAT_EQ(vertex.position.y, floor->height);
    }
    FloorMap cover = GroundOf(course);
    for (std::size_t first = 0; first < sea.Indices().size(); first += 3) {
        const auto corner = [&sea, first](std::size_t index) {
            return sea.Vertices()[sea.Indices()[first + index]].position;
        };
        cover.Add({corner(0), corner(1), corner(2)});
    }
    const Bounds& laid = course.Get<CoursePlan>()->bounds;
    int uncovered = 0;
    for (float x = floor->area.min.x; x <= floor->area.max.x; x += 4) {
        for (float z = floor->area.min.y; z <= floor->area.max.y; z += 4) {
            // Points under the course itself are not judged. The comparisons are strict, so a
            // point right on the bounds still needs land or sea.
            const bool underCourse = x > laid.min.x && x < laid.max.x && z > laid.min.z && z < laid.max.z;
            uncovered += !underCourse && cover.HeightsAt({x, z}).empty();
        }
    }
    EXPECT_EQ(uncovered, 0);
}

// A pillar reaches into the land, or down to the sea's bed, and no further: what the land hides of it is left out.
TEST_F(IslandTest, EachPillarStandsInTheLandOrOnTheSeaBed) {
    const Object& course = World::I->Root().AddChild(BuildTree(XmlNode::Parse(
        R"(<Scene><Course world="Forest"><tee at="0 0"/><hole at="0 30"/><route points="0 0, 0 30"/>
            <lane points="0 -2 3, 0 12 3, 0 20 0, 0 32 0" width="6"/></Course></Scene>)",
        "test.xml")));
    const FloorMap ground = GroundOf(course);
    const float seaBed = course.Get<CoursePlan>()->bounds.min.y - CoursePlan::PILLAR_DEPTH;
    const Mesh& supports = *course.Find("Layout/Supports")->Get<Model>()->GetMesh();

    // Each pillar's corners, by the pillar they belong to: the pillars stand further apart than they are wide.
    std::vector<std::vector<Vec3>> pillars;
    for (const MeshVertex& vertex : supports.Vertices()) {
        const Vec3 corner = vertex.position;
        const auto near = [corner](const std::vector<Vec3>& pillar) {
            // A corner belongs to a pillar if it lies within 2 units, in plan, of the first corner
            // found for it.
            return glm::distance(Plan(pillar.front()), Plan(corner)) < 2;
        };
        // Corners from the slab's depth upwards say nothing about where a pillar ends, so only
        // lower ones are grouped.
        if (corner.y < -CoursePlan::SLAB_DEPTH) {
            const auto pillar = std::ranges::find_if(pillars, near);
            pillar == pillars.end() ? pillars.push_back({corner}) : pillar->push_back(corner);
        }
    }
    ASSERT_GT(pillars.size(), 4U);
    int inLand = 0;
    for (const std::vector<Vec3>& pillar : pillars) {
        const float foot = std::ranges::min(pillar, {}, &Vec3::y).y;
        SCOPED_TRACE(fmt::format("the pillar at {} {}", pillar.front().x, pillar.front().z));
        // A pillar that reaches the sea bed is right whatever the land does there; the rest must
        // end inside the land.
        if (foot <= seaBed) {
            continue;
        }
        ++inLand;
        // Comparing floats for equality works here because foot is a copy of one of these corners'
        // heights.
        for (const Vec3& corner : pillar | std::views::filter([foot](Vec3 corner) { return corner.y == foot; })) {
            const std::vector<float> heights = ground.HeightsAt(Plan(corner));
            ASSERT_FALSE(heights.empty());
            EXPECT_LT(foot, std::ranges::max(heights));
        }
    }
    // At least one pillar must have ended in the land, or the checks above never ran.
    EXPECT_GT(inLand, 0);
}

TEST_F(IslandTest, OnlyTheCourseAndItsVariationDecideTheProps) {
    const auto props = [](std::string_view more) { return MeshOf(LaneWith(more), "PropsOnLand").Indices().size(); };
    // The number of indices stands for the number of props: the same course must give the same
    // count, another seed a different one.
    const std::size_t usual = props("");
    // Moves the shared random numbers on by one, so props drawn from them would most likely come
    // out different below.
    Random::I->Next();
    EXPECT_EQ(props(""), usual);
    EXPECT_NE(props(R"(<scenery seed="1"/>)"), usual);
    EXPECT_LT(props(R"(<scenery density="0.3"/>)"), usual * 2 / 3);
}

}  // namespace
}  // namespace vantorel
