#pragma once

#include "engine/scene/Fields.h"
#include "game/course/layout/CenterLine.h"
#include "game/course/layout/CoursePlan.h"
#include "game/course/layout/Region.h"

// What a course file says, element by element. docs/courses.md explains each attribute.
namespace vantorel {

/// An element that remembers its line, for the mistakes that only show once the course is laid out.
struct Written {
    SourceLine where;
};

template <class T>
requires Record<T> && std::derived_from<T, Written>
void ReadField(T& value, const FieldSource& source) {
    if (!source.element) {
        source.Fail("must be a child element");
    }
    value.where = source.where;
    Fields::Of(value).Read(*source.element, source.scope);
    value.Check();
}

/// A smooth line through some points.
struct LineDesign : Written {
    void Describe(Fields& fields);
    void Check() const;
    CenterLine Line(float width = 0) const { return {points, bend, width}; }

    std::vector<CoursePoint> points;
    float bend = 6;
};

/// A strip of floor.
struct LaneDesign : LineDesign {
    /// An open end is square and has no rail.
    enum class End { Round, Square, Open };

    void Describe(Fields& fields);
    void Check() const;

    float width = 5;

    /// Degrees by which sloping bends lean inward.
    float bank = 0;
    End start = End::Round;
    End end = End::Round;
};

/// A shape on the ground: a circle, a rectangle, a rounded outline or a band along a line.
struct AreaDesign : Written {
    void Describe(Fields& fields);
    void Check() const;

    Region Shape() const;
    CenterLine Line() const { return {along, round.value_or(USUAL_BEND), width}; }

    /// The shape in parts over which Mapping is nearly linear.
    std::vector<Region> Pieces() const;

    /// From x and z to the area's own across and along, for textures.
    std::function<Vec2(Vec2)> Mapping() const;

    /// Whether floor of that height is meant.
    bool Reaches(float floorHeight) const;

    static constexpr float USUAL_BEND = 6;

    Vec2 at{0};
    float radius = 0;
    Vec2 size{0};
    float turn = 0;
    std::vector<Vec2> outline;
    std::vector<CoursePoint> along;
    float width = 3;
    std::optional<float> round;
    std::optional<float> height;
};

enum class PatchSurface { Sand, Ice, Chemical, Water, River };

/// Floor that is not turf.
struct PatchDesign : AreaDesign {
    void Describe(Fields& fields);
    void Check() const;
    bool IsSunken() const { return surface == PatchSurface::Water; }

    PatchSurface surface = PatchSurface::Sand;
};

/// An element or a prop: a template, and where it is dropped.
struct PlaceDesign {
    SourceLine where;
    CoursePoint at;
    float turn = 0;
    float lift = 0;

    /// The use of the template, with all other attributes and children.
    XmlNode use;
};

void ReadField(PlaceDesign& value, const FieldSource& source);

/// Pick-ups, evenly spread along a line.
struct TrailDesign : LineDesign {
    void Describe(Fields& fields);
    void Check() const;

    int count = 5;
};

/// A way beside the route.
struct BranchDesign : Written {
    void Describe(Fields& fields);
    void Check() const {}

    std::vector<LineDesign> stretches;
};

/// A whole course.
struct CourseDesign {
    void Describe(Fields& fields);

    CourseWorld world = CourseWorld::Forest;
    SceneryVariation scenery;
    std::vector<LaneDesign> lanes;
    std::vector<AreaDesign> greens;
    std::vector<AreaDesign> cuts;
    std::vector<AreaDesign> islands;
    std::vector<AreaDesign> openings;
    std::vector<AreaDesign> fences;
    std::vector<AreaDesign> bridges;
    std::vector<PatchDesign> patches;
    std::vector<PlaceDesign> placed;
    std::vector<TrailDesign> gems;
    std::vector<TrailDesign> coins;
    std::vector<LineDesign> route;
    std::vector<BranchDesign> branches;

    /// The tee or the hole.
    struct Spot : Written {
        void Describe(Fields& fields) { fields.Require("at", at); }
        void Check() const {}

        CoursePoint at;
    };
    Spot tee;
    Spot hole;
};

/// The floor at a point: the highest there, or the one nearest to the point's own height. Throws a ContentError.
Vec3 Drop(const CoursePoint& point, const FloorMap& floor, const SourceLine& where);

}  // namespace vantorel
