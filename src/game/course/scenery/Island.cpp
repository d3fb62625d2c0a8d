/*
 * Prepares the surroundings of a course at creation and puts off the costly work. Create finds the
 * CoursePlan above, applies the daytime and the sky's floor, and gives each model a function that
 * supplies its mesh. The first of these functions to be called runs Generate for all the meshes
 * together, and the others take theirs from the same result. The terrain may be made earlier, when
 * something calls the plan's lowestLand.
 */
#include "game/course/scenery/Island.h"

#include "engine/core/Log.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "game/course/scenery/Scatter.h"

namespace vantorel {
namespace {

constexpr float HIGHEST_DENSITY = 4;
constexpr float UNDERGROWTH_RANGE = 36;

/// Much of the land is hidden by the course, and most of the sea by the land, so they are drawn in that order.
constexpr int LAND_ORDER = 2;
constexpr int SEA_ORDER = 3;

}  // namespace

REGISTER_COMPONENT(Island);

void Island::Describe(Fields& fields) {
    fields.Add("relief", relief);
    fields.Require("palette", palette);
    fields.Add("morning", moods.morning);
    fields.Add("evening", moods.evening);
    fields.Require("sea", sea);
    fields.Require("streams", streams);
    fields.Require("falls", falls);
    fields.Require("overHole", overHole);
}

void Island::Create() {
    plan = object->GetInParents<CoursePlan>();
    if (!plan || plan->outlines.empty()) {
        Log::Error("{}: an island needs a laid-out course above it", object->Path());
        return;
    }
    if (Environment* environment = object->Get<Environment>()) {
        plan->scenery.ApplyDaytime(*environment, moods);
        environment->floor = SkyFloor{Terrain::SeaLevelUnder(*plan), SeaArea(plan->bounds)};
        environment->floorCover = plan->cover;
    }
    overHole->position = plan->hole;
    // The plan keeps this function, so it holds a Ref and gives no answer once the island is gone.
    plan->lowestLand = [island = Ref<Island>(this)](Vec2 center, float radius) {
        return island ? island->Land().LowestLand(center, radius) : std::nullopt;
    };

    // Supply turns shadows off and sets the drawing order, so a model's exceptions must come after
    // it, as does the order of the sea below.
    AddModel("Ground", &Meshes::ground).isGround = true;
    AddModel("Cliffs", &Meshes::cliffs);
    AddModel("Surf", &Meshes::surf).material.shading = SurfaceShading::Unlit;
    AddModel("PropsOnLand", &Meshes::onLand).castsShadow = true;
    Model& undergrowth = AddModel("Undergrowth", &Meshes::undergrowth);
    undergrowth.castsShadow = true;
    undergrowth.range = UNDERGROWTH_RANGE;
    AddModel("PropsAtSea", &Meshes::atSea);
    AddModel("GlowingProps", &Meshes::glowing).material.shading = SurfaceShading::Unlit;
    Supply(*sea, &Meshes::sea);
    Supply(*streams, &Meshes::streams);
    Supply(*falls, &Meshes::falls);
    sea->material.order = SEA_ORDER;
}

Model& Island::AddModel(std::string name, SharedMesh Meshes::*mesh) {
    Model& model = object->AddChild(std::move(name)).Add<Model>();
    Supply(model, mesh);
    return model;
}

void Island::Supply(Model& model, SharedMesh Meshes::*mesh) {
    model.isStatic = true;
    model.castsShadow = false;
    model.material.order = LAND_ORDER;
    model.SetMeshLater([island = Ref<Island>(this), mesh] {
        if (island && !island->meshes) {
            island->meshes = island->Generate();
        }
        return island ? *island->meshes.*mesh : nullptr;
    });
}

const Terrain& Island::Land() {
    if (!terrain) {
        terrain.emplace(*plan, relief, plan->scenery.SeedFor(plan->bounds, plan->hole));
    }
    return *terrain;
}

Island::Meshes Island::Generate() {
    const std::uint64_t courseSeed = plan->scenery.SeedFor(plan->bounds, plan->hole);
    // Made before the tasks start, because both read it. They also refer to this function's
    // locals, so their results must be taken before it returns.
    const Terrain& lattice = Land();
    BackgroundTask<IslandMeshes> land([&] { return IslandMeshes::Of(lattice, palette); });
    BackgroundTask<SharedMesh> sea([&lattice, bounds = plan->bounds] { return SeaMesh(bounds, lattice); });
    Planter planter(*plan, lattice, courseSeed);
    for (const Scatter* scatter : object->GetAllInChildren<Scatter>(Search::IncludeInactive)) {
        // A density of 6 is planted as 4, which bounds the number of props.
        planter.Plant(*scatter, std::min(plan->scenery.density, HIGHEST_DENSITY));
    }
    // The order is that of Meshes: its two bases, then its own sea.
    return {land.Take(), planter.Finish(), sea.Take()};
}

}  // namespace vantorel
