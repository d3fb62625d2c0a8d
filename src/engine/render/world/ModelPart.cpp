/*
 * Makes one mesh from a list of parts. MeshOf hands out a mesh already in use if its list is
 * equal, and otherwise has the parts add themselves in turn to one builder. AddTo sets the pose
 * and the look, and AddShape picks the shape and applies its size.
 */
#include "engine/render/world/ModelPart.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr int FEWEST_SIDES = 3;
constexpr int MOST_SIDES = 128;
constexpr float RADIUS = 0.5f;

std::vector<Vec2> DomeProfile(int sides) {
    // Goes from the rim up to the tip at height 1. Eight sides give two bands: (0.5, 0), (0.35,
    // 0.71) and (0, 1).
    const int bands = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    for (int band = 0; band < bands; ++band) {
        const float angle = PI / 2 * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(RADIUS * std::cos(angle), std::sin(angle));
    }
    profile.emplace_back(0, 1);
    return profile;
}

void AddShape(const ModelPart& part, MeshBuilder& builder) {
    using enum ModelPart::Shape;
    const int sides = std::clamp(part.sides, FEWEST_SIDES, MOST_SIDES);
    // Stretches shapes made one unit large. Box, Torus, Plane and Tube take their sizes directly,
    // so a bevel or a pipe's thickness is not distorted.
    const Pose sized{.scale = part.size};
    switch (part.shape) {
    case Box:
        builder.Box(part.size, part.bevel);
        break;
    case Sphere:
        builder.Push(sized).Sphere(RADIUS, sides).Pop();
        break;
    case Dome:
        // A cone of no height closes the dome from below.
        builder.Push(sized).Lathe(DomeProfile(sides), sides).Cone(RADIUS, 0, sides).Pop();
        break;
    case Cylinder:
        builder.Push(sized).Cylinder(RADIUS, 1, sides).Pop();
        break;
    case Cone:
        builder.Push(sized).Cone(RADIUS, 1, sides, RADIUS * part.taper).Pop();
        break;
    case Torus:
        // The width is measured over the outside: a size of 3 with a thickness of 1 gives a ring
        // of radius 1, which reaches out to 1.5.
        builder.Torus((part.size.x - part.size.y) * RADIUS, part.size.y, sides);
        break;
    case Plane:
        builder.Plane({part.size.x, part.size.z});
        break;
    case Lathe:
        builder.Push(sized).Lathe(part.points, sides).Pop();
        break;
    case Extrusion:
        builder.Push(sized).Extrude(part.points, 0, 1).Pop();
        break;
    case Tube:
        builder.Tube(part.path, part.size.x * RADIUS, sides);
        break;
    }
}

}  // namespace

SharedMesh ModelPart::MeshOf(const std::vector<ModelPart>& parts) {
    static std::vector<std::pair<std::vector<ModelPart>, std::weak_ptr<const Mesh>>> inUse;
    // The list does not keep meshes alive. Dropping the expired ones first means that a match
    // below can still be locked.
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [known, mesh] : inUse) {
        if (known == parts) {
            return mesh.lock();
        }
    }
    MeshBuilder builder;
    for (const ModelPart& part : parts) {
        part.AddTo(builder);
    }
    SharedMesh mesh = builder.Build();
    inUse.emplace_back(parts, mesh);
    return mesh;
}

void ModelPart::Describe(Fields& fields) {
    fields.Require("shape", shape);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("size", size);
    fields.Add("color", color);
    fields.Add("topColor", topColor);
    fields.Add("sides", sides);
    fields.Add("smooth", smooth);
    fields.Add("rough", rough);
    fields.Add("bevel", bevel);
    fields.Add("taper", taper);
    fields.Add("points", points);
    fields.Add("path", path);
}

void ModelPart::AddTo(MeshBuilder& builder) const {
    // Sets every look anew, since Pop takes back only the pose and the rest would carry over from
    // the part before.
    builder.Push({position, rotation}).Paint(color, topColor.value_or(color)).Smooth(smooth).Roughen(rough);
    AddShape(*this, builder);
    builder.Pop();
}

}  // namespace vantorel
