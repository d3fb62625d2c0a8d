/*
 * Tells whether a straight way is cut by a triangle, using a flat grid over x and z so that a
 * query tests just the triangles near it. Set bakes the models' triangles into world space and
 * grows `reach` around them, then Sort builds the grid from both. A model that moves afterwards is
 * not followed until Set runs again. Cross walks the grid along the way and reads each cell
 * through CellAt.
 */
#include "game/course/camera/DrawnFaces.h"

#include <cmath>

#include "engine/render/world/Model.h"
#include "engine/scene/Object.h"

namespace vantorel {
namespace {

/// Units of ground a cell.
constexpr float CELL = 2;

/// Of the cell (x, z) among rows of `columns` cells, both within the grid.
std::size_t CellIndex(int x, int z, int columns) {
    // Row by row: with 5 columns, cell (3, 2) is 2 * 5 + 3 = 13.
    return static_cast<std::size_t>(z) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x);
}

// Solves from + t * way = corner + u * edge1 + v * edge2 by determinants. The sign of the
// determinant is not looked at, so a face counts from either side.
bool Crosses(Vec3 corner, Vec3 edge1, Vec3 edge2, Vec3 from, Vec3 way) {
    const Vec3 across = glm::cross(way, edge2);
    const float determinant = glm::dot(edge1, across);
    // A way parallel to the face, or a face without area, has no single meeting point, and the
    // divisions below would blow up.
    if (std::abs(determinant) < 1e-9f) {
        return false;
    }
    const Vec3 offset = from - corner;
    const float u = glm::dot(offset, across) / determinant;
    if (u < 0 || u > 1) {
        return false;
    }
    const Vec3 up = glm::cross(offset, edge1);
    const float v = glm::dot(way, up) / determinant;
    const float t = glm::dot(edge2, up) / determinant;
    // The way keeps its full length, so t is a share of it, and 0 to 1 keeps the hit between its
    // two ends.
    return v >= 0 && u + v <= 1 && t >= 0 && t <= 1;
}

}  // namespace

void DrawnFaces::Set(const std::vector<Model*>& models) {
    triangles.clear();
    // Add only ever widens the bounds, so those of the former models must go first.
    reach = {};
    std::size_t count = 0;
    for (Model* model : models) {
        count += model->GetMesh() ? model->GetMesh()->TriangleCount() : 0;
    }
    triangles.reserve(count);
    for (Model* model : models) {
        Add(*model);
    }
    Sort();
}

void DrawnFaces::Add(Model& model) {
    const SharedMesh& mesh = model.GetMesh();
    if (!mesh) {
        return;
    }
    const Pose pose = model.GetObject().WorldPose();
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Indices();
    // Adding to the index, rather than taking 2 from the unsigned size, keeps an empty list from
    // wrapping round. An incomplete last triple is skipped.
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        const Vec3 a = pose.Apply(vertices[indices[index]].position);
        const Vec3 b = pose.Apply(vertices[indices[index + 1]].position);
        const Vec3 c = pose.Apply(vertices[indices[index + 2]].position);
        triangles.push_back({a, b - a, c - a});
        for (const Vec3& corner : {a, b, c}) {
            reach.Add(corner);
        }
    }
}

void DrawnFaces::Sort() {
    faces.clear();
    starts.clear();
    columns = rows = 0;
    if (reach.IsEmpty()) {
        return;
    }
    // The extra cell takes in the far edge: a reach 4 units wide gets 3 columns, and a corner at
    // exactly 4 falls in column 2.
    columns = static_cast<int>(std::floor((reach.max.x - reach.min.x) / CELL)) + 1;
    rows = static_cast<int>(std::floor((reach.max.z - reach.min.z) / CELL)) + 1;
    // The cells that each face stands over: first counted, then filled in the order of the faces.
    std::vector<glm::ivec4> spans;
    spans.reserve(triangles.size());
    // One entry more than there are cells, so that the last cell has an end too.
    starts.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) + 1, 0);
    for (const Triangle& triangle : triangles) {
        const Vec3 b = triangle.corner + triangle.edge1;
        const Vec3 c = triangle.corner + triangle.edge2;
        const Vec3 low = glm::min(triangle.corner, glm::min(b, c)) - reach.min;
        const Vec3 high = glm::max(triangle.corner, glm::max(b, c)) - reach.min;
        // First column, first row, last column, last row, in x, y, z, w. This is the rectangle
        // round the face, so a slanting face is also listed in cells that it misses, which costs a
        // test but loses no hit.
        const glm::ivec4& span = spans.emplace_back(static_cast<int>(low.x / CELL), static_cast<int>(low.z / CELL),
                                                    static_cast<int>(high.x / CELL), static_cast<int>(high.z / CELL));
        for (int z = span.y; z <= span.w; ++z) {
            for (int x = span.x; x <= span.z; ++x) {
                // Counted one place further on, so that the running sum below leaves each cell's
                // beginning in its own place: counts of 2, 0 and 3 give 0, 2, 2, 5.
                ++starts[CellIndex(x, z, columns) + 1];
            }
        }
    }
    for (std::size_t cell = 1; cell < starts.size(); ++cell) {
        starts[cell] += starts[cell - 1];
    }
    faces.resize(starts.back());
    // The next free place of each cell. A copy, because `starts` must still hold the beginnings
    // when CellAt reads it.
    std::vector<std::uint32_t> filled(starts.begin(), starts.end() - 1);
    for (std::uint32_t index = 0; index < spans.size(); ++index) {
        const glm::ivec4& span = spans[index];
        for (int z = span.y; z <= span.w; ++z) {
            for (int x = span.x; x <= span.z; ++x) {
                faces[filled[CellIndex(x, z, columns)]++] = index;
            }
        }
    }
}

std::span<const std::uint32_t> DrawnFaces::CellAt(int x, int z) const {
    // Cross may begin or end outside the grid and relies on getting no faces there.
    if (x < 0 || z < 0 || x >= columns || z >= rows) {
        return {};
    }
    const std::size_t cell = CellIndex(x, z, columns);
    return std::span(faces).subspan(starts[cell], starts[cell + 1] - starts[cell]);
}

bool DrawnFaces::Cross(Vec3 from, Vec3 to) const {
    if (starts.empty()) {
        return false;
    }
    const Vec3 way = to - from;
    const auto crossesIn = [&](int x, int z) {
        return std::ranges::any_of(CellAt(x, z), [&](std::uint32_t index) {
            const Triangle& triangle = triangles[index];
            return Crosses(triangle.corner, triangle.edge1, triangle.edge2, from, way);
        });
    };
    // Walks the cells that the way passes over, one border at a time.
    const Vec2 start = Vec2(from.x - reach.min.x, from.z - reach.min.z) / CELL;
    // Measured in cells over the whole way, so that the border distances below come out as shares
    // of the way.
    const Vec2 along = Vec2(way.x, way.z) / CELL;
    // Rounded down before the cast, which alone would put -0.5 in cell 0 instead of -1.
    int x = static_cast<int>(std::floor(start.x));
    int z = static_cast<int>(std::floor(start.y));
    const int stepX = along.x > 0 ? 1 : -1;
    const int stepZ = along.y > 0 ? 1 : -1;
    // The share of the way at which it meets its first border: from 2.25 with 1.5 cells to go, (3
    // - 2.25) / 1.5 = 0.5. An axis without movement never meets one.
    const auto firstBorder = [](float at, float by, int step) {
        if (by == 0) {
            return INFINITY;
        }
        return ((step > 0 ? std::floor(at) + 1 : std::floor(at)) - at) / by;
    };
    float nextX = firstBorder(start.x, along.x, stepX);
    float nextZ = firstBorder(start.y, along.y, stepZ);
    const float strideX = along.x == 0 ? INFINITY : std::abs(1 / along.x);
    const float strideZ = along.y == 0 ? INFINITY : std::abs(1 / along.y);
    while (true) {
        if (crossesIn(x, z)) {
            return true;
        }
        // The next border lies past the end. A vertical way has both at infinity and stops after
        // its one cell.
        if (std::min(nextX, nextZ) > 1) {
            return false;
        }
        if (nextX < nextZ) {
            x += stepX;
            nextX += strideX;
        } else {
            z += stepZ;
            nextZ += strideZ;
        }
    }
}

}  // namespace vantorel
