/*
 * Places copies of pattern objects on a terrain and merges them into a few meshes. Plant flattens
 * a pattern, sets its landmarks and then scatters its clusters; both routes end in TryToPlant,
 * which asks Fit for a pose and, on success, records the footprint and adds the geometry.
 * Footprints stay from one Plant call to the next, so earlier patterns hold their ground against
 * later ones. One random stream serves them all, so an added or dropped draw moves whatever is
 * planted after it.
 */
#include "game/course/scenery/Planter.h"

#include "engine/render/world/Model.h"
#include "engine/scene/Object.h"
#include "game/course/scenery/Scatter.h"

namespace vantorel {
namespace {

constexpr float FREQUENCY_AREA = 1000;
constexpr float RAIL_CLEARANCE = CoursePlan::RAIL_WIDTH + 0.2f;
constexpr float SURF_CLEARANCE = 2;
constexpr float BANK_REACH = 1.2f;
constexpr float CROSSING_TOLERANCE = 0.25f;

/// A stream is narrow enough to span where the wetness changes at least this fast.
constexpr float CROSSING_SLOPE = 0.8f;

/// The share of a prop's radius that must have ground under it.
constexpr float FOOT_SHARE = 0.6f;
constexpr float UNDERGROWTH_SIZE = 2;
constexpr float DARKEST_TINT = 0.88f;
constexpr float TINT_VARIETY = 0.05f;

constexpr int LANDMARK_TRIES = 300;
constexpr float LANDMARK_BEARING = 15;

/// The least share of the bearing: a landmark stands to one side of the way ahead, so that courses of one world do not
/// all show it in the same place.
constexpr float LANDMARK_ASIDE = 0.4f;
constexpr float LANDMARK_TURN = 30;
constexpr int HEADING_POINTS = 6;

Vec2 Heading(float yaw) {
    return Plan(AngleAxis(yaw, UP) * FORWARD);
}

float YawOf(Vec2 heading) {
    return glm::degrees(std::atan2(heading.x, heading.y));
}

}  // namespace

Planter::Pattern::Pattern(const Scatter& scatter) : rules(scatter) {
    MeshBuilder litParts;
    MeshBuilder unlitParts;
    for (Model* model : scatter.GetObject().GetAllInChildren<Model>(Search::IncludeInactive)) {
        if (const SharedMesh& mesh = model->GetMesh()) {
            Pose pose;
            for (const Object* part = &model->GetObject(); part->IsWithin(scatter.GetObject()); part = part->Parent()) {
                pose = part->LocalPose() * pose;
            }
            MeshBuilder& parts = model->material.shading == SurfaceShading::Unlit ? unlitParts : litParts;
            parts.Push(pose).Paint(model->material.color).Add(*mesh).Pop();
        }
    }
    lit = litParts.Build();
    unlit = unlitParts.Build();
    for (const SharedMesh& mesh : {lit, unlit}) {
        for (const MeshVertex& vertex : mesh->Vertices()) {
            // Measured from the pattern's origin at size 1, the radius holds for any yaw; a
            // pattern built off its origin claims more room.
            radius = std::max(radius, glm::length(Plan(vertex.position)));
        }
    }
}

void Planter::Plant(const Scatter& scatter, float density) {
    const Pattern pattern(scatter);
    PlantLandmarks(pattern);

    const Rect area{Plan(plan.bounds.min) - scatter.distance.most, Plan(plan.bounds.max) + scatter.distance.most};
    // An area of 100 by 60 with a frequency of 2 and a density of 1 makes 6000 * 2 / 1000 = 12
    // tries. A centre that does not suit is dropped, not drawn again, so fewer clusters may come
    // up.
    const int clusters = RoundToEven(area.Size().x * area.Size().y * scatter.frequency * density / FREQUENCY_AREA);
    for (int cluster = 0; cluster < clusters; ++cluster) {
        const Vec2 center = area.At({random.Float(0, 1), random.Float(0, 1)});
        if (Suits(scatter, terrain.At(center), 0)) {
            PlantCluster(pattern, center);
        }
    }
}

/// The views from the tee and over the hole come first; the later the try, the wider the search.
void Planter::PlantLandmarks(const Pattern& pattern) {
    const int last = static_cast<int>(plan.route.size()) - 1;
    for (int landmark = 0; landmark < pattern.rules.landmarks && last > 0; ++landmark) {
        for (int attempt = 0; attempt < LANDMARK_TRIES; ++attempt) {
            const float licence = static_cast<float>(attempt) / LANDMARK_TRIES;
            // For the first 150 tries landmark 0 is seen from the route's start and landmark 1
            // from six points before its end, or from the start of a shorter route. After that,
            // and for later landmarks, the viewpoint is random.
            const bool isKeyView = landmark < 2 && licence < 0.5f;
            const int from = isKeyView ? landmark * std::max(0, last - HEADING_POINTS) : random.Int(0, last);
            const Vec2 eye = Plan(plan.route[from].position);
            const Vec2 ahead = Plan(plan.route[std::min(from + HEADING_POINTS, last)].position);
            const float aside = random.Float(LANDMARK_ASIDE, 1) * (random.Int(0, 2) == 0 ? -1.0f : 1.0f);
            // The offset starts at 6 to 15 degrees to one side and widens with the tries, up to
            // nearly 45 at the last.
            const float yaw = YawOf(ahead - eye) + aside * LANDMARK_BEARING * (1 + 2 * licence);
            const float way = random.Float(0, pattern.rules.distance.most + glm::length(plan.bounds.Size()));
            if (TryToPlant(pattern, eye + Heading(yaw) * way, yaw + random.Float(-LANDMARK_TURN, LANDMARK_TURN))) {
                break;
            }
        }
    }
}

void Planter::PlantCluster(const Pattern& pattern, Vec2 center) {
    const int count = RoundToEven(random.Float(pattern.rules.cluster.least, pattern.rules.cluster.most));
    for (int copy = 0; copy < count; ++copy) {
        // The first copy keeps the tested centre. The root spreads the others evenly over the
        // disc: a quarter of the draws fall within half the radius, which holds a quarter of the
        // area.
        const float stray = copy == 0 ? 0 : pattern.rules.clusterRadius * std::sqrt(random.Float(0, 1));
        const Vec2 point = center + Heading(random.Float(0, 360)) * stray;
        const bool spans = pattern.rules.habitat == Habitat::Crossing;
        TryToPlant(pattern, point, spans ? YawOf(WetnessSlope(point)) : random.Float(0, 360));
    }
}

bool Planter::TryToPlant(const Pattern& pattern, Vec2 point, float yaw) {
    const Scatter& rules = pattern.rules;
    const TerrainPoint place = terrain.At(point);
    std::optional<Pose> pose = Fit(pattern, place, yaw, random.Float(rules.size.least, rules.size.most));
    if (!pose) {
        // A smaller copy needs less room and stands lower, so the least size gets a chance before
        // the place is given up.
        pose = Fit(pattern, place, yaw, rules.size.least);
    }
    if (!pose) {
        return false;
    }
    taken.push_back({point, pattern.radius * pose->scale.x * rules.room});

    const float brightness = random.Float(DARKEST_TINT, 1);
    const Color tint{brightness + random.Float(-TINT_VARIETY, TINT_VARIETY), brightness, brightness};
    const bool isSmall = glm::length(pattern.lit->GetBounds().Size() * pose->scale) < UNDERGROWTH_SIZE;
    MeshBuilder& inland = isSmall ? undergrowth : onLand;
    (rules.habitat == Habitat::Sea ? atSea : inland).Push(*pose).Paint(tint).Add(*pattern.lit).Pop();
    glowing.Push(*pose).Add(*pattern.unlit).Pop();
    return true;
}

std::optional<Pose> Planter::Fit(const Pattern& pattern, const TerrainPoint& place, float yaw, float size) const {
    const Vec2 point = Plan(place.position);
    const float radius = pattern.radius * size;
    // Room below 1 lets neighbours overlap: at radius 1 and room 0.7 two copies may stand 1.4
    // apart.
    if (!Suits(pattern.rules, place, radius) || !IsVacant({point, radius * pattern.rules.room})) {
        return std::nullopt;
    }
    Pose pose{place.position, AngleAxis(yaw, UP), Vec3(size)};
    if (pattern.rules.habitat == Habitat::Land) {
        // It sinks into a slope, so that no side hangs in the air.
        for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            pose.position.y = std::min(pose.position.y, terrain.At(point + side * radius * FOOT_SHARE).position.y);
        }
    }
    // Off the land the terrain's height is sea level itself, so the strict test would turn down
    // sea props. For the others it refuses a pose that sank to the water.
    const bool isAground = pattern.rules.habitat == Habitat::Sea || pose.position.y > terrain.seaLevel;
    return isAground && HidesNothing(*pattern.lit, pose) && HidesNothing(*pattern.unlit, pose) ? std::optional(pose)
                                                                                               : std::nullopt;
}

bool Planter::Suits(const Scatter& rules, const TerrainPoint& place, float radius) const {
    if (place.floorDistance < std::max(rules.distance.least, radius + RAIL_CLEARANCE) ||
        place.floorDistance > rules.distance.most) {
        return false;
    }
    const float foot = radius * FOOT_SHARE;
    const float toWater = terrain.WaterDistance(place.wetness);
    const Vec2 water = terrain.relief.water;
    switch (rules.habitat) {
    case Habitat::Land:
        return place.inland > foot && toWater > foot + terrain.relief.bankWidth;
    case Habitat::Bank:
        return place.inland > radius && toWater > 0 && toWater < BANK_REACH;
    case Habitat::Water:
        return place.inland > radius && toWater < -radius;
    case Habitat::Crossing:
        // At the least slope allowed, 0.8 per unit, the tolerance of 0.25 keeps the prop within
        // about 0.3 units of the stream's middle.
        return place.inland > radius && std::abs(place.wetness - (water.x + water.y) / 2) < CROSSING_TOLERANCE &&
               glm::length(WetnessSlope(Plan(place.position))) > CROSSING_SLOPE;
    // This is the sea, where inland is negative: the whole radius must lie off the coast with 2
    // units to spare. A new habitat without a case of its own would land here too.
    default:
        return place.inland < -radius - SURF_CLEARANCE;
    }
}

bool Planter::IsVacant(const Footprint& footprint) const {
    return std::ranges::none_of(taken, [&footprint](const Footprint& other) {
        const Vec2 apart = other.center - footprint.center;
        const float least = other.radius + footprint.radius;
        return glm::dot(apart, apart) < least * least;
    });
}

// A mesh passes when no vertex rises above the terrain's ceiling at its place; an empty one passes
// too, as for a pattern without unlit parts. Vertices no higher than the course's lowest point
// skip the terrain lookup.
bool Planter::HidesNothing(const Mesh& mesh, const Pose& pose) const {
    const float surelyClear = plan.bounds.min.y;
    return std::ranges::all_of(mesh.Vertices(), [&](const MeshVertex& vertex) {
        const Vec3 point = pose.Apply(vertex.position);
        return point.y <= surelyClear || point.y <= terrain.At(Plan(point)).ceiling;
    });
}

Vec2 Planter::WetnessSlope(Vec2 point) const {
    // The difference spans 2 units, one to each side, hence the half: wetness 3 ahead and 1 behind
    // is a slope of 1. The result points to the wetter side.
    const auto rise = [&](Vec2 step) { return terrain.At(point + step).wetness - terrain.At(point - step).wetness; };
    return Vec2(rise({1, 0}), rise({0, 1})) / 2.0f;
}

}  // namespace vantorel
