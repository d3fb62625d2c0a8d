/*
 * Turns the drafts of shapes into the vertices and indices of one mesh. Commit places and paints a
 * draft, drops triangles without area, restores the winding under a mirroring pose and appends the
 * rest with round or faceted normals. Add takes a finished mesh and keeps its normals, so Smooth
 * and Roughen do not touch it. Pose, paint, smoothness and roughness are settings that act on what
 * is added later, and Build leaves them as they are.
 */
#include "engine/render/world/MeshBuilder.h"

#include "engine/core/Random.h"

namespace vantorel {
namespace {

constexpr float WELD_DISTANCE = 1.0f / 1024;
// The cosine of about 0.8 degrees.
constexpr float SAME_FACING = 0.9999f;

/// The same for points that coincide.
std::uint64_t PlaceKey(Vec3 position) {
    std::uint64_t key = 0;
    for (const float coordinate : {position.x, position.y, position.z}) {
        // Each coordinate is rounded to a grid step and mixed into the key so far, so 0.5 counts
        // as 512, and swapped coordinates give another key.
        key = RandomStream(key + std::lround(coordinate / WELD_DISTANCE)).Next();
    }
    return key;
}

/// Zero for a triangle without area.
Vec3 Facing(const std::vector<MeshVertex>& vertices, const std::uint32_t* corners) {
    const Vec3 a = vertices[corners[0]].position;
    return Normalized(
        glm::cross(Normalized(vertices[corners[1]].position - a), Normalized(vertices[corners[2]].position - a)));
}

// Sums facings by place, not by index, so that the doubled points at the seam of a closed row get
// one normal. The weight is the angle at the corner: a square corner counts 90 degrees whether one
// triangle fills it or two of 45 do.
void RoundNormals(std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& corners) {
    std::unordered_map<std::uint64_t, Vec3> sums;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec3 facing = Facing(vertices, &corners[first]);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const auto at = [&](std::size_t step) { return vertices[corners[first + (corner + step) % 3]].position; };
            sums[PlaceKey(at(0))] += facing * Angle(at(1) - at(0), at(2) - at(0));
        }
    }
    for (MeshVertex& vertex : vertices) {
        vertex.normal = Normalized(sums[PlaceKey(vertex.position)]);
    }
}

}  // namespace

MeshBuilder& MeshBuilder::Push(const Pose& pose) {
    poses.push_back(poses.back() * pose.Matrix());
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The identity at the bottom stays, so poses.back() is valid however often this is called.
    if (poses.size() > 1) {
        poses.pop_back();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color bottom, Color top) {
    bottomColor = bottom;
    topColor = top;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool value) {
    isSmooth = value;
    return *this;
}

MeshBuilder& MeshBuilder::Roughen(float distance, int seed) {
    roughness = distance;
    roughSeed = seed;
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh) {
    // The inverse transpose keeps normals upright on their faces when the pose scales unevenly.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(poses.back())));
    const Bounds& bounds = mesh.GetBounds();
    std::vector<MeshVertex> placed = mesh.Vertices();
    for (MeshVertex& vertex : placed) {
        const Color paint = Lerp(bottomColor, topColor, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
        vertex.color = Pixel::Of(vertex.color.ToColor() * paint);
        vertex.position = poses.back() * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turn * vertex.normal);
    }
    Append(placed, Unmirrored(mesh.Indices()));
    return *this;
}

SharedMesh MeshBuilder::Build() {
    return std::make_shared<Mesh>(std::exchange(vertices, {}), std::exchange(indices, {}));
}

MeshBuilder& MeshBuilder::Commit(const Draft& draft, bool isCurved) {
    std::vector<MeshVertex> placed = Place(draft);
    std::vector<std::uint32_t> corners;
    for (std::size_t first = 0; first < draft.indices.size(); first += 3) {
        const std::uint32_t* triangle = &draft.indices[first];
        // Judged after placing, since pose and roughness can flatten a triangle. Rows that shrink
        // to a point, as at a sphere's poles, leave such triangles, and they have no facing to
        // shade by.
        if (Facing(placed, triangle) != Vec3(0)) {
            corners.insert(corners.end(), triangle, triangle + 3);
        }
    }
    // Must come before the normals, which are worked out from the winding.
    corners = Unmirrored(std::move(corners));
    if (isCurved && isSmooth) {
        RoundNormals(placed, corners);
        Append(placed, corners);
    } else {
        AppendFaceted(placed, corners);
    }
    return *this;
}

std::vector<MeshVertex> MeshBuilder::Place(const Draft& draft) const {
    Bounds bounds;
    for (const Point& point : draft.points) {
        bounds.Add(point.position);
    }
    std::vector<MeshVertex> placed;
    placed.reserve(draft.points.size());
    for (const auto& [position, uv] : draft.points) {
        const Color color = Lerp(bottomColor, topColor, InverseLerp(bounds.min.y, bounds.max.y, position.y));
        // The shift is seeded by the unplaced position, so points doubled at a seam move as one.
        // It is added before the pose, which therefore scales it too.
        const Vec3 shift = roughness > 0 ? RandomStream(PlaceKey(position) + roughSeed).OnUnitSphere() : Vec3(0);
        placed.push_back({poses.back() * Vec4(position + shift * roughness, 1), Vec3(0), Pixel::Of(color), uv});
    }
    return placed;
}

void MeshBuilder::AppendFaceted(const std::vector<MeshVertex>& placed, const std::vector<std::uint32_t>& corners) {
    // For each placed point, its latest copy in the mesh. Neighbouring triangles in one plane
    // share copies, so a quad takes four vertices, not six; a crease makes a new copy with its own
    // normal.
    std::vector<std::optional<std::uint32_t>> lastCopies(placed.size());
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec3 facing = Facing(placed, &corners[first]);
        for (const std::uint32_t corner : std::span(corners).subspan(first, 3)) {
            std::optional<std::uint32_t>& copy = lastCopies[corner];
            if (!copy || glm::dot(vertices[*copy].normal, facing) < SAME_FACING) {
                copy = vertices.size();
                vertices.emplace_back(placed[corner]).normal = facing;
            }
            indices.push_back(*copy);
        }
    }
}

void MeshBuilder::Append(const std::vector<MeshVertex>& placed, const std::vector<std::uint32_t>& corners) {
    for (const std::uint32_t corner : corners) {
        // Counts from the present end of the vertices, so the indices have to go in before the
        // points do.
        indices.push_back(vertices.size() + corner);
    }
    vertices.insert(vertices.end(), placed.begin(), placed.end());
}

std::vector<std::uint32_t> MeshBuilder::Unmirrored(std::vector<std::uint32_t> corners) const {
    if (glm::determinant(glm::mat3(poses.back())) < 0) {
        // Reversing the whole list turns every triangle about and keeps its corners together: 0 1
        // 2, 3 4 5 becomes 5 4 3, 2 1 0.
        std::ranges::reverse(corners);
    }
    return corners;
}

}  // namespace vantorel
