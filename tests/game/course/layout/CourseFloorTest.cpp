/*
 * Builds course floors from short design texts and checks their areas, heights, outlines, rails
 * and error messages. DesignWith supplies a lane 6 wide and 26 long with a hole in it, and each
 * test adds its own pieces. The floor is made from the design, and the rails are then found from
 * the design and the floor together.
 */
#include <gmock/gmock.h>

#include "game/course/layout/CourseFloor.h"
#include "game/course/layout/RailRuns.h"
#include "game/course/layout/Routes.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

/// A straight lane from the tee to the hole, with `more` on line 3.
CourseDesign DesignWith(std::string_view more) {
    // Square ends add nothing beyond the outer points, so the lane runs from z -3 to 23 and covers
    // 6 * 26.
    const std::string text = fmt::format(R"(<Course world="Forest"><tee at="0 0"/><hole at="0 20"/>
        <route points="0 0, 0 20"/><lane points="0 -3, 0 23" width="6" start="Square" end="Square"/>
        {}</Course>)",
                                         more);
    CourseDesign design;
    Fields::Of(design).Read(XmlNode::Parse(text, "test.xml"), nullptr);
    return design;
}

// Half the upward part of the cross product is a triangle's area as seen from above, so a slope
// counts with its ground plan only. A facet turned downwards would be subtracted.
float AreaOf(const std::vector<Facet>& facets) {
    float area = 0;
    for (const auto& [a, b, c] : facets) {
        area += glm::cross(b - a, c - a).y / 2;
    }
    return area;
}

float LengthOf(const std::vector<RailRun>& runs, RailKind kind) {
    float length = 0;
    for (const RailRun& run : runs) {
        // The test of the kind inside the loop condition makes runs of another kind add nothing.
        for (std::size_t index = 1; run.kind == kind && index < run.path.size(); ++index) {
            length += glm::distance(run.path[index - 1], run.path[index]);
        }
    }
    return length;
}

TEST(CourseFloor, OverlappingPiecesCoverTheirUnionOnceLessCutsAndTheCup) {
    const CourseFloor floor(
        DesignWith(R"(<green at="0 10" size="16 10" round="0"/><cut at="5 10" size="2 2" round="0"/>)"));
    // The green adds 16 * 10 less the 6 * 10 it shares with the lane, which is 100. The cut takes
    // 4, and the cup takes a circle of radius 0.5, or PI / 4.
    EXPECT_NEAR(AreaOf(floor.turf), 6 * 26 + 10 * 10 - 2 * 2 - PI / 4, 0.02f);
    // One outline is the outer edge and the other the cut; the cup does not count as one.
    EXPECT_THAT(floor.outlines, SizeIs(2));
    EXPECT_THAT(floor.map.HeightsAt({5, 10}), IsEmpty());
    // The way at z 10 runs into the cut, which spans z 9 to 11. The one at z 7 passes beside it
    // and stays on the green.
    EXPECT_FALSE(floor.map.Connects({0, 0, 10}, {7, 0, 10}));
    EXPECT_TRUE(floor.map.Connects({0, 0, 7}, {7, 0, 7}));
}

TEST(CourseFloor, ASpiralThatCrossesTheLaneItLeftHasOneUnbrokenRail) {
    const CourseDesign design =
        DesignWith(R"(<lane points="0 15, 5 15, 11 15 1, 11 5 2.5, 5 5 3, -8 5" width="4" bend="5" bank="10"/>)");
    const CourseFloor floor(design);
    const std::vector<RailRun> runs = FindRailRuns(design, floor);
    ASSERT_THAT(runs, SizeIs(1));
    EXPECT_TRUE(runs.front().IsLoop());
    // The spiral returns over the lane at height 3, so this point has two floors, listed from the
    // lowest up.
    EXPECT_THAT(floor.map.HeightsAt({0, 5}), ElementsAre(0, 3));
    // The two points lie near the outer and inner edges of the banked stretch, so the outer one
    // must be higher.
    EXPECT_GT(floor.map.HeightsAt({12.8f, 10}).at(0), floor.map.HeightsAt({9.2f, 10}).at(0) + 0.3f);
    // Index 5 of the 11 points is at z 5, right under the crossing. A way that begins on the lower
    // floor must stay on it and not jump up to 3.
    EXPECT_EQ(FollowFloor({{}, {{{0, 0}}, {{0, 10}}}}, 11, floor.map)[5].y, 0);
}

TEST(CourseFloor, OpeningsFencesAndOpenEndsReplaceJustTheirStretchOfRail) {
    const CourseDesign design =
        DesignWith(R"(<opening at="3 10" size="1 4" round="0"/><fence at="-3 10" size="1 6" round="0"/>
        <opening at="3 2" size="1 2" height="5"/><lane points="0 18, 5 18, 8 18 1" width="2" end="Open"/>)");
    const std::vector<RailRun> runs = FindRailRuns(design, CourseFloor(design));
    // The first opening frees 4 units and the open lane end its width of 2. The opening at height
    // 5 is far above the rail and must take nothing.
    EXPECT_NEAR(LengthOf(runs, RailKind::None), 4 + 2, 0.3f);
    EXPECT_NEAR(LengthOf(runs, RailKind::Wooden), 6, 0.15f);
}

TEST(CourseFloor, APondHasAFlatBedEvenWhereItMeetsTheRail) {
    const CourseFloor floor(DesignWith(R"(<patch surface="Water" at="2 10" size="6 6"/>)"));
    // The pond reaches past the lane's edge at x 3. The second point is only 0.1 from that edge
    // and must still have the full depth.
    for (const Vec2& point : {Vec2(0.5f, 9), Vec2(2.9f, 11)}) {
        EXPECT_THAT(floor.map.HeightsAt(point), ElementsAre(FloatNear(-CourseFloor::POND_DEPTH, 1e-5f)));
    }
    // Turf and pond beds together must cover the lane exactly once, less the cup, with no gap or
    // overlap at the shore.
    EXPECT_NEAR(AreaOf(floor.turf) + AreaOf(floor.pondBeds), 6 * 26 - PI / 4, 0.02f);
}

TEST(CourseFloor, MistakesAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<lane points="0 0"/>)", "needs 2 points"},
        {R"(<lane points="9 0, 9 0, 9 9"/>)", "is there twice"},
        {R"(<lane points="9 0, 9 9, 9 2"/>)", "doubles back"},
        {R"(<lane points="9 0, 9 9, 10 9"/>)", "too tight"},
        {R"(<lane points="0 10, 2 10, 12 10 3"/>)", "the slope ends inside other floor"},
        {R"(<lane points="-9 10 0.6, 9 10 1"/>)", "no room between"},
        {R"(<green at="0 0"/>)", "needs one of"},
        {R"(<cut at="30 0" radius="1"/>)", "no level floor"},
        {R"(<patch surface="River" radius="1"/>)", "needs along"},
        {R"(<place what="elements/boost"/>)", "needs"},
        {R"(<hole at="2.8 20"/>)", "level, dry floor"},
    };
    for (const auto& [element, problem] : cases) {
        // Reading the design and building the floor both happen inside the lambda, so a mistake
        // may be reported by either of them.
        EXPECT_THAT([&] { CourseFloor{DesignWith(element)}; },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("test.xml:3"), HasSubstr(problem))))
            << element;
    }
}

}  // namespace
}  // namespace vantorel
