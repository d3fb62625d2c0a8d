#pragma once

#include "engine/render/world/MeshBuilder.h"

namespace vantorel {

class Fields;

/// One shape of a model that is written in XML.
struct ModelPart {
    /// Cylinders, cones and domes stand on their position, the rest are centred on it. A lathe turns `points` as
    /// (radius, height); an extrusion raises them as (x, z) by the size's y; a tube follows `path`.
    enum class Shape { Box, Sphere, Dome, Cylinder, Cone, Torus, Plane, Lathe, Extrusion, Tube };

    /// Equal lists of parts share one mesh.
    static SharedMesh MeshOf(const std::vector<ModelPart>& parts);

    void Describe(Fields& fields);
    void AddTo(MeshBuilder& builder) const;
    bool operator==(const ModelPart&) const = default;

    Shape shape = Shape::Box;
    Vec3 position{0};
    Quat rotation;

    /// Width, height and depth. A torus is as thick as it is high; a tube is as thick as it is wide.
    Vec3 size{1};
    Color color;
    std::optional<Color> topColor;
    int sides = MeshBuilder::USUAL_SIDES;
    bool smooth = false;
    float rough = 0;
    float bevel = 0;

    /// The width of a cone's top, as a share of its base.
    float taper = 0;
    std::vector<Vec2> points;
    std::vector<Vec3> path;
};

}  // namespace vantorel
