#include "engine/render/world/Model.h"

#include "engine/scene/Fields.h"

namespace vantorel {

/// Declared as a field only so that a copy keeps a mesh that code has set.
static void ReadField(SharedMesh&, const FieldSource& source) {
    source.Fail("can only be set from code");
}

REGISTER_ELEMENT(Model);

void Model::Describe(Fields& fields) {
    material.Describe(fields);
    fields.Add("static", isStatic);
    fields.Add("ground", isGround);
    fields.Add("castsShadow", castsShadow);
    fields.Add("part", parts);
    fields.Add("mesh", mesh);
}

const SharedMesh& Model::GetMesh() {
    if (makeMesh) {
        mesh = std::exchange(makeMesh, nullptr)();
    }
    if (!mesh && !parts.empty()) {
        mesh = ModelPart::MeshOf(parts);
    }
    return mesh;
}

bool Model::IsMerged() const {
    return isStatic && material.blend == Blending::Opaque && material.shading != SurfaceShading::Glossy &&
           !material.onTop;
}

}  // namespace vantorel
