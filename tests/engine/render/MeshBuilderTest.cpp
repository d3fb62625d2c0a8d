/*
 * Checks the solids MeshBuilder makes by measuring them: Volume sums signed pieces over a mesh's
 * triangles, and each case compares the sum with the volume known from geometry. The same sum
 * serves flat polygons, where it stands for area.
 */
#include <gmock/gmock.h>

#include "engine/render/world/MeshBuilder.h"

namespace vantorel {
namespace {

/// Positive for a closed mesh that faces outward.
float Volume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. Pieces outside a closed solid cancel out, so the total holds wherever the
    // solid lies.
    float volume = 0;
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
        const auto corner = [&](std::size_t step) { return mesh.Vertices()[mesh.Indices()[first + step]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Corners wound against their normal would be lit from the wrong side, which the total
        // alone might not show.
        EXPECT_GT(glm::dot(facing, corner(0).normal), 0);
        volume += glm::dot(corner(0).position, facing) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutward) {
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline square{{-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {-0.5f, 0}};
    std::vector<Vec3> circle;
    for (const Vec2& point : CircleOutline(Vec2(0), 3, 48)) {
        circle.emplace_back(point, 0);
    }
    circle.push_back(circle.front());
    // Off the origin and turned, a solid with a side left open would not add up.
    const auto offCentre = [] { return MeshBuilder().Push({{1, 2, 3}, FromEuler({20, 30, 40})}); };

    const std::tuple<const char*, SharedMesh, float> cases[] = {
        {"box", offCentre().Box({1, 2, 3}).Build(), 6},
        {"bevelled box", offCentre().Box(Vec3(2), 0.2f).Build(), 7.563f},
        {"mirrored box", offCentre().Push({.scale = {-1, 1, 2}}).Box(Vec3(1)).Build(), 2},
        {"sphere", offCentre().Smooth().Sphere(1, 48).Build(), 4 * PI / 3},
        {"cylinder", offCentre().Smooth().Cylinder(1, 2, 48).Build(), 2 * PI},
        {"cone", offCentre().Cone(1, 3, 48).Build(), PI},
        {"torus", offCentre().Torus(2, 1, 96).Build(), PI * PI},
        {"slab", offCentre().Extrude(corner, 1, 3).Build(), 6},
        {"rail", offCentre().Sweep(square, {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}, {0, 0, 0}}).Build(), 16},
        {"tube", offCentre().Tube(circle, 0.5f, 48).Build(), 1.5f * PI * PI},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        // Rounds fall short of the ideal: a 48-sided disc has about 0.3% less area than its
        // circle.
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.012f);
    }
}

TEST(MeshBuilderTest, APolygonLeavesItsHolesOpen) {
    // The 10 by 10 square loses a notch of 2 by 6, which leaves 88. Each four-sided hole of radius
    // 1 is a square of area 2.
    const Outline horseshoe{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 4}, {4, 4}, {4, 10}, {0, 10}};
    const std::vector<Outline> holes{CircleOutline({2, 2}, 1, 4), CircleOutline({8, 2}, 1, 4),
                                     CircleOutline({2, 7}, 1, 4)};
    // At height 3, the cone from the origin to a polygon has the polygon's area as its volume.
    EXPECT_NEAR(Volume(*MeshBuilder().Polygon(horseshoe, 3, holes).Build()), 88 - 3 * 2, 1e-3);
}

}  // namespace
}  // namespace vantorel
