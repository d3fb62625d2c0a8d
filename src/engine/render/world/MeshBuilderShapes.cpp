/*
 * Builds the shapes, each as a Draft that Commit then places, paints and appends. Flat faces go in
 * as fans through AddFace, and surfaces with a grid of points go in through AddRows, which Lathe
 * and Loft use for the round shapes. Winding is settled here: rows go upward and run to the right
 * as seen from the front, which for a wall around y means counter-clockwise in x and z. The flag
 * given to Commit says whether Smooth may round the shape.
 */
#include "engine/render/world/MeshBuilder.h"

namespace vantorel {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

/// A mitre widens a profile by at most the inverse of this.
constexpr float SHARPEST_MITRE = 0.35f;

// From 0 at the first index to 1 at the last, so count must be at least 2.
float Share(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

// The first corner is repeated, not shared, because the seam needs both u = 0 and u = 1. The
// outline must not be empty.
Outline Closed(Outline outline) {
    outline.push_back(outline.front());
    return outline;
}

std::vector<Vec3> Level(const Outline& outline, float height) {
    std::vector<Vec3> row;
    for (const Vec2& corner : outline) {
        row.emplace_back(corner.x, height, corner.y);
    }
    return row;
}

/// Counter-clockwise; each corner is cut off by `cut`.
Outline CutRectangle(Vec2 half, float cut) {
    // With no cut the eight corners fall together in pairs, but there are still eight, so the
    // outline can be joined to a cut one row by row.
    const Vec2 in = half - cut;
    return {{half.x, -in.y}, {half.x, in.y},   {in.x, half.y},   {-in.x, half.y},
            {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}};
}

/// The directions in which a path reaches and leaves one of its points.
std::pair<Vec3, Vec3> Headings(const std::vector<Vec3>& path, std::size_t index) {
    const std::size_t last = path.size() - 1;
    const bool loops = path.front() == path.back();
    const auto leg = [&path](std::size_t from) { return Normalized(path[from + 1] - path[from]); };
    // The two ends of a loop are the same point, so both take the last leg as the way in and the
    // first as the way out, and their mitres meet. The ends of an open path use their one leg
    // twice. The path needs at least two points.
    const std::size_t before = index > 0 ? index - 1 : (loops ? last - 1 : 0);
    const std::size_t after = index < last ? index : (loops ? 0 : last - 1);
    return {leg(before), leg(after)};
}

std::vector<float> Distances(const std::vector<Vec3>& path) {
    std::vector<float> distances{0};
    for (std::size_t index = 1; index < path.size(); ++index) {
        distances.push_back(distances.back() + glm::distance(path[index - 1], path[index]));
    }
    return distances;
}

}  // namespace

void MeshBuilder::Draft::AddFace(const std::vector<Vec3>& corners) {
    // The first three corners decide for the whole face, which must be flat. The uv leaves out the
    // axis it faces most: on a wall facing x, the corner (2, 3, 5) gets (5, -3). v grows downward,
    // hence the minus.
    const Vec3 facing = glm::abs(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const bool isLevel = facing.y >= std::max(facing.x, facing.z);
    const auto first = static_cast<std::uint32_t>(points.size());
    for (const Vec3& corner : corners) {
        const Vec2 upright{facing.x > facing.z ? corner.z : corner.x, -corner.y};
        points.push_back({corner, isLevel ? Vec2(corner.x, -corner.z) : upright});
    }
    for (std::uint32_t index = 2; index < corners.size(); ++index) {
        // A fan about the first corner, which suits convex faces only.
        indices.insert(indices.end(), {first, first + index - 1, first + index});
    }
}

void MeshBuilder::Draft::AddPolygon(const Outline& outline, float height, const std::vector<Outline>& holes,
                                    bool facesUp) {
    for (const auto& [a, b, c] : Triangulate(outline, holes)) {
        // The triangles share no points, but their uv comes from position, so a texture runs on
        // across them.
        AddFace(Level(facesUp ? Outline{a, b, c} : Outline{c, b, a}, height));
    }
}

void MeshBuilder::Draft::AddRows(const Rows& rows, const std::vector<float>& vOfRows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto width = static_cast<std::uint32_t>(rows[row].size());
        // Without given values v runs from 1 in the first row to 0 in the last, which puts the
        // texture's top there.
        const float v = vOfRows.empty() ? 1 - Share(row, rows.size()) : vOfRows[row];
        for (std::uint32_t column = 0; column < width; ++column) {
            const auto here = static_cast<std::uint32_t>(points.size());
            points.push_back({rows[row][column], {Share(column, width), v}});
            if (row > 0 && column > 0) {
                // Holds only if all rows are equally wide. In rows of three, point 4 lies above
                // point 1 and adds the triangles 0 3 4 and 0 4 1.
                const std::uint32_t below = here - width;
                indices.insert(indices.end(), {below - 1, here - 1, here, below - 1, here, below});
            }
        }
    }
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    Draft draft;
    draft.AddFace({a, b, c});
    return Commit(draft, false);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Draft draft;
    draft.AddFace({a, b, c, d});
    return Commit(draft, false);
}

MeshBuilder& MeshBuilder::Polygon(const Outline& outline, float height, const std::vector<Outline>& holes) {
    Draft draft;
    draft.AddPolygon(outline, height, holes, true);
    return Commit(draft, false);
}

MeshBuilder& MeshBuilder::Plane(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return Loft({{{-half.x, 0, -half.y}, {half.x, 0, -half.y}}, {{-half.x, 0, half.y}, {half.x, 0, half.y}}});
}

MeshBuilder& MeshBuilder::Box(Vec3 size, float bevel) {
    const Vec2 half = Vec2(size.x, size.z) * 0.5f;
    const float top = size.y * 0.5f;
    // A bevel cannot pass the middle of the box: 0.5 on a box of 2 by 0.6 by 2 becomes 0.3. Rows
    // that then coincide, as they also do without a bevel, leave triangles that Commit drops.
    const float cut = std::min({bevel, half.x, half.y, top});
    const Outline side = Closed(CutRectangle(half, cut));
    const Vec2 in = half - cut;
    const Outline end = Closed(CutRectangle(in, 0));
    Draft draft;
    draft.AddRows({Level(end, -top), Level(side, cut - top), Level(side, top - cut), Level(end, top)});
    draft.AddFace(Level({{-in.x, -in.y}, {-in.x, in.y}, {in.x, in.y}, {in.x, -in.y}}, top));
    draft.AddFace(Level({{in.x, -in.y}, {in.x, in.y}, {-in.x, in.y}, {-in.x, -in.y}}, -top));
    // A plain box is never rounded, or Smooth would blur its edges.
    return Commit(draft, cut > 0);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int sides) {
    // Eight sides give four bands, with rings at 45, 90 and 135 degrees between the poles. The
    // poles are written with a radius of exactly 0, because the sine of PI is not quite 0 in
    // floats and would leave slivers.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile{{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = PI * Share(band, bands + 1);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, int sides) {
    // The profile is itself a closed circle, so the ring has a seam both ways and RoundNormals
    // hides both.
    return Lathe(Closed(CircleOutline({radius, 0}, thickness * 0.5f, std::max(4, sides / 2))), sides);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides) {
    return Cone(radius, height, sides, radius);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides, float topRadius) {
    Lathe({{radius, 0}, {topRadius, height}}, sides);
    // The ends are a shape of their own, so that Smooth leaves their rims sharp. Both lie in one
    // draft, so that its bounds span the full height and the paint's fade matches the wall. A top
    // radius of 0 gives a top without area, which is dropped.
    Draft ends;
    ends.AddFace(Level(CircleOutline(Vec2(0), radius, sides), 0));
    ends.AddFace(Level(Clockwise(CircleOutline(Vec2(0), topRadius, sides)), height));
    return Commit(ends, false);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    Rows rows;
    for (const Vec2& point : profile) {
        rows.push_back(Level(Closed(CircleOutline(Vec2(0), point.x, sides)), point.y));
    }
    return Loft(rows);
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float bottom, float top) {
    if (outline.empty()) {
        return *this;
    }
    // Clockwise and then reversed, the side runs counter-clockwise, so its walls face outward.
    Outline side = Closed(Clockwise(outline));
    std::ranges::reverse(side);
    Draft draft;
    draft.AddRows({Level(side, bottom), Level(side, top)});
    draft.AddPolygon(outline, top, {}, true);
    draft.AddPolygon(outline, bottom, {}, false);
    return Commit(draft, false);
}

MeshBuilder& MeshBuilder::Sweep(const std::vector<Vec2>& profile, const std::vector<Vec3>& path) {
    if (path.size() < 2) {
        return *this;
    }
    Rows rows(path.size());
    for (std::size_t index = 0; index < path.size(); ++index) {
        const auto [in, out] = Headings(path, index);
        const Vec3 rightIn = Normalized(glm::cross(UP, in));
        const Vec3 mitre = Normalized(rightIn + Normalized(glm::cross(UP, out)));
        // Dividing by the cosine of half the turn keeps the width of each leg: at a right angle
        // the cosine is 0.71 and the profile is widened 1.41 times. Very sharp turns stop at about
        // 2.86 times, or their corners would shoot far out.
        const Vec3 right = mitre / std::max(glm::dot(mitre, rightIn), SHARPEST_MITRE);
        for (const Vec2& point : profile) {
            rows[index].push_back(path[index] + right * point.x + UP * point.y);
        }
    }
    Draft draft;
    draft.AddRows(rows, Distances(path));
    return Commit(draft, true);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    if (path.size() < 2) {
        return *this;
    }
    const Outline section = Closed(Clockwise(CircleOutline(Vec2(0), radius, sides)));
    Quat frame = LookRotation(path[1] - path[0]);
    Rows rows(path.size());
    for (std::size_t index = 0; index < path.size(); ++index) {
        const auto [in, out] = Headings(path, index);
        // Turns the last frame by the shortest way onto the new heading, halfway between the legs,
        // instead of setting up a new one at each point. This keeps the pipe from twisting, and
        // lets it run straight up, where Sweep would find no right.
        frame = Quat(frame * FORWARD, Normalized(in + out)) * frame;
        for (const Vec2& point : section) {
            rows[index].push_back(path[index] + frame * Vec3(point, 0));
        }
    }
    Draft draft;
    draft.AddRows(rows, Distances(path));
    return Commit(draft, true);
}

MeshBuilder& MeshBuilder::Loft(const Rows& rows) {
    Draft draft;
    draft.AddRows(rows);
    return Commit(draft, true);
}

}  // namespace vantorel
