#pragma once

#include "engine/core/Pose.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/Outline.h"

namespace vantorel {

/// Assembles a mesh from shapes, each placed and painted as was last asked for:
///
///     MeshBuilder().Paint(BARK).Cylinder(0.2f, 1).Push({UP}).Paint(PINE, TIPS).Cone(1, 2).Build()
class MeshBuilder {
public:
    static constexpr int USUAL_SIDES = 8;

    /// Places what follows within the present pose, until the matching Pop.
    MeshBuilder& Push(const Pose& pose);
    MeshBuilder& Pop();

    MeshBuilder& Paint(Color color) { return Paint(color, color); }

    /// Each shape fades from the one colour at its lowest point to the other at its highest.
    MeshBuilder& Paint(Color bottom, Color top);

    /// Whether curved shapes are shaded round. At first they show their facets.
    MeshBuilder& Smooth(bool value = true);

    /// Shifts each point by up to `distance`, for rocks and foliage. Points that coincide stay together.
    MeshBuilder& Roughen(float distance, int seed = 0);

    // Faces run clockwise seen from the front. Their uv is the position in their own plane, in units.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    /// Faces up; the outline is x and z.
    MeshBuilder& Polygon(const Outline& outline, float height = 0, const std::vector<Outline>& holes = {});

    /// Faces up and shows a texture once, its top toward z.
    MeshBuilder& Plane(Vec2 size);

    // Centred on the origin.
    MeshBuilder& Box(Vec3 size, float bevel = 0);
    MeshBuilder& Sphere(float radius, int sides = USUAL_SIDES);
    MeshBuilder& Torus(float radius, float thickness, int sides = 2 * USUAL_SIDES);

    // Standing on the origin.
    MeshBuilder& Cylinder(float radius, float height, int sides = USUAL_SIDES);
    MeshBuilder& Cone(float radius, float height, int sides = USUAL_SIDES, float topRadius = 0);

    /// Turns a profile of (radius, height) about y. It faces outward where it rises. A texture wraps it once.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = USUAL_SIDES);

    /// A closed slab; the outline is x and z.
    MeshBuilder& Extrude(const Outline& outline, float bottom, float top);

    /// Draws a profile of (right, up) along a path, upright and with mitred corners, as for a fence. A profile that
    /// runs left to right faces up. A path that ends where it began is a loop. u crosses the profile once; v is in
    /// units.
    MeshBuilder& Sweep(const std::vector<Vec2>& profile, const std::vector<Vec3>& path);

    /// A round pipe with open ends along any path.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = USUAL_SIDES);

    /// A skin over rows of equally many points. It faces whoever sees the rows go upward and each run to the right.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rows);

    /// Another mesh, its colours multiplied by the paint.
    MeshBuilder& Add(const Mesh& mesh);

    /// Leaves the builder empty.
    SharedMesh Build();

private:
    struct Point {
        Vec3 position;
        Vec2 uv;
    };

    /// The triangles of one shape, before it is placed and painted.
    struct Draft {
        std::vector<Point> points;
        std::vector<std::uint32_t> indices;

        void AddFace(const std::vector<Vec3>& corners);
        void AddPolygon(const Outline& outline, float height, const std::vector<Outline>& holes, bool facesUp);
        void AddRows(const std::vector<std::vector<Vec3>>& rows, const std::vector<float>& vOfRows = {});
    };

    MeshBuilder& Commit(const Draft& draft, bool isCurved);
    std::vector<MeshVertex> Place(const Draft& draft) const;
    void AppendFaceted(const std::vector<MeshVertex>& placed, const std::vector<std::uint32_t>& corners);
    void Append(const std::vector<MeshVertex>& placed, const std::vector<std::uint32_t>& corners);
    std::vector<std::uint32_t> Unmirrored(std::vector<std::uint32_t> corners) const;

    std::vector<Mat4> poses = std::vector(1, Mat4(1));
    Color bottomColor;
    Color topColor;
    bool isSmooth = false;
    float roughness = 0;
    int roughSeed = 0;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace vantorel
