/*
 * Cuts a polygon with holes into clockwise triangles by clipping ears. Triangulate winds the
 * outline clockwise and its holes the other way, joins each hole to the ring by a cut that is
 * walked twice, and then takes one ear after another until none is left. The tests for sides,
 * crossings and ears all rest on the sign of Turn, so its sense must not change alone.
 */
#include "engine/render/world/Outline.h"

namespace vantorel {
namespace {

using Corners = std::array<Vec2, 3>;

/// Positive where the way from `a` over `b` to `c` turns clockwise.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    // Twice the signed area of the triangle, and zero on a straight line: (0, 0) over (0, 1) to
    // (1, 1) gives 1 * 1 - 0 * 1 = 1, a clockwise turn.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// The size is added before 1 is taken away because the index is unsigned: in a ring of five, index
// 0 gives corners 4, 0 and 1.
Corners CornerAt(const Outline& ring, std::size_t index) {
    return {ring[(index + ring.size() - 1) % ring.size()], ring[index], ring[(index + 1) % ring.size()]};
}

// Whether the point lies on the inner side of a clockwise ring, as seen from this corner. A convex
// corner needs it right of both edges; at a reflex one, right of either is enough.
bool OpensToward(const Corners& corner, Vec2 point) {
    const bool insideFirst = Turn(corner[0], corner[1], point) > 0;
    const bool insideSecond = Turn(corner[1], corner[2], point) > 0;
    return Turn(corner[0], corner[1], corner[2]) > 0 ? insideFirst && insideSecond : insideFirst || insideSecond;
}

// Only a true crossing counts. Where an end merely touches an edge a product is zero, so a cut is
// not stopped by the edges that meet at its own end.
bool Crosses(const Outline& ring, Vec2 from, Vec2 to) {
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Vec2& a = ring[index];
        const Vec2& b = ring[(index + 1) % ring.size()];
        if (Turn(from, to, a) * Turn(from, to, b) < 0 && Turn(a, b, from) * Turn(a, b, to) < 0) {
            return true;
        }
    }
    return false;
}

/// Makes a hole part of the ring, by a cut from its first corner to the nearest one in sight further right.
void Join(Outline& ring, Outline hole) {
    const Vec2 start = hole.front();
    std::size_t nearest = 0;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const float length = glm::distance(ring[index], start);
        if (length < shortest && ring[index].x >= start.x && OpensToward(CornerAt(ring, index), start) &&
            !Crosses(ring, start, ring[index])) {
            nearest = index;
            shortest = length;
        }
    }
    // With r1 as the nearest corner, a ring r0 r1 r2 and a hole h0 h1 h2 become r0 r1 h0 h1 h2 h0
    // r1 r2. Both ends of the cut appear twice, so the ring grows by the hole's corners and two
    // more.
    hole.push_back(start);
    hole.insert(hole.begin(), ring[nearest]);
    ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(nearest), hole.begin(), hole.end());
}

bool IsEar(const Outline& ring, const Corners& ear) {
    const auto isCovered = [&ear](Vec2 point) {
        // Points equal to a corner of the ear are passed over by value, not by index, since joined
        // holes leave doubled corners in the ring. Any other point on an edge does block the ear.
        return std::ranges::count(ear, point) == 0 && Turn(ear[0], ear[1], point) >= 0 &&
               Turn(ear[1], ear[2], point) >= 0 && Turn(ear[2], ear[0], point) >= 0;
    };
    return Turn(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(ring, isCovered);
}

/// The ear with the shortest cut, which keeps triangles plump.
std::optional<std::size_t> BestEar(const Outline& ring) {
    std::optional<std::size_t> best;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Corners ear = CornerAt(ring, index);
        const float cut = glm::distance(ear[0], ear[2]);
        if (cut < shortest && IsEar(ring, ear)) {
            best = index;
            shortest = cut;
        }
    }
    return best;
}

}  // namespace

Outline CircleOutline(Vec2 center, float radius, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * PI * static_cast<float>(side) / static_cast<float>(sides);
        outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return outline;
}

Outline Clockwise(Outline outline) {
    // A fan from the first corner. Triangles outside a concave shape count negative and cancel
    // out, so the sum's sign is right for these too.
    double area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        area += Turn(outline[0], outline[index - 1], outline[index]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    return outline;
}

std::vector<Corners> Triangulate(const Outline& outline, const std::vector<Outline>& holes) {
    std::vector<Outline> openings;
    for (const Outline& hole : holes) {
        // Made clockwise first and then reversed, so a hole ends up counter-clockwise whichever
        // way it came. Its rightmost corner goes to the front, where both the sort and Join expect
        // it.
        Outline& opening = openings.emplace_back(Clockwise(hole));
        std::ranges::reverse(opening);
        std::ranges::rotate(opening, std::ranges::max_element(opening, {}, &Vec2::x));
    }
    // From the right, so that no cut runs through a hole that is still to come.
    std::ranges::sort(openings, std::greater(), [](const Outline& opening) { return opening.front().x; });
    Outline ring = Clockwise(outline);
    for (const Outline& opening : openings) {
        Join(ring, opening);
    }

    std::vector<Corners> triangles;
    for (;;) {
        const std::optional<std::size_t> ear = BestEar(ring);
        if (!ear) {
            break;
        }
        // Read before the tip is erased. Each pass takes one corner, and a ring down to two has no
        // ear left: a square with a square hole makes 4 + 4 + 2 = 10 corners and so 8 triangles.
        triangles.push_back(CornerAt(ring, *ear));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    return triangles;
}

}  // namespace vantorel
