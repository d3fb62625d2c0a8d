/*
 * Does set operations on areas of the plan by rounding their corners to an integer grid, handing
 * them to Clipper and scaling the result back. The rings kept here come out of Clipper, with outer
 * borders and holes running opposite ways; the operators, Grown and Facets feed them back in and
 * rely on that. Contains and DistanceToEdge work on the rings directly, and Clip joins both worlds
 * by cutting in the plan and restoring heights afterwards.
 */
#include "game/course/layout/Region.h"

#include <utility>

#include <clipper.hpp>

#include "engine/core/Bounds.h"

namespace vantorel {
namespace {

namespace Clip2D = ClipperLib;

// A power of two, so that grid points divide into floats without rounding, as long as coordinates
// stay within 16384 units.
constexpr float GRID_LINES_A_UNIT = 1024;
constexpr double MITRE_LIMIT = 2;
constexpr double ARC_TOLERANCE = 0.01 * GRID_LINES_A_UNIT;

Clip2D::Paths PathsOf(const std::vector<Outline>& rings) {
    Clip2D::Paths paths;
    for (const Outline& ring : rings) {
        Clip2D::Path& path = paths.emplace_back();
        for (const Vec2& corner : ring) {
            path.emplace_back(std::lround(corner.x * GRID_LINES_A_UNIT), std::lround(corner.y * GRID_LINES_A_UNIT));
        }
    }
    return paths;
}

Outline RingOf(const Clip2D::Path& path) {
    Outline ring;
    for (const Clip2D::IntPoint& corner : path) {
        ring.push_back(Vec2(corner.X, corner.Y) / GRID_LINES_A_UNIT);
    }
    return ring;
}

std::vector<Outline> RingsOf(const Clip2D::Paths& paths) {
    std::vector<Outline> rings;
    std::ranges::transform(paths, std::back_inserter(rings), RingOf);
    return rings;
}

// The nonzero rule keeps an outline filled where it overlaps itself and does not care which way
// round it runs. Holes of earlier results still work, as their opposite direction brings the
// winding inside them back to 0.
std::vector<Outline> Combined(const std::vector<Outline>& first, Clip2D::ClipType operation,
                              const std::vector<Outline>& second) {
    Clip2D::Clipper clipper;
    clipper.AddPaths(PathsOf(first), Clip2D::ptSubject, true);
    clipper.AddPaths(PathsOf(second), Clip2D::ptClip, true);
    Clip2D::Paths result;
    clipper.Execute(operation, result, Clip2D::pftNonZero);
    return RingsOf(result);
}

Bounds FlatBounds(const std::vector<Outline>& rings) {
    Bounds bounds;
    for (const Outline& ring : rings) {
        for (const Vec2& corner : ring) {
            bounds.Add(Raised(corner, 0));
        }
    }
    return bounds;
}

}  // namespace

Vec2 Region::Snapped(Vec2 point) {
    // The same grid as in PathsOf, so a snapped point comes through the operations unchanged: 0.3
    // becomes 307 / 1024, about 0.2998.
    return glm::round(point * GRID_LINES_A_UNIT) / GRID_LINES_A_UNIT;
}

Region::Region(const Outline& outline) : rings(Combined({outline}, Clip2D::ctUnion, {})) {}

Region Region::operator+(const Region& other) const {
    Region result;
    result.rings = Combined(rings, Clip2D::ctUnion, other.rings);
    return result;
}

Region Region::operator-(const Region& other) const {
    Region result;
    result.rings = Combined(rings, Clip2D::ctDifference, other.rings);
    return result;
}

Region Region::operator&(const Region& other) const {
    Region result;
    result.rings = Combined(rings, Clip2D::ctIntersection, other.rings);
    return result;
}

Region Region::Grown(float distance) const {
    Clip2D::ClipperOffset offset(MITRE_LIMIT, ARC_TOLERANCE);
    // Growing moves outer borders outward and makes holes smaller, with rounded corners. Shrinking
    // by more than a piece's half width makes that piece vanish.
    offset.AddPaths(PathsOf(rings), Clip2D::jtRound, Clip2D::etClosedPolygon);
    Clip2D::Paths paths;
    offset.Execute(paths, distance * GRID_LINES_A_UNIT);
    Region result;
    result.rings = RingsOf(paths);
    return result;
}

bool Region::Contains(Vec2 point) const {
    bool isInside = false;
    for (const Outline& ring : rings) {
        Vec2 from = ring.back();
        for (const Vec2& to : ring) {
            // Counts the edges to the right of the point; an odd number means inside, so holes
            // cancel out. Comparing with > at both ends counts a shared corner just once and skips
            // level edges, which would divide by zero. In a square from 0 to 2, the point (1, 1)
            // has only the edge at x = 2 to its right.
            if ((from.y > point.y) != (to.y > point.y)) {
                isInside ^= point.x < LerpUnclamped(from.x, to.x, (point.y - from.y) / (to.y - from.y));
            }
            from = to;
        }
    }
    return isInside;
}

float Region::DistanceToEdge(Vec2 point) const {
    // A region without rings gives this largest float.
    float shortest = std::numeric_limits<float>::max();
    for (const Outline& ring : rings) {
        Vec2 from = ring.back();
        for (const Vec2& to : ring) {
            // The exchange passes on the old start and moves it to this corner for the next edge.
            shortest = std::min(shortest, DistanceToSegment(point, std::exchange(from, to), to));
        }
    }
    return shortest;
}

std::vector<Facet> Region::Facets(float height) const {
    Clip2D::Clipper clipper(Clip2D::ioStrictlySimple);
    clipper.AddPaths(PathsOf(rings), Clip2D::ptSubject, true);
    Clip2D::PolyTree tree;
    clipper.Execute(Clip2D::ctUnion, tree, Clip2D::pftNonZero);

    std::vector<Facet> facets;
    // The walk also reaches islands inside holes, which are pieces of their own. Holes are skipped
    // here because each is handed to the triangulation together with the piece around it.
    for (const Clip2D::PolyNode* piece = tree.GetFirst(); piece; piece = piece->GetNext()) {
        if (piece->IsHole()) {
            continue;
        }
        std::vector<Outline> holes;
        for (const Clip2D::PolyNode* hole : piece->Childs) {
            holes.push_back(RingOf(hole->Contour));
        }
        for (const auto& [a, b, c] : Triangulate(RingOf(piece->Contour), holes)) {
            facets.push_back({Raised(a, height), Raised(b, height), Raised(c, height)});
        }
    }
    return facets;
}

std::vector<Facet> Region::Clip(const std::vector<Facet>& facets) const {
    const Bounds bounds = FlatBounds(rings);
    std::vector<Facet> clipped;
    for (const Facet& facet : facets) {
        const Outline corners{Plan(facet[0]), Plan(facet[1]), Plan(facet[2])};
        if (!bounds.Overlaps(FlatBounds({corners}))) {
            continue;
        }
        for (Facet part : (Region(corners) & *this).Facets(0)) {
            for (Vec3& corner : part) {
                // The cut was made at height 0, so each corner gets its height back from the
                // triangle it came from.
                corner.y = HeightOn(facet, Plan(corner));
            }
            clipped.push_back(part);
        }
    }
    return clipped;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // A segment of no length would divide by zero; share 0 measures to its single point.
    const float share = way == Vec2(0) ? 0 : glm::dot(point - from, way) / glm::dot(way, way);
    return glm::distance(point, Lerp(from, to, share));
}

}  // namespace vantorel
