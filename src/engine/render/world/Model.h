#pragma once

#include "engine/render/Roster.h"
#include "engine/render/world/Material.h"
#include "engine/render/world/ModelPart.h"

namespace vantorel {

/// Shows a mesh: one set from code, or else that of its parts.
class Model final : public Roster<Model> {
public:
    void Describe(Fields& fields) override;

    /// Null when there is nothing to show.
    const SharedMesh& GetMesh();
    void SetMesh(SharedMesh value) { mesh = std::move(value); }

    /// `make` runs only if the mesh is ever asked for.
    void SetMeshLater(std::function<SharedMesh()> make) { makeMesh = std::move(make); }

    /// Whether it is drawn as part of the StaticScenery.
    bool IsMerged() const;

    Material material;

    /// Promises not to move or change once it has been drawn. Switching it on or off bakes all scenery anew.
    bool isStatic = false;

    /// A static model's level and sloping faces take the baked shadows.
    bool isGround = false;
    bool castsShadow = true;

    /// From how far a static model is left out, where its size does not tell: for many small things in one mesh.
    std::optional<float> range;

private:
    std::vector<ModelPart> parts;
    SharedMesh mesh;
    std::function<SharedMesh()> makeMesh;
};

}  // namespace vantorel
