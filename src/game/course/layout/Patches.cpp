/*
 * Lays the designed patches on the floor. For each one it finds the floor under the shape, adds
 * the template of its surface, fits a trigger and gives the Surface and Rim models functions that
 * make their meshes. Patches that cannot be laid are reported at their place in the design.
 */
#include "game/course/layout/Patches.h"

#include <ranges>

#include "engine/core/Strings.h"
#include "engine/physics/Shapes.h"
#include "game/course/elements/RiverController.h"
#include "game/course/layout/CourseSite.h"

namespace vantorel {
namespace {

constexpr float SURFACE_LIFT = 0.008f;
constexpr float WATER_LEVEL = -0.12f;
constexpr float RIM_WIDTH = 0.2f;

/// A ball is in a patch when its middle is, not as soon as its side touches it.
constexpr float TRIGGER_INSET = 0.2f;
constexpr float TRIGGER_HEIGHT = 0.1f;

void ShapeModel(Object& holder, std::function<SharedMesh()> make) {
    holder.Get<Model>()->SetMeshLater(std::move(make));
}

void AddTrigger(Object& volume, const PatchDesign& patch, const Region& shape, const Bounds& floorBounds) {
    // Only a template with a river takes the patch's centre line.
    if (auto* river = volume.Get<RiverController>()) {
        const CenterLine line = patch.Line();
        for (const CrossSection& section : line.Sections()) {
            river->centerLine.push_back(Raised(section.at, 0));
        }
    }
    // The shrunken shape also serves as the check: a patch too narrow disappears, a waist parts
    // it, and a hole adds a ring.
    const Region inner = shape.Grown(-TRIGGER_INSET);
    if (inner.Rings().size() != 1) {
        patch.where.Fail("a patch must be one piece, wider than a ball and without holes");
    }
    PrismCollider& prism = volume.Add<PrismCollider>();
    prism.isTrigger = true;
    prism.outline = inner.Rings().front();
    prism.bottom = floorBounds.min.y - CourseFloor::POND_DEPTH;
    // Follows the highest floor under the patch: on a slope from 0 to 1 the trigger ends at 1.1,
    // or at 0.88 if sunken.
    prism.top = floorBounds.max.y + (patch.IsSunken() ? WATER_LEVEL : TRIGGER_HEIGHT);
}

void AddPatch(const CourseSite& site, const PatchDesign& patch) {
    const Region shape = patch.Shape();
    const std::vector<Facet> facets = site.floor->Within(shape, patch);
    Bounds floorBounds;
    for (const Vec3& corner : facets | std::views::join) {
        floorBounds.Add(corner);
    }
    if (floorBounds.IsEmpty()) {
        patch.where.Fail("there is no floor here");
    }

    Object& added = site.AddTemplate("elements/" + ToLower(EnumName(patch.surface)), site.root);
    AddTrigger(added, patch, shape, floorBounds);
    ShapeModel(*added.Find("Surface"), [floor = site.floor, patch] {
        return FloorMesh(floor->Under(patch), patch.IsSunken() ? WATER_LEVEL : SURFACE_LIFT, patch.Mapping());
    });
    // A band 0.2 wide round the shape, at half the lift of an unsunken surface.
    ShapeModel(*added.Find("Rim"), [floor = site.floor, patch, shape] {
        return FloorMesh(floor->Within(shape.Grown(RIM_WIDTH) - shape, patch), SURFACE_LIFT / 2);
    });
}

}  // namespace

void BuildPatches(const CourseSite& site) {
    for (const PatchDesign& patch : site.design.patches) {
        AddPatch(site, patch);
    }
}

}  // namespace vantorel
