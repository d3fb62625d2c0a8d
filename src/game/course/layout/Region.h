#pragma once

#include "engine/render/world/Outline.h"
#include "game/course/layout/FloorMap.h"

namespace vantorel {

/// A part of the plane of x and z, of any number of pieces and holes.
class Region {
public:
    /// Corners lie on a grid this fine, so that those which should coincide do so exactly.
    static Vec2 Snapped(Vec2 point);

    Region() = default;

    /// The outline may run either way round, and may overlap itself.
    explicit Region(const Outline& outline);

    Region operator+(const Region& other) const;
    Region operator-(const Region& other) const;
    Region operator&(const Region& other) const;

    /// A negative distance shrinks it.
    Region Grown(float distance) const;

    bool IsEmpty() const { return rings.empty(); }
    bool Contains(Vec2 point) const;
    float DistanceToEdge(Vec2 point) const;

    /// Each has the region on its left.
    const std::vector<Outline>& Rings() const { return rings; }

    /// Level triangles that cover it.
    std::vector<Facet> Facets(float height) const;

    /// What lies within the region of some triangles, at their own heights.
    std::vector<Facet> Clip(const std::vector<Facet>& facets) const;

private:
    std::vector<Outline> rings;
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

}  // namespace vantorel
