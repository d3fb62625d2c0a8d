/*
 * Reads the elements of a course into design structs and turns them into lines, regions and
 * texture mappings. Where an element has a Check, it runs as soon as the fields are read, so
 * Shape, Pieces and Mapping can count on points that lie apart and on exactly one kind of shape.
 * What depends on the joined floor waits until later: Drop needs a finished FloorMap.
 */
#include "game/course/layout/CourseDesign.h"

namespace vantorel {
namespace {

constexpr float SHORTEST_LEG = 0.1f;
constexpr float SHARPEST_CORNER = 170;
constexpr float FARTHEST_POINT = 1000;
constexpr float NARROWEST_LANE = 1;
constexpr float TIGHTEST_INNER_RADIUS = 0.25f;
constexpr float USUAL_ROUNDING = 1.5f;
constexpr float HEIGHT_REACH = 0.75f;
constexpr int CIRCLE_SIDES = 48;

// Each point is compared with the one or two before it. For 0 0, 5 0 and 1 0 the legs are 5 0 and
// -4 0, which differ by 180 degrees, above the 170 allowed.
void CheckCorners(const Outline& corners, std::size_t fewest, const SourceLine& where) {
    if (corners.size() < fewest) {
        where.Fail(fmt::format("needs {} points or more", fewest));
    }
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2& at = corners[index];
        if (glm::length(at) > FARTHEST_POINT) {
            where.Fail(fmt::format("the point {} {} is too far out", at.x, at.y));
        }
        // Has to precede the angle check, which needs two legs long enough to have a direction.
        if (index > 0 && glm::distance(at, corners[index - 1]) < SHORTEST_LEG) {
            where.Fail(fmt::format("the point {} {} is there twice", at.x, at.y));
        }
        if (index > 1 &&
            std::abs(SignedAngle(corners[index - 1] - corners[index - 2], at - corners[index - 1])) > SHARPEST_CORNER) {
            where.Fail(fmt::format("the line doubles back on its way to {} {}", at.x, at.y));
        }
    }
}

void CheckLine(const std::vector<CoursePoint>& points, const SourceLine& where) {
    Outline corners;
    std::ranges::transform(points, std::back_inserter(corners), &CoursePoint::at);
    CheckCorners(corners, 2, where);
}

Outline RectangleCorners(Vec2 center, Vec2 size, float turn) {
    Outline corners;
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        corners.push_back(center + Plan(AngleAxis(turn, UP) * Raised(side * size / 2.0f, 0)));
    }
    return corners;
}

// An absent attribute leaves the value at its default. One that is read is removed, so that it is
// not passed on with the template's use.
template <class T>
void TakeAttribute(XmlNode& element, std::string_view name, T& value) {
    if (const XmlAttribute* attribute = element.Attribute(name)) {
        ReadField(value, FieldSource::Of(*attribute, nullptr));
        element.Remove(name);
    }
}

}  // namespace

void LineDesign::Describe(Fields& fields) {
    fields.Require("points", points);
    fields.Add("bend", bend);
}

void LineDesign::Check() const {
    CheckLine(points, where);
    if (bend <= 0) {
        where.Fail("bend must be above 0");
    }
}

void LaneDesign::Describe(Fields& fields) {
    LineDesign::Describe(fields);
    fields.Add("width", width);
    fields.Add("bank", bank);
    fields.Add("start", start);
    fields.Add("end", end);
}

void LaneDesign::Check() const {
    LineDesign::Check();
    const CenterLine line = Line(width);
    for (const CrossSection& section : line.Sections()) {
        if (section.width < NARROWEST_LANE) {
            where.Fail(fmt::format("the lane is too narrow at {:.1f} {:.1f}", section.at.x, section.at.y));
        }
        // Curvature is one over the radius, so the inner edge keeps a radius of at least 0.25. For
        // a lane 5 wide, a bend of radius 2.5 gives 0.4 * 2.75 = 1.1 and fails.
        if (std::abs(section.curvature) * (section.width / 2 + TIGHTEST_INNER_RADIUS) > 1) {
            where.Fail(
                fmt::format("the bend at {:.1f} {:.1f} is too tight for the lane's width", section.at.x, section.at.y));
        }
    }
}

void AreaDesign::Describe(Fields& fields) {
    fields.Add("at", at);
    fields.Add("radius", radius);
    fields.Add("size", size);
    fields.Add("turn", turn);
    fields.Add("outline", outline);
    fields.Add("along", along);
    fields.Add("width", width);
    fields.Add("round", round);
    fields.Add("height", height);
}

void AreaDesign::Check() const {
    // A size counts only when both of its sides are above 0. A radius together with a size makes
    // two and fails, as does an area with none of the four.
    const std::array given{radius > 0, size.x > 0 && size.y > 0, !outline.empty(), !along.empty()};
    if (std::ranges::count(given, true) != 1) {
        where.Fail("needs one of radius, size, outline and along");
    }
    if (!outline.empty()) {
        CheckCorners(outline, 3, where);
    }
    if (!along.empty()) {
        CheckLine(along, where);
    }
}

// Counts on Check having left one kind, so a rectangle is what remains. `round` rounds corners
// here, by 1.5 if not given, but for a band it is the bend of the line, with 6 as its default.
Region AreaDesign::Shape() const {
    if (radius > 0) {
        return Region(CircleOutline(at, radius, CIRCLE_SIDES));
    }
    if (!along.empty()) {
        return Region(StripOutline(Line().Sections()));
    }
    const Outline corners = outline.empty() ? RectangleCorners(at, size, turn) : outline;
    return Region(RoundedOutline(corners, round.value_or(USUAL_ROUNDING)));
}

std::vector<Region> AreaDesign::Pieces() const {
    if (along.empty()) {
        return {Shape()};
    }
    const CenterLine line = Line();
    std::vector<Region> pieces;
    for (std::size_t first = 0; first + 1 < line.Sections().size(); ++first) {
        pieces.emplace_back(StripOutline(std::span(line.Sections()).subspan(first, 2)));
    }
    return pieces;
}

// Both functions hold copies, so they may outlive the area. Without a line only the turn is
// undone; `at` is not subtracted, so the texture stays anchored to the course's origin.
std::function<Vec2(Vec2)> AreaDesign::Mapping() const {
    if (along.empty()) {
        return [back = AngleAxis(-turn, UP)](Vec2 point) { return Plan(back * Raised(point, 0)); };
    }
    return std::bind_front(&CenterLine::Locate, Line());
}

// Without a height, floor at every height is meant. Height 2 reaches floor at 1.5 but not at 1.25,
// as a difference of exactly 0.75 is already too much.
bool AreaDesign::Reaches(float floorHeight) const {
    return !height || std::abs(floorHeight - *height) < HEIGHT_REACH;
}

void PatchDesign::Describe(Fields& fields) {
    AreaDesign::Describe(fields);
    fields.Require("surface", surface);
}

void PatchDesign::Check() const {
    AreaDesign::Check();
    if (surface == PatchSurface::River && along.empty()) {
        where.Fail("a river needs along, to know which way it flows");
    }
}

void ReadField(PlaceDesign& value, const FieldSource& source) {
    if (!source.element || !source.element->Attribute("what") || !source.element->Attribute("at")) {
        source.where.Fail("<place> needs \"what\" and \"at\"");
    }
    value.where = source.where;
    value.use = *source.element;
    value.use.name = "Object";
    std::string what;
    TakeAttribute(value.use, "what", what);
    TakeAttribute(value.use, "at", value.at);
    TakeAttribute(value.use, "turn", value.turn);
    TakeAttribute(value.use, "lift", value.lift);
    // An element with what="ramp" and speed="2" ends up as an Object with template="courses/ramp"
    // and speed="2".
    value.use.Set({"template", "courses/" + what, source.where});
}

void TrailDesign::Describe(Fields& fields) {
    LineDesign::Describe(fields);
    fields.Add("count", count);
}

void TrailDesign::Check() const {
    LineDesign::Check();
    if (count < 2) {
        where.Fail("count must be 2 or more");
    }
}

void BranchDesign::Describe(Fields& fields) {
    fields.Require("route", stretches);
}

void CourseDesign::Describe(Fields& fields) {
    // Lanes and greens are both optional here, but without either there is no level floor to hold
    // the hole, and CourseFloor fails.
    fields.Require("world", world);
    fields.Add("scenery", scenery);
    fields.Require("tee", tee);
    fields.Require("hole", hole);
    fields.Require("route", route);
    fields.Add("branch", branches);
    fields.Add("lane", lanes);
    fields.Add("green", greens);
    fields.Add("cut", cuts);
    fields.Add("island", islands);
    fields.Add("opening", openings);
    fields.Add("fence", fences);
    fields.Add("bridge", bridges);
    fields.Add("patch", patches);
    fields.Add("place", placed);
    fields.Add("gems", gems);
    fields.Add("coins", coins);
}

Vec3 Drop(const CoursePoint& point, const FloorMap& floor, const SourceLine& where) {
    // Asking from 1000 up makes the highest floor the nearest. With floors at 0 and 3, a point of
    // height 1 lands on 0 and one without a height on 3.
    const std::optional<float> height = floor.HeightNear(Raised(point.at, point.height.value_or(FARTHEST_POINT)));
    if (!height) {
        where.Fail(fmt::format("there is no floor at {:.1f} {:.1f}", point.at.x, point.at.y));
    }
    return Raised(point.at, *height);
}

}  // namespace vantorel
