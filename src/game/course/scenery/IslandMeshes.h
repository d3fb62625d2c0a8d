#pragma once

#include "engine/render/world/Mesh.h"
#include "game/course/scenery/Terrain.h"

namespace vantorel {

/// The colours of one world's land.
struct IslandPalette {
    void Describe(Fields& fields);

    Color ground;
    Color lightPatch;
    Color darkPatch;
    Color bank;

    /// The cliffs' layers, from the top.
    std::array<Color, 3> strata;
    Color surf;
    Color shallows;
};

/// What a terrain looks like. Each mesh has a material of its own, and texture coordinates in units.
struct IslandMeshes {
    static IslandMeshes Of(const Terrain& terrain, const IslandPalette& palette);

    SharedMesh ground;
    SharedMesh cliffs;
    SharedMesh surf;
    SharedMesh streams;

    /// Where a pond or a stream meets the coast.
    SharedMesh falls;
};

/// Level water that reaches past the haze from anywhere over `course`.
SharedMesh SeaMesh(const Bounds& course, const Terrain& terrain);

/// On the x-z plane, where the sea and the land within it lie under `course`.
Rect SeaArea(const Bounds& course);

}  // namespace vantorel
