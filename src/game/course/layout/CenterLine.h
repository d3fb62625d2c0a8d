#pragma once

#include <span>

#include "engine/render/world/Outline.h"
#include "game/course/layout/FloorMap.h"

namespace vantorel {

struct FieldSource;

/// A point as a course file gives it: "x z", "x z height" or "x z height width".
struct CoursePoint {
    Vec2 at{0};
    std::optional<float> height;
    std::optional<float> width;
};

void ReadField(CoursePoint& value, const FieldSource& source);

/// A cut across a centre line.
struct CrossSection {
    Vec2 at{0};
    Vec2 direction{0, 1};
    float along = 0;
    float height = 0;
    float width = 0;

    /// One over the radius of the bend; positive where the line turns right.
    float curvature = 0;

    Vec2 Rightward() const { return {direction.y, -direction.x}; }

    /// From -1 at the left edge to 1 at the right.
    Vec2 Across(float share) const { return at + Rightward() * (share * width / 2); }
};

/// Straight legs through some points, joined by arcs. Heights and widths glide from point to point and never overshoot,
/// so between two points of one height the line is dead level.
class CenterLine {
public:
    /// A point keeps the height and width of the one before unless it gives its own. Each bend has the radius `bend`,
    /// or the largest that its legs have room for. Needs two points or more, each apart from the last.
    CenterLine(const std::vector<CoursePoint>& points, float bend, float width = 0, float height = 0);

    /// Less than a unit apart, with one at each of the points.
    const std::vector<CrossSection>& Sections() const { return sections; }
    float Length() const { return sections.back().along; }
    Vec2 At(float along) const;

    /// How far right of the line a point is, and how far along it.
    Vec2 Locate(Vec2 point) const;

private:
    void AddStraight(Vec2 to);
    void AddArc(float radius, float radians);
    void Glide(const std::vector<std::size_t>& knots, const std::vector<float>& values, float CrossSection::*field);

    std::vector<CrossSection> sections;
};

/// The ground that some neighbouring sections span.
Outline StripOutline(std::span<const CrossSection> sections);

/// Rounds each corner as far as `radius`, or as its sides have room for.
Outline RoundedOutline(const Outline& corners, float radius);

}  // namespace vantorel
