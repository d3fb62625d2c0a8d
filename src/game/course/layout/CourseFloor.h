#pragma once

#include "game/course/layout/CourseDesign.h"

namespace vantorel {

/// Joins a course's lanes and greens into one surface.
///
/// All level floor of one height is united into a terrace. Each sloping run of a lane is a ramp, which shares its two
/// mouths with terraces. Edges that two of them share cancel out, and those that are left chain up into the outlines.
class CourseFloor {
public:
    static constexpr float CUP_RADIUS = 0.5f;
    static constexpr int CUP_SIDES = 24;
    static constexpr float POND_DEPTH = 0.45f;
    static constexpr float ISLAND_HEIGHT = 0.34f;

    /// Throws a ContentError where pieces do not fit together.
    explicit CourseFloor(const CourseDesign& design);

    struct Terrace {
        Region region;

        /// Where it is sunken.
        Region ponds;
    };

    /// Rows of points from left to right.
    struct Ramp {
        std::vector<std::vector<Vec3>> rows;
        std::vector<Facet> facets;
        SourceLine where;
    };

    /// The surface within an area as if nothing were sunken.
    std::vector<Facet> Within(const Region& region, const AreaDesign& area) const;

    /// The same for the area's own shape, in triangles small enough for its Mapping.
    std::vector<Facet> Under(const AreaDesign& area) const;

    /// By height.
    std::map<float, Terrace> terraces;
    std::vector<Ramp> ramps;

    /// The surface that the ball rolls on, which has an opening for the cup.
    std::vector<Facet> turf;
    std::vector<Facet> pondBeds;

    FloorMap map;
    Bounds bounds;
    Vec3 hole{0};

    /// Loops, each with the floor on its left.
    std::vector<std::vector<Vec3>> outlines;

private:
    void AddLane(const LaneDesign& lane);
    void AddLevel(float height, const Region& region);
    void AddRamp(std::span<const CrossSection> sections, const LaneDesign& lane);
    void Carve(const CourseDesign& design);
    void Cover(const CourseDesign::Spot& cup);
    void CheckHeadroom(const SourceLine& where) const;
};

}  // namespace vantorel
