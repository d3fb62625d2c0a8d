/*
 * Builds the fixed parts of a course from its floor: one solid for turf and pond beds, models for
 * what is seen, and trigger volumes with a RewindPlayer on the islands and under the course.
 * Meshes are described by functions that hold the floor and copies of the values they need, never
 * the site itself. The supports differ in that their function also looks up the CoursePlan above
 * their model when it runs, and yields no mesh without one.
 */
#include "game/course/layout/Ground.h"

#include <numbers>
#include <ranges>

#include "engine/physics/Shapes.h"
#include "game/course/ball/RewindPlayer.h"
#include "game/course/layout/CourseSite.h"
#include "game/data/Constants.h"

namespace vantorel {
namespace {

constexpr float TURF_REPEAT = 4;

/// After the bridges and patches that lie on it.
constexpr int TURF_ORDER = 1;

/// After the turf, which hides most of them.
constexpr int SUPPORT_ORDER = 2;

/// How strongly the stripes along z show beside those across.
constexpr float CROSS_STRIPE_SHARE = 0.3f;

constexpr int PLANK_TEXELS = 16;
constexpr float PLANK_WIDTH = 0.6f;
constexpr std::array PLANK_SHADES{0.0f, 0.1f, 0.03f, 0.14f};
constexpr float PLANK_GAP_SHADE = 0.5f;
constexpr float PLANK_LIFT = 0.012f;

constexpr float ISLAND_TRIGGER_INSET = 0.5f;

constexpr float PILLAR_SPACING = 5;
constexpr float PILLAR_INSET = 0.55f;
constexpr float PILLAR_HEAD_DEPTH = 0.8f;
constexpr float PILLAR_SIDE = 1.1f;
constexpr float PILLAR_BEVEL = 0.15f;
constexpr float PILLAR_FOOT_SHADE = 0.4f;
/// How far a pillar reaches into the land below it, under the lowest of it.
constexpr float PILLAR_FOOTING = 0.5f;
/// Where the land comes higher, the slab rests on it.
constexpr float SHORTEST_PILLAR = 0.3f;
constexpr float UNDERSIDE_SHADE = 0.4f;

constexpr float REWIND_DROP = 1.2f;
constexpr float REWIND_THICKNESS = 40;
constexpr float REWIND_REACH = 1000;

Bitmap PaintPlanks(Color wood) {
    Bitmap bitmap(1, PLANK_TEXELS * PLANK_SHADES.size());
    for (int y = 0; y < bitmap.height; ++y) {
        // The first of each plank's 16 rows is the dark gap: row 16 is a gap, and rows 17 to 31
        // take the second shade.
        const float shade = y % PLANK_TEXELS == 0 ? PLANK_GAP_SHADE : PLANK_SHADES[y / PLANK_TEXELS];
        bitmap.At(0, y) = Pixel::Of(Lerp(wood, BLACK, shade));
    }
    return bitmap;
}

Model& AddGroundModel(const CourseSite& site, std::string name, std::function<SharedMesh()> make) {
    Model& model = site.AddModel(std::move(name), std::move(make));
    model.isGround = true;
    return model;
}

void AddSurface(const CourseSite& site) {
    std::vector<Vec3> corners;
    // Beds belong to the solid as well, or a pond would have no bottom. Bridges and islands add no
    // solid of their own.
    for (const std::vector<Facet>* facets : {&site.floor->turf, &site.floor->pondBeds}) {
        std::ranges::copy(*facets | std::views::join, std::back_inserter(corners));
    }
    site.AddSolid("Floor", Constants::LAYER_GROUND, corners);

    Material& turf = AddGroundModel(site, "Turf", [floor = site.floor] { return FloorMesh(floor->turf, 0); }).material;
    turf.stripes = {.first = site.look.turf, .second = site.look.turfStripe, .crossShare = CROSS_STRIPE_SHARE};
    turf.order = TURF_ORDER;
    turf.tiling = Vec2(1 / TURF_REPEAT);
    Model& beds = AddGroundModel(site, "PondBeds", [floor = site.floor] { return FloorMesh(floor->pondBeds, 0); });
    beds.material.color = site.look.pondBed;
}

void AddBridges(const CourseSite& site) {
    const SurfaceTexture planks([wood = site.look.wood] { return PaintPlanks(wood); });
    for (const AreaDesign& bridge : site.design.bridges) {
        Model& model = AddGroundModel(site, "Bridge", [floor = site.floor, bridge] {
            return FloorMesh(floor->Under(bridge), PLANK_LIFT, bridge.Mapping());
        });
        model.material.texture = planks;
        // One repeat holds four planks of 0.6, so it spans 2.4 units.
        model.material.tiling = Vec2(1 / (PLANK_WIDTH * PLANK_SHADES.size()));
    }
}

/// A ball that jumps on to an island is sent back.
void AddIsland(const CourseSite& site, const AreaDesign& island) {
    const Region shape = island.Shape();
    const float top = island.height.value_or(0) + CourseFloor::ISLAND_HEIGHT;
    Model& model = AddGroundModel(site, "Island", [shape, top] { return FloorMesh(shape.Facets(top), 0); });
    model.material.color = site.look.islandTop;
    // Keeps the trigger half a unit inside the island's edge. Shrinking can split a shape at a
    // narrow waist, hence one prism for each ring that is left.
    const Region inner = shape.Grown(-ISLAND_TRIGGER_INSET);
    for (const Outline& ring : inner.Rings()) {
        Object& volume = model.GetObject().AddChild("Rewind");
        PrismCollider& prism = volume.Add<PrismCollider>();
        prism.isTrigger = true;
        prism.outline = ring;
        prism.top = top;
        prism.bottom = top - CoursePlan::SLAB_DEPTH;
        volume.Add<RewindPlayer>();
    }
}

/// A pillar must not stand on a lane below.
bool CanStand(Vec3 top, const FloorMap& map) {
    // Samples a circle round the pillar, wide enough to leave room for a lane's rail, and each
    // point on it must pass.
    return std::ranges::all_of(CircleOutline(Plan(top), PILLAR_SIDE + CoursePlan::RAIL_WIDTH, MeshBuilder::USUAL_SIDES),
                               [&](Vec2 point) {
                                   const std::vector<float> heights = map.HeightsAt(point);
                                   // The lowest floor decides. One that lies more than a slab's
                                   // depth below the top is another lane; one near the top is the
                                   // floor being held up.
                                   return heights.empty() || heights.front() > top.y - CoursePlan::SLAB_DEPTH;
                               });
}

/// Where the pillar's foot stands: in the land below it, or on the sea's bed.
float FootOf(Vec3 top, float bottom, const CoursePlan& plan) {
    // The side over the root of two is half the diagonal of the square foot, about 0.78, so the
    // circle searched for land takes in its corners.
    const std::optional<float> land =
        plan.lowestLand ? plan.lowestLand(Plan(top), PILLAR_SIDE / std::numbers::sqrt2_v<float>) : std::nullopt;
    // Land at -3 puts the foot at -3.5, unless `bottom` is higher, which then wins.
    return land ? std::max(bottom, *land - PILLAR_FOOTING) : bottom;
}

void AddPillars(MeshBuilder& builder, const std::vector<Vec3>& loop, const CoursePlan& plan, float bottom) {
    // Carried from edge to edge, so that spacing is measured along the whole loop and short edges
    // do not crowd the pillars. Half a spacing to begin with puts the first one 2.5 along.
    float sinceLast = PILLAR_SPACING / 2;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const Vec3 edge = loop[(index + 1) % loop.size()] - loop[index];
        // The floor is on the left of its outline, and this cross product points left. It is level
        // even where the edge slopes.
        const Vec3 inward = Normalized(glm::cross(edge, UP));
        // An edge of 12 after a start of 2.5 makes 14.5: pillars stand 2.5 and 7.5 along it, and
        // the 4.5 left over puts the next one 0.5 into the following edge.
        for (sinceLast += glm::length(edge); sinceLast > PILLAR_SPACING; sinceLast -= PILLAR_SPACING) {
            const Vec3 top =
                loop[index] + edge - Normalized(edge) * (sinceLast - PILLAR_SPACING) + inward * PILLAR_INSET;
            // A spot that fails is given up, not moved; the spacing still counts from it.
            if (!CanStand(top, plan.floor)) {
                continue;
            }
            const float foot = FootOf(top, bottom, plan);
            const float height = top.y - PILLAR_HEAD_DEPTH - foot;
            if (height > SHORTEST_PILLAR) {
                // The box is placed by its middle, halfway between foot and head.
                builder.Push({Raised(Plan(top), foot + height / 2), LookRotation(inward)});
                builder.Box({PILLAR_SIDE, height, PILLAR_SIDE}, PILLAR_BEVEL).Pop();
            }
        }
    }
}

SharedMesh SupportMesh(const CourseFloor& floor, const CoursePlan& plan, Color slab, float lowest) {
    MeshBuilder builder;
    builder.Paint(Lerp(slab, BLACK, PILLAR_FOOT_SHADE), slab);
    for (const std::vector<Vec3>& loop : floor.outlines) {
        AddPillars(builder, loop, plan, lowest - CoursePlan::PILLAR_DEPTH);
    }
    // The underside is the turf once more, a slab's depth lower. Its corners are taken in reverse
    // order, so that it faces down.
    builder.Paint(Lerp(slab, BLACK, UNDERSIDE_SHADE)).Push({-UP * CoursePlan::SLAB_DEPTH});
    for (const auto& [a, b, c] : floor.turf) {
        // Judged by the first corner alone: floor within a slab's depth of the lowest point gets
        // no underside.
        if (a.y > lowest + CoursePlan::SLAB_DEPTH) {
            builder.Triangle(c, b, a);
        }
    }
    return builder.Build();
}

void AddRewindVolume(const CourseSite& site, float lowest) {
    Object& volume = site.root.AddChild("Rewind");
    BoxCollider& box = volume.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {2 * REWIND_REACH, REWIND_THICKNESS, 2 * REWIND_REACH};
    // Puts the upper face 1.2 below the lowest floor: with that at 0, the box reaches from -1.2
    // down to -41.2.
    box.center = UP * (lowest - REWIND_DROP - REWIND_THICKNESS / 2);
    volume.Add<RewindPlayer>();
}

}  // namespace

void BuildGround(const CourseSite& site) {
    AddSurface(site);
    AddBridges(site);
    for (const AreaDesign& island : site.design.islands) {
        AddIsland(site, island);
    }
    const float lowest = site.floor->bounds.min.y;
    Model& supports = site.AddModel("Supports", {});
    // Made once the course stands, with the plan above it and whatever land the scenery lays below.
    supports.SetMeshLater([floor = site.floor, slab = site.look.slab, lowest, model = Ref<Model>(&supports)] {
        // The reference is tested first, as the model may be gone by the time this runs.
        const CoursePlan* plan = model ? model->GetObject().GetInParents<CoursePlan>() : nullptr;
        return plan ? SupportMesh(*floor, *plan, slab, lowest) : nullptr;
    });
    supports.material.order = SUPPORT_ORDER;
    AddRewindVolume(site, lowest);
}

}  // namespace vantorel
