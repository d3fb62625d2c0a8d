/*
 * Adds the parts of a course below its root object, as drawn models, solid colliders or templates,
 * and makes the meshes for floor. FloorMesh only works on the triangles it is given, so it can run
 * later, when a model asks for its mesh.
 */
#include "game/course/layout/CourseSite.h"

#include "engine/physics/MeshCollider.h"
#include "engine/scene/TreeBuilder.h"

namespace vantorel {
namespace {

/// Slopes are darker than the sun alone would make them, so that players can read them.
constexpr float SLOPE_SHADE = 0.3f;

bool IsLevel(const Facet& facet) {
    return facet[0].y == facet[1].y && facet[0].y == facet[2].y;
}

}  // namespace

Model& CourseSite::AddModel(std::string name, std::function<SharedMesh()> make) const {
    Model& model = root.AddChild(std::move(name)).Add<Model>();
    model.isStatic = true;
    model.SetMeshLater(std::move(make));
    return model;
}

Object& CourseSite::AddSolid(std::string name, const char* layer, std::span<const Vec3> corners) const {
    Object& solid = root.AddChild(std::move(name));
    solid.layer = Layer(layer);
    solid.Add<MeshCollider>().SetTriangles(corners);
    return solid;
}

Object& CourseSite::AddTemplate(std::string_view address, Object& parent, const Pose& pose,
                                const std::map<std::string, std::string>& arguments) const {
    // This use is made up here and has no line in the course file, so mistakes in it are reported
    // at the tee's.
    XmlNode use{.name = "Object", .where = design.tee.where};
    use.Set({"template", fmt::format("courses/{}", address), use.where});
    for (const auto& [name, value] : arguments) {
        use.Set({name, value, use.where});
    }
    Object& added = parent.AddChild(BuildTree(use));
    added.position = pose.position;
    added.rotation = pose.rotation;
    return added;
}

SharedMesh FloorMesh(const std::vector<Facet>& facets, float lift, const std::function<Vec2(Vec2)>& uvAt) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Corners are shared among level triangles and among sloping ones, but not between the two.
    // Where a ramp meets a terrace each point has two vertices, which keeps the crease sharp while
    // the slope is shaded round.
    std::map<std::tuple<float, float, float, bool>, std::uint32_t> known;
    for (const Facet& facet : facets) {
        const Vec3 normal = glm::cross(facet[1] - facet[0], facet[2] - facet[0]);
        for (const Vec3& corner : facet) {
            const auto [entry, isNew] =
                known.try_emplace({corner.x, corner.y, corner.z, IsLevel(facet)}, vertices.size());
            if (isNew) {
                vertices.push_back({corner + UP * lift, Vec3(0), {}, uvAt ? uvAt(Plan(corner)) : Plan(corner)});
            }
            // Adds unit normals, so each triangle weighs the same whatever its size.
            vertices[entry->second].normal += Normalized(normal);
            indices.push_back(entry->second);
        }
    }
    for (MeshVertex& vertex : vertices) {
        vertex.normal = vertex.normal.y > 0 ? Normalized(vertex.normal) : UP;
        // The flat part of a unit normal is the sine of the slope: level floor stays white, and a
        // slope of 30 degrees is darkened by 0.5 * 0.3 = 0.15.
        vertex.color = Pixel::Of(Lerp(WHITE, BLACK, SLOPE_SHADE * glm::length(Plan(vertex.normal))));
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace vantorel
