#pragma once

#include "engine/core/Random.h"
#include "engine/render/world/MeshBuilder.h"
#include "game/course/scenery/Terrain.h"

namespace vantorel {

class Scatter;

/// All the props of an island, merged by how they are drawn.
struct PropMeshes {
    SharedMesh onLand;

    /// Those on land that are too small to be missed from afar.
    SharedMesh undergrowth;
    SharedMesh atSea;

    /// Of the models that are unlit.
    SharedMesh glowing;
};

/// Strews props over a terrain: each in its habitat, clear of the others, and never where it could hide the ball.
class Planter {
public:
    Planter(const CoursePlan& plan, const Terrain& terrain, std::uint64_t seed)
        : plan(plan), terrain(terrain), random(seed) {}

    /// What is planted first has the pick of the places. `density` multiplies the pattern's frequency.
    void Plant(const Scatter& scatter, float density);
    PropMeshes Finish() { return {onLand.Build(), undergrowth.Build(), atSea.Build(), glowing.Build()}; }

private:
    struct Pattern {
        explicit Pattern(const Scatter& scatter);

        const Scatter& rules;
        SharedMesh lit;
        SharedMesh unlit;
        float radius = 0;
    };

    struct Footprint {
        Vec2 center;
        float radius;
    };

    void PlantLandmarks(const Pattern& pattern);
    void PlantCluster(const Pattern& pattern, Vec2 center);
    bool TryToPlant(const Pattern& pattern, Vec2 point, float yaw);

    /// Where a copy of that size would stand, if it can.
    std::optional<Pose> Fit(const Pattern& pattern, const TerrainPoint& place, float yaw, float size) const;
    bool Suits(const Scatter& rules, const TerrainPoint& place, float radius) const;
    bool IsVacant(const Footprint& footprint) const;
    bool HidesNothing(const Mesh& mesh, const Pose& pose) const;
    Vec2 WetnessSlope(Vec2 point) const;

    const CoursePlan& plan;
    const Terrain& terrain;
    RandomStream random;
    std::vector<Footprint> taken;
    MeshBuilder onLand;
    MeshBuilder undergrowth;
    MeshBuilder atSea;
    MeshBuilder glowing;
};

}  // namespace vantorel
