#pragma once

#include "game/course/scenery/IslandMeshes.h"
#include "game/course/scenery/Planter.h"
#include "game/course/scenery/SceneryVariation.h"

namespace vantorel {

class Model;

/// Surrounds the course above it with land, sea and the props below it that have a Scatter. None of that is solid, and
/// none of it is worked out until it is first drawn.
class Island final : public Component {
public:
    void Describe(Fields& fields) override;

    Relief relief;
    IslandPalette palette;

    /// What a course's daytime does to the world's light and sky.
    Moods moods;

    // These bring their materials, and get their meshes here.
    Ref<Model> sea;
    Ref<Model> streams;
    Ref<Model> falls;

    /// Is moved to the hole, with whatever circles there.
    Ref<Object> overHole;

private:
    struct Meshes : IslandMeshes, PropMeshes {
        SharedMesh sea;
    };

    void Create() override;
    Model& AddModel(std::string name, SharedMesh Meshes::*mesh);
    void Supply(Model& model, SharedMesh Meshes::*mesh);
    /// Made when first asked for: by the pillars that stand in it, or with the rest.
    const Terrain& Land();
    Meshes Generate();

    Ref<CoursePlan> plan;
    std::optional<Terrain> terrain;
    std::optional<Meshes> meshes;
};

}  // namespace vantorel
