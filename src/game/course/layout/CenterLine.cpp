/*
 * Turns a few course points into a dense row of cross sections, and rounds closed outlines with
 * the same corner fitting. The constructor first fits a radius to each corner, then lays straights
 * and arcs, each of which carries on from the last section. Only then can heights and widths be
 * spread, as that needs the finished distances along the line. At and Locate read the result.
 */
#include "game/course/layout/CenterLine.h"

#include <ranges>

#include "engine/scene/FieldSource.h"

namespace vantorel {
namespace {

constexpr float LONGEST_STEP = 0.75f;
constexpr float WIDEST_STEP_RADIANS = 0.16f;
// Lengths below this count as nothing, and it is the least divisor where a length or reach could
// be zero.
constexpr float NEGLIGIBLE = 0.005f;

/// Positive to the right.
float TurnRadians(Vec2 before, Vec2 corner, Vec2 after) {
    return -glm::radians(SignedAngle(corner - before, after - corner));
}

// A quarter turn takes (0, 1) to (1, 0).
Vec2 TurnedRight(Vec2 vector, float radians) {
    return vector * std::cos(radians) + Vec2(vector.y, -vector.x) * std::sin(radians);
}

int ArcSteps(float radius, float radians) {
    // The stricter of two limits wins: the angle per step on tight arcs, the length per step on
    // arcs wider than about 4.7. A quarter turn takes 10 steps at radius 2 and 19 at radius 9. No
    // turn gives 0 steps.
    return static_cast<int>(std::ceil(std::abs(radians) * std::max(1 / WIDEST_STEP_RADIANS, radius / LONGEST_STEP)));
}

/// An arc that takes the place of a corner.
struct Bend {
    float radians = 0;
    float radius = 0;

    /// How far before and after the corner an arc of radius 1 begins and ends.
    float UnitReach() const { return std::tan(std::abs(radians) / 2); }
    // A right-angled corner of radius 3 begins its arc 3 before the corner, a 60 degree one only
    // 1.73 before.
    float Reach() const { return radius * UnitReach(); }
};

/// Two bends share the leg between them. The ends of an open line do not bend.
std::vector<Bend> FitBends(const Outline& corners, float radius, bool isLoop) {
    const std::size_t count = corners.size();
    std::vector<Bend> bends(count, {0, radius});
    for (std::size_t index = isLoop ? 0 : 1; index < (isLoop ? count : count - 1); ++index) {
        bends[index].radians =
            TurnRadians(corners[(index + count - 1) % count], corners[index], corners[(index + 1) % count]);
    }
    for (std::size_t index = 0; index < (isLoop ? count : count - 1); ++index) {
        const std::size_t next = (index + 1) % count;
        // The lower bound prevents a division by zero where neither corner turns.
        const float reaches = std::max(NEGLIGIBLE, bends[index].UnitReach() + bends[next].UnitReach());
        const float largest = glm::distance(corners[index], corners[next]) / reaches;
        // Each corner is cut down by both its legs, and radii only ever shrink, so an earlier leg
        // still fits. A leg of 10 between two right angles allows 10 / (1 + 1) = 5 to each, and
        // the two arcs then meet in its middle.
        bends[index].radius = std::min(bends[index].radius, largest);
        bends[next].radius = std::min(bends[next].radius, largest);
    }
    return bends;
}

std::vector<float> Carried(const std::vector<CoursePoint>& points, std::optional<float> CoursePoint::*field,
                           float value) {
    std::vector<float> values;
    for (const CoursePoint& point : points) {
        // With a default of 0, the heights none, 2, none become 0, 2, 2.
        value = (point.*field).value_or(value);
        values.push_back(value);
    }
    return values;
}

/// The slope at a point between two legs, with which a cubic does not overshoot.
float JointSlope(float before, float after) {
    // The harmonic mean leans to the gentler leg: slopes 1 and 3 give 1.5. Where the line turns
    // from rising to falling, or one leg is level, the slope is 0, so a peak lies exactly on its
    // point. The test also keeps the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

void ReadField(CoursePoint& value, const FieldSource& source) {
    std::array<float, 4> numbers{};
    const std::size_t count = source.ReadNumbers(numbers, 2);
    value.at = {numbers[0], numbers[1]};
    // The count decides, not the value, so a height given as 0 still differs from none and is not
    // replaced by the one before.
    value.height = count > 2 ? std::optional(numbers[2]) : std::nullopt;
    value.width = count > 3 ? std::optional(numbers[3]) : std::nullopt;
}

CenterLine::CenterLine(const std::vector<CoursePoint>& points, float bend, float width, float height) {
    Outline corners;
    std::ranges::transform(points, std::back_inserter(corners), &CoursePoint::at);
    const std::vector<Bend> bends = FitBends(corners, bend, false);

    // AddStraight and AddArc both start from the last section, so one must exist before the loop.
    sections.push_back({corners[0], Normalized(corners[1] - corners[0])});
    std::vector<std::size_t> knots{0};
    for (std::size_t index = 1; index < corners.size(); ++index) {
        // Stops where the arc begins. The last point has no turn, so its reach is 0 and the line
        // runs right up to it.
        AddStraight(corners[index] - Normalized(corners[index] - corners[index - 1]) * bends[index].Reach());
        // The arc is laid in two halves so that a section falls on its middle. That section is the
        // knot at which the point's own height and width hold. Without a bend, both halves add
        // nothing and the knot is the end of the straight.
        AddArc(bends[index].radius, bends[index].radians / 2);
        knots.push_back(sections.size() - 1);
        AddArc(bends[index].radius, bends[index].radians / 2);
    }
    Glide(knots, Carried(points, &CoursePoint::height, height), &CrossSection::height);
    Glide(knots, Carried(points, &CoursePoint::width, width), &CrossSection::width);
}

void CenterLine::AddStraight(Vec2 to) {
    // A copy, since adding sections may move the vector's contents and leave a reference dangling.
    const CrossSection start = sections.back();
    const float length = glm::distance(start.at, to);
    // A leg used up by its bends adds no section, which also avoids normalizing a vector of almost
    // no length. A length of 2 takes 3 steps of 0.67.
    const int steps = length < NEGLIGIBLE ? 0 : static_cast<int>(std::ceil(length / LONGEST_STEP));
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        sections.push_back({Lerp(start.at, to, share), Normalized(to - start.at), start.along + length * share});
    }
}

void CenterLine::AddArc(float radius, float radians) {
    if (std::abs(radians) * radius < NEGLIGIBLE) {
        return;
    }
    const CrossSection start = sections.back();
    const float signedRadius = std::copysign(radius, radians);
    // The signed radius puts the pivot right of the line for a right turn and left of it for a
    // left one.
    const Vec2 pivot = start.at + start.Rightward() * signedRadius;
    const int steps = ArcSteps(radius, radians);
    for (int step = 1; step <= steps; ++step) {
        const float turned = radians * static_cast<float>(step) / static_cast<float>(steps);
        // Angle and signed radius share their sign, so the distance grows in left turns too: -0.5
        // * -4 = 2.
        sections.push_back({.at = pivot + TurnedRight(start.at - pivot, turned),
                            .direction = TurnedRight(start.direction, turned),
                            .along = start.along + turned * signedRadius,
                            .curvature = 1 / signedRadius});
    }
}

void CenterLine::Glide(const std::vector<std::size_t>& knots, const std::vector<float>& values,
                       float CrossSection::*field) {
    const std::size_t lastLeg = knots.size() - 2;
    const auto length = [&](std::size_t leg) {
        // Two knots may fall on the same section, which would make the length zero.
        return std::max(NEGLIGIBLE, sections[knots[leg + 1]].along - sections[knots[leg]].along);
    };
    const auto slope = [&](std::size_t leg) { return (values[leg + 1] - values[leg]) / length(leg); };
    for (std::size_t leg = 0; leg <= lastLeg; ++leg) {
        const float rise = values[leg + 1] - values[leg];
        // Slopes are scaled by the leg's length because t runs from 0 to 1 over the leg. The outer
        // ends have no neighbour and take their own leg's slope, so a line of a single leg comes
        // out as a plain straight ramp.
        const float leaving = length(leg) * (leg == 0 ? slope(leg) : JointSlope(slope(leg - 1), slope(leg)));
        const float arriving = length(leg) * (leg == lastLeg ? slope(leg) : JointSlope(slope(leg), slope(leg + 1)));
        // The leg's last knot is left to the next leg, which sets it at t = 0. The very last one
        // is set after the loop.
        for (std::size_t index = knots[leg]; index < knots[leg + 1]; ++index) {
            const float t = (sections[index].along - sections[knots[leg]].along) / length(leg);
            sections[index].*field =
                values[leg] + rise * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
        }
    }
    sections.back().*field = values.back();
}

Vec2 CenterLine::At(float along) const {
    // The search leaves out the first and last sections, so its result has a section before it and
    // is at most the last one, even for a distance off either end.
    const auto after =
        std::ranges::lower_bound(sections.begin() + 1, sections.end() - 1, along, {}, &CrossSection::along);
    const auto before = after - 1;
    return Lerp(before->at, after->at, InverseLerp(before->along, after->along, along));
}

Vec2 CenterLine::Locate(Vec2 point) const {
    const CrossSection& nearest =
        *std::ranges::min_element(sections, {}, [&](const auto& section) { return glm::distance(section.at, point); });
    const Vec2 offset = point - nearest.at;
    // The line is taken as straight around the nearest section. If that lies at (0, 5), 5 along
    // and heading (0, 1), the point (1, 5.2) gives 1 to the right and 5.2 along. Past the ends the
    // distance can be negative or exceed Length().
    return {glm::dot(offset, nearest.Rightward()), nearest.along + glm::dot(offset, nearest.direction)};
}

Outline StripOutline(std::span<const CrossSection> sections) {
    Outline outline;
    for (const CrossSection& section : sections) {
        outline.push_back(section.Across(1));
    }
    // Back along the left edge, so that the ring does not cross itself.
    for (const CrossSection& section : sections | std::views::reverse) {
        outline.push_back(section.Across(-1));
    }
    return outline;
}

Outline RoundedOutline(const Outline& corners, float radius) {
    const std::vector<Bend> bends = FitBends(corners, radius, true);
    Outline outline;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Bend& bend = bends[index];
        // The heading of the side that leads into the corner; the first corner's comes from the
        // last one.
        const Vec2 direction = Normalized(corners[index] - corners[(index + corners.size() - 1) % corners.size()]);
        const Vec2 start = corners[index] - direction * bend.Reach();
        const Vec2 pivot = start + Vec2(direction.y, -direction.x) * std::copysign(bend.radius, bend.radians);
        // At least one step, so that a corner without a turn still yields its point and nothing is
        // divided by zero.
        const int steps = std::max(1, ArcSteps(bend.radius, bend.radians));
        for (int step = 0; step <= steps; ++step) {
            const float turned = bend.radians * static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 point = pivot + TurnedRight(start - pivot, turned);
            // Arcs that meet in the middle of a side share a point, and the last arc may end where
            // the first began. Such repeats are dropped; the ring closes without repeating its
            // first point.
            if (outline.empty() ||
                std::min(glm::distance(point, outline.back()), glm::distance(point, outline.front())) > NEGLIGIBLE) {
                outline.push_back(point);
            }
        }
    }
    return outline;
}

}  // namespace vantorel
